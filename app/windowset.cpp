// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowset.h"

#include "board/Unit1.h"
#include "data/catalogue.h"
#include "quiz/Unit4.h"
#include "widgets/accessibility.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QApplication>
#include <QWindow>

WindowSet::WindowSet(RandomSource &randomSource, PrinterSource &printerSource)
    : WindowRequests(randomSource, printerSource)
{
    Accessibility::install();
    Form1 = std::make_unique<TForm1>(*this);
    Form2 = std::make_unique<TForm2>(*this);
    Form3 = std::make_unique<TForm3>(*this);
    Form4 = std::make_unique<TForm4>(*this);

    // The About and list windows belong to the main window: no taskbar entry
    // of their own, through which the list could be closed. Their native
    // windows are made when first shown, not at start-up.
    Form2->installEventFilter(this);
    Form3->installEventFilter(this);

    // The main window's "Aide" (F1) is the quiz window's pop-up menu too.
    Form4->shareHelpMenu(Form1->PopupMenu1, Form1->Aide1);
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

bool WindowSet::isListShown() const
{
    return Form3->isVisible();
}

void WindowSet::showList()
{
    Form3->show();
}

void WindowSet::hideList()
{
    Form3->hide();
}

void WindowSet::showAbout()
{
    liste_masquee = 0;
    if (Form1->isNumbersGameSelected() && Form3->isVisible()) {
        Form3->hide();
        liste_masquee = 1;
    }
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void WindowSet::aboutClosed()
{
    // The list belongs to the numbers game: if another game was chosen while
    // the About window was open, the list stays hidden.
    if (liste_masquee == 1 && Form1->isNumbersGameSelected()) {
        Form3->show();
        Form3->raise();
        Form3->activateWindow();
        // The flag tells whether the current opening hid the list. Once the
        // list is back it no longer does, so a later opening from the logo
        // cannot bring back a list the player has hidden since.
        liste_masquee = 0;
    }
}

void WindowSet::openQuiz()
{
    Form2->hide();
    Form3->hide();
    Form4->show();
    Form4->activateWindow();
}

void WindowSet::returnFromQuiz()
{
    Form1->retour_du_quiz();
}

QStringList WindowSet::quizNames()
{
    // The main window's texts are its department texts again (its points'
    // tooltips among them), and its question texts hold the quiz's names
    // while the quiz is shown; its return from the quiz fills them again.
    Form1->InitialiseDept();
    QStringList names;
    for (int i = 1; i <= Catalogue::DepartmentCount; ++i) {
        Form1->libelles[std::size_t(i)] = Catalogue::quizText(i);
        names.append(Catalogue::quizText(i));
    }
    return names;
}

bool WindowSet::isBoardWindowActive() const
{
    const QWidget *active = QApplication::activeWindow();
    return active && (active == Form1.get() || active == Form2.get() || active == Form3.get());
}
