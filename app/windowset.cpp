#include "windowset.h"

#include "board/Unit1.h"
#include "quiz/Unit4.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

WindowSet::WindowSet(RandomSource &randomSource, PrinterSource &printerSource)
    : random(randomSource)
    , printers(printerSource)
{
    Form1 = std::make_unique<TForm1>(*this);
    Form2 = std::make_unique<TForm2>(*this);
    Form3 = std::make_unique<TForm3>(*this);
    Form4 = std::make_unique<TForm4>(*this);
}

WindowSet::~WindowSet()
{
    // Side windows first: none of them outlives the main window.
    Form4.reset();
    Form3.reset();
    Form2.reset();
    Form1.reset();
}

void WindowSet::endProgram()
{
    Form2->hide();
    Form3->hide();
    Form4->hide();
    Form1->hide();
    emit programEnded();
}
