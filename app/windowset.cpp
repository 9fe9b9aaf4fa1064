// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowset.h"

#include "board/Unit1.h"
#include "data/catalogue.h"
#include "platform/session.h"
#include "quiz/Unit4.h"
#include "restart.h"
#include "scaling.h"
#include "widgets/accessibility.h"
#include "widgets/notice.h"
#include "widgets/point.h"
#include "widgets/wholepixelstyle.h"
#include "windowplaces.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/blankmap.h"
#include "windows/results.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

WindowSet::WindowSet(RandomSource &random, PrinterSource &printers, DocumentOpener &opener,
                     int firstGame)
    : m_opener(opener)
    , m_printers(printers)
{
    Accessibility::install();
    WholePixelStyle::install();
    // Each window builds itself and nothing else.
    m_form1 = std::make_unique<TForm1>(random);
    // A Wayland compositor places every window itself.
    if (Session::placesWindows())
        m_form1->move(WindowPlaces::MainDesignPlace);
    m_form2 = std::make_unique<TForm2>();
    m_form3 = std::make_unique<TForm3>(printers);
    m_form4 = std::make_unique<TForm4>(random, printers);
    m_results = std::make_unique<ResultsWindow>(printers);

    // The About, list and results windows belong to the main window: no
    // taskbar entry of their own, through which the list could be closed, and
    // they stay above it when it is clicked. Their native windows are made
    // when first shown, not at start-up. The side windows stand at their
    // places from the start, for whoever asks, and are placed again as they
    // are shown.
    for (QWidget *side : sideWindows()) {
        if (Session::placesWindows())
            place(side);
        side->installEventFilter(this);
    }

    connectWindows();
    // Only now, with every window there to answer, the first game.
    m_form1->FormCreate(firstGame);
}

void WindowSet::connectWindows()
{
    TForm1 *board = m_form1.get();
    connect(board, &TForm1::gameChosen, this, &WindowSet::gameChosen);
    connect(board, &TForm1::startReleased, this, &WindowSet::toggleList);
    connect(board, &TForm1::listKeyPressed, this, &WindowSet::toggleListByKey);
    connect(board, &TForm1::aboutAsked, this, &WindowSet::showAbout);
    connect(board, &TForm1::helpAsked, this, &WindowSet::openHelp);
    connect(board, &TForm1::closeRequested, this, &WindowSet::endProgram);
    connect(board, &TForm1::classMenuOpening, this, &WindowSet::updateClassMenu);
    connect(board, &TForm1::sizeAsked, this, &WindowSet::changeSize);
    connect(board, &TForm1::blankMapAsked, this, &WindowSet::printBlankMap);
    connect(board, &TForm1::answerKeyAsked, this, &WindowSet::printAnswerKey);
    connect(board, &TForm1::gameEnded, this, &WindowSet::showResults);
    connect(board, &TForm1::gameStarted, m_results.get(), &QWidget::hide);
    connect(m_results.get(), &ResultsWindow::replayAsked, this, &WindowSet::replayMistakes);
    // F2 shows or hides the list from the list window too, which may have the focus.
    m_form3->addAction(board->basculerListe);
    connect(m_form2.get(), &TForm2::closed, this, &WindowSet::aboutClosed);
    connect(m_form4.get(), &TForm4::quizLeft, this, &WindowSet::returnFromQuiz);
    connect(m_form4.get(), &TForm4::closeRequested, this, &WindowSet::endProgram);
    // The main window's "Aide" (F1) is the quiz window's pop-up menu too.
    m_form4->shareHelpMenu(board->PopupMenu1, board->Aide1);
    // The points' tooltips are this program's: none while another program
    // has the player's attention.
    for (MapPoint *point : board->findChildren<MapPoint *>())
        point->installEventFilter(this);
    // Its "&Fermer" closes the results first while they are shown.
    m_closeButton = board->closeButton();
    m_closeButton->installEventFilter(this);
}

std::array<QWidget *, 4> WindowSet::sideWindows() const
{
    return { m_form2.get(), m_form3.get(), m_form4.get(), m_results.get() };
}

WindowSet::~WindowSet()
{
    // Side windows first: none of them outlives the main window.
    m_results.reset();
    m_form4.reset();
    m_form3.reset();
    m_form2.reset();
    m_form1.reset();
}

bool WindowSet::eventFilter(QObject *watched, QEvent *event)
{
    // Alt+F meant for the results, when the desktop left the keyboard with the
    // main window: it closes them, not the program. A click still closes it.
    if (event->type() == QEvent::Shortcut && watched == m_closeButton && m_results
        && m_results->isVisible()) {
        m_results->hide();
        return true;
    }
    if (event->type() == QEvent::Expose && m_activateResults && m_results
        && watched == m_results->windowHandle() && m_results->windowHandle()->isExposed()) {
        m_activateResults = false;
        m_results->activateWindow();
    }
    // The results put away, the keys go back to the board at once.
    if (event->type() == QEvent::Hide && watched == m_results.get() && !event->spontaneous()
        && m_form1->isVisible())
        m_form1->activateWindow();
    const auto sides = sideWindows();
    const bool side = std::find(sides.begin(), sides.end(), watched) != sides.end();
    if (event->type() == QEvent::ToolTip && !side)
        return !isBoardWindowActive(); // on a point
    // Sent before the window is mapped, when its native window exists. A
    // spontaneous show is the desktop restoring the window where it was.
    if (event->type() == QEvent::Show && side) {
        auto *window = static_cast<QWidget *>(watched);
        if (!event->spontaneous() && Session::placesWindows())
            place(window);
        // The quiz stands alone: the main window is hidden while it is shown.
        QWindow *handle = window->windowHandle();
        if (window != m_form4.get() && handle && !handle->transientParent()) {
            m_form1->winId();
            handle->setTransientParent(m_form1->windowHandle());
        }
    }
    return QObject::eventFilter(watched, event);
}

QRect WindowSet::screenArea() const
{
    const QScreen *screen = m_form1->screen();
    return screen ? screen->availableGeometry() : m_form1->frameGeometry();
}

void WindowSet::place(QWidget *side) const
{
    const QRect main = m_form1->frameGeometry();
    const QSize own = side->frameGeometry().size();
    if (side == m_form2.get())
        side->move(WindowPlaces::about(main));
    else if (side == m_results.get())
        side->move(WindowPlaces::results(main, own, screenArea()));
    else
        side->move(WindowPlaces::centredOnMain(main, own));
}

void WindowSet::showResults()
{
    m_results->setResults(GameResults::of(m_form1->game()));
    m_results->show();
    m_results->raise();
    // Its own keys, "&Fermer" and Escape, reach it at once. Asked again once
    // it is on the screen: a window manager may ignore a request made for a
    // window it does not manage yet.
    m_results->activateWindow();
    m_activateResults = true;
    if (QWindow *handle = m_results->windowHandle())
        handle->installEventFilter(this);
}

void WindowSet::replayMistakes()
{
    const GameResults results = m_results->results();
    m_form1->rejouerErreurs(results.game, results.replay);
    // A round to answer from memory: the numbers game's list, shown again
    // when its game was chosen, would lie over the map with the answers.
    m_form3->hide();
    // The pupil plays on at once, with the keys as with the mouse.
    m_form1->activateWindow();
}

void WindowSet::endProgram()
{
    m_results->hide();
    m_form2->hide();
    m_form3->hide();
    m_form4->hide();
    m_form1->hide();
    emit programEnded();
}

void WindowSet::showList()
{
    m_form3->show();
}

void WindowSet::hideList()
{
    m_form3->hide();
}

void WindowSet::showAbout()
{
    liste_masquee = false;
    if (m_form1->isNumbersGameSelected() && m_form3->isVisible()) {
        m_form3->hide();
        liste_masquee = true;
    }
    m_form2->show();
    m_form2->raise();
    m_form2->activateWindow();
}

void WindowSet::aboutClosed()
{
    // The list belongs to the numbers game: if another game was chosen while
    // the About window was open, the list stays hidden.
    if (liste_masquee && m_form1->isNumbersGameSelected()) {
        m_form3->show();
        m_form3->raise();
        m_form3->activateWindow();
        // The flag tells whether the current opening hid the list. Once the
        // list is back it no longer does, so a later opening from the logo
        // cannot bring back a list the player has hidden since.
        liste_masquee = false;
    }
}

void WindowSet::openQuiz()
{
    m_form2->hide();
    m_form3->hide();
    m_form4->show();
    m_form4->activateWindow();
}

void WindowSet::returnFromQuiz()
{
    m_form1->retour_du_quiz();
}

void WindowSet::gameChosen(int game, int left)
{
    if (MapGames::isMapGame(left) && MapGames::of(left).withList && m_form3->isVisible())
        m_form3->hide(); // the list went with the game left
    if (game == MapGames::QuizGame) {
        m_results->hide();
        m_form1->hide();
        openQuiz();
    } else if (MapGames::isMapGame(game) && MapGames::of(game).withList) {
        m_form3->show();
    }
}

void WindowSet::toggleList()
{
    if (!m_form1->isNumbersGameSelected())
        return;
    if (m_form3->isVisible()) {
        m_form3->hide();
        return;
    }
    m_form3->show();
    m_form1->holdForList();
}

void WindowSet::toggleListByKey()
{
    const bool shown = m_form3->isVisible();
    toggleList();
    // Hidden again by the key that showed it, the list gives the board back.
    if (shown && !m_form3->isVisible())
        m_form1->resumeFromList();
}

void WindowSet::openHelp()
{
    // F1 also works in the quiz window, while the main window is hidden.
    const QPointer<QWidget> asking = m_form1->isVisible() ? static_cast<QWidget *>(m_form1.get())
                                                          : static_cast<QWidget *>(m_form4.get());
    Desktop::openHelp(
        m_opener,
        [asking](const QString &document) {
            if (asking)
                Notice::warn(asking, QStringLiteral("helpNotOpened"), tr("Aide"),
                             tr("L'aide n'a pas pu être ouverte : aucun lecteur de PDF "
                                "n'a pu lire le fichier %1.")
                                 .arg(Desktop::displayPath(document)));
        },
        [asking](const QString &expected) {
            if (asking)
                Notice::warn(asking, QStringLiteral("helpMissing"), tr("Aide"),
                             tr("L’aide n’a pas pu être ouverte\u00a0: le fichier %1, qui "
                                "accompagne le programme, est introuvable.")
                                 .arg(Desktop::displayPath(expected)));
        });
}

bool WindowSet::isBoardWindowActive() const
{
    const QWidget *active = QApplication::activeWindow();
    return active
        && (active == m_form1.get() || active == m_form2.get() || active == m_form3.get());
}

void WindowSet::setSize(WindowSize current, Restarter &restarter, bool reduced, bool largeListed)
{
    m_size = current;
    m_restarter = &restarter;
    m_largeListed = largeListed;
    updateClassMenu();
    m_form1->setNormalReduced(reduced);
    if (!Session::placesWindows())
        return;
    // Enlarged or reduced, the design place would push the window off the screen.
    m_form1->move(WindowPlaces::mainWindow(m_size != WindowSize::Normal || reduced,
                                           m_form1->frameGeometry().size(), screenArea()));
    for (QWidget *side : sideWindows())
        place(side);
}

bool WindowSet::maySizeChange() const
{
    const MapGame &game = m_form1->game();
    const bool mapGameUnderWay = game.isStarted() && !game.lastOutcome().over;
    const QuizSeries &series = m_form4->series();
    const bool seriesBegun = series.isStarted() && !series.isFinished();
    return !mapGameUnderWay && !seriesBegun;
}

void WindowSet::updateClassMenu()
{
    using Offered = TForm1::SizesOffered;
    m_form1->setSizes(m_size,
                      !m_restarter          ? Offered::Never
                          : maySizeChange() ? Offered::Now
                                            : Offered::AtTheGamesEnd,
                      m_largeListed);
}

void WindowSet::changeSize(WindowSize size)
{
    // The menu offered it, but say nothing and keep the size if it cannot be.
    if (size == m_size || !m_restarter || !maySizeChange()) {
        updateClassMenu();
        return;
    }
    const MapGame &game = m_form1->game();
    KeptChoices kept;
    if (game.isMapGame())
        kept = { game.jeu(), game.choice() };
    QMessageBox box(QMessageBox::Question, tr("Pour la classe"),
                    tr("Pour changer de taille, Tervalis se ferme et se relance aussitôt. "
                       "Il garde le jeu et les départements choisis («\u00a0%1\u00a0», "
                       "%2)\u00a0; les essais recommencent à 0.")
                        .arg(QCoreApplication::translate("MapGames", MapGames::of(kept.game).entry),
                             PlaySets::name(kept.set)),
                    QMessageBox::NoButton, m_form1.get());
    box.setObjectName(QStringLiteral("sizeChange"));
    QPushButton *restart = box.addButton(tr("&Relancer"), QMessageBox::AcceptRole);
    restart->setObjectName(QStringLiteral("relancer"));
    QPushButton *cancel = box.addButton(tr("&Annuler"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("annuler"));
    box.setDefaultButton(restart);
    box.exec();
    if (box.clickedButton() != restart) {
        updateClassMenu();
        return;
    }
    if (!m_restarter->restart(Scaling::argumentsFor(size) + argumentsFor(kept))) {
        Notice::warn(m_form1.get(), QStringLiteral("restartNotPossible"), tr("Pour la classe"),
                     tr("Tervalis n'a pas pu se relancer : il reste à sa taille."));
        updateClassMenu();
        return;
    }
    endProgram();
}

void WindowSet::printBlankMap(const std::vector<int> &departments)
{
    BlankMap::printFor(m_form1.get(), m_printers, departments, BlankMap::Sheet::Map);
}

void WindowSet::printAnswerKey(const std::vector<int> &departments)
{
    BlankMap::printFor(m_form1.get(), m_printers, departments, BlankMap::Sheet::Key);
}
