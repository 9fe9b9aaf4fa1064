#include "windowset.h"

#include "board/Unit1.h"
#include "quiz/Unit4.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QWindow>

WindowSet::WindowSet(RandomSource &randomSource, PrinterSource &printerSource)
    : random(randomSource)
    , printers(printerSource)
{
    Form1 = std::make_unique<TForm1>(*this);
    Form2 = std::make_unique<TForm2>(*this);
    Form3 = std::make_unique<TForm3>(*this);
    Form4 = std::make_unique<TForm4>(*this);

    // The About and list windows belong to the main window: no taskbar entry
    // of their own, through which the list could be closed.
    Form1->winId();
    for (QWidget *side :
         { static_cast<QWidget *>(Form2.get()), static_cast<QWidget *>(Form3.get()) }) {
        side->winId();
        side->windowHandle()->setTransientParent(Form1->windowHandle());
    }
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
