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
    // of their own, through which the list could be closed. Their native
    // windows are made when first shown, not at start-up.
    Form2->installEventFilter(this);
    Form3->installEventFilter(this);
}

WindowSet::~WindowSet()
{
    // Side windows first: none of them outlives the main window.
    Form4.reset();
    Form3.reset();
    Form2.reset();
    Form1.reset();
}

bool WindowSet::eventFilter(QObject *watched, QEvent *event)
{
    // Sent before the window is mapped, when its native window exists.
    if (event->type() == QEvent::Show) {
        QWindow *side = static_cast<QWidget *>(watched)->windowHandle();
        if (side && !side->transientParent()) {
            Form1->winId();
            side->setTransientParent(Form1->windowHandle());
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowSet::centreOnMainWindow(QWidget *window) const
{
    const QRect main = Form1->frameGeometry();
    const QSize own = window->frameGeometry().size();
    window->move(main.left() + (main.width() - own.width()) / 2,
                 main.top() + (main.height() - own.height()) / 2);
}

void WindowSet::endProgram()
{
    Form2->hide();
    Form3->hide();
    Form4->hide();
    Form1->hide();
    emit programEnded();
}
