// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowset.h"

#include "board/Unit1.h"
#include "data/catalogue.h"
#include "game/classbook.h"
#include "platform/calendar.h"
#include "platform/classfolder.h"
#include "platform/preferences.h"
#include "platform/session.h"
#include "quiz/Unit4.h"
#include "remembered.h"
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
#include "windows/carnet.h"
#include "windows/classwindow.h"
#include "windows/newpupil.h"
#include "windows/results.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>

WindowSet::WindowSet(RandomSource &random, PrinterSource &printers, DocumentOpener &opener,
                     int firstGame)
    : m_random(random)
    , m_opener(opener)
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
    m_carnet = std::make_unique<CarnetWindow>(printers);
    m_summary = std::make_unique<ClassSummaryWindow>(printers);
    askClassFolder = [](QWidget *parent, const QString &current) {
        return QFileDialog::getExistingDirectory(parent, tr("Dossier de la classe"), current);
    };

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
    connect(board, &TForm1::pupilChosen, this, &WindowSet::choosePupil);
    connect(board, &TForm1::newPupilAsked, this, &WindowSet::newPupil);
    connect(board, &TForm1::answerSettled, this, &WindowSet::recordAnswer);
    connect(board, &TForm1::carnetAsked, this, &WindowSet::showCarnet);
    connect(board, &TForm1::classSummaryAsked, this, &WindowSet::showClassSummary);
    connect(board, &TForm1::classFolderAsked, this, &WindowSet::chooseClassFolder);
    connect(m_summary.get(), &ClassSummaryWindow::gameChosen, this, [this](int game) {
        if (m_book)
            m_summary->setClass(*m_book, game);
    });
    connect(m_summary.get(), &ClassSummaryWindow::removeAsked, this, &WindowSet::removePupil);
    connect(m_summary.get(), &ClassSummaryWindow::eraseAllAsked, this, &WindowSet::eraseAllPupils);
    connect(m_form4.get(), &TForm4::entrySettled, this,
            [this](int entry, bool right) { recordAnswer(MapGames::QuizGame, entry, right); });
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

std::array<QWidget *, 6> WindowSet::sideWindows() const
{
    return { m_form2.get(),   m_form3.get(),  m_form4.get(),
             m_results.get(), m_carnet.get(), m_summary.get() };
}

WindowSet::~WindowSet()
{
    // Side windows first: none of them outlives the main window.
    m_summary.reset();
    m_carnet.reset();
    m_results.reset();
    m_form4.reset();
    m_form3.reset();
    m_form2.reset();
    m_form1.reset();
}

bool WindowSet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form1.get()) {
        if (event->type() == QEvent::Paint && std::exchange(m_classPending, false)
            && !m_classAwaited)
            QTimer::singleShot(0, this, &WindowSet::readClass);
        return QObject::eventFilter(watched, event);
    }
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
    if (side == m_form2.get()) {
        side->move(WindowPlaces::about(main));
    } else if (side == m_results.get()) {
        side->move(WindowPlaces::results(main, own, screenArea()));
    } else if (side == m_carnet.get()) {
        // Where nothing is clear of the results, they make room.
        const bool withResults = m_results->isVisible();
        const WindowPlaces::Companion places = WindowPlaces::asResultsClearOf(
            main, own, screenArea(), withResults ? m_results->frameGeometry() : QRect());
        side->move(places.own);
        if (withResults)
            m_results->move(places.results);
    } else {
        side->move(WindowPlaces::centredOnMain(main, own));
    }
}

void WindowSet::showResults()
{
    updateReview();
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
    m_form1->playMistakes(results.game, results.replay);
    // A round to answer from memory: the numbers game's list, shown again
    // when its game was chosen, would lie over the map with the answers.
    m_form3->hide();
    // The pupil plays on at once, with the keys as with the mouse.
    m_form1->activateWindow();
}

void WindowSet::endProgram()
{
    m_summary->hide();
    m_carnet->hide();
    m_results->hide();
    m_form2->hide();
    m_form3->hide();
    m_form4->hide();
    m_form1->hide();
    emit programEnded();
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
    m_form4->showNormal(); // as the main window: never full-page in a browser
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
    updateReview();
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
                             tr("L’aide n’a pas pu être ouverte\u00a0: aucun lecteur de PDF "
                                "n’a pu lire le fichier %1.")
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
    // Enlarged or reduced, the design place would push the window off the screen; a page
    // shows the game in its middle.
    m_form1->move(
        WindowPlaces::mainWindow(m_size != WindowSize::Normal || reduced || Session::isWebPage(),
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
    // Kept for the next starts too, before this one starts the next.
    if (m_preferences)
        Remembered::keepSize(*m_preferences, size);
    if (!m_restarter->restart(Scaling::argumentsFor(size) + argumentsFor(kept))) {
        if (m_preferences)
            Remembered::keepSize(*m_preferences, m_size);
        Notice::warn(m_form1.get(), QStringLiteral("restartNotPossible"), tr("Pour la classe"),
                     tr("Tervalis n’a pas pu se relancer\u00a0: il reste à sa taille."));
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

// --- The pupils ------------------------------------------------------------------

void WindowSet::setClass(std::unique_ptr<ClassFolder> folder, Calendar &clock)
{
    m_clock = &clock;
    m_folder = std::move(folder);
    m_book = std::make_unique<ClassBook>(m_folder.get(), clock);
    m_form1->offerClassCommands(ClassFolders::choiceOffered());
    m_classPending = true;
    m_form1->installEventFilter(this);
}

void WindowSet::awaitClass()
{
    m_classAwaited = true;
}

void WindowSet::classArrived()
{
    if (!std::exchange(m_classAwaited, false))
        return;
    if (!m_classPending) // painted already
        QTimer::singleShot(0, this, &WindowSet::readClass);
}

void WindowSet::readClass()
{
    m_classPending = false;
    if (!m_book)
        return;
    m_book->load();
    tellNotices();
    showPupils(m_form1->currentPupil());
}

void WindowSet::showPupils(const QString &current)
{
    // A folder that takes no file: only the guest plays.
    const bool writable = m_book && m_book->isWritable();
    m_form1->setPupils(writable ? m_book->names() : QStringList(), writable ? current : QString(),
                       writable);
    updateReview();
}

void WindowSet::choosePupil(const QString &)
{
    // The carnet open is the pupil's who played before.
    m_carnet->hide();
    updateReview();
}

void WindowSet::newPupil()
{
    // One question at a time: a page may deliver the Enter that chose the
    // entry to the selector as well.
    if (!m_book || m_askingNewPupil)
        return;
#ifdef Q_OS_WASM
    // A page's question cannot wait in an event loop of its own when asked
    // from a key (it would take no click): it is answered later, and raised
    // over the board that the selector's closing list may raise.
    m_askingNewPupil = true;
    auto added = std::make_shared<QString>();
    auto *dialog = new NewPupilDialog(m_form1.get(), [this, added](const QString &typed) {
        const PupilNames::Verdict verdict = m_book->add(typed);
        if (verdict == PupilNames::Verdict::Accepted)
            *added = PupilNames::cleaned(typed);
        return PupilNames::refusal(verdict);
    });
    connect(dialog, &QDialog::finished, this, [this, dialog, added] {
        m_askingNewPupil = false;
        dialog->deleteLater();
        tellNotices();
        showPupils(added->isEmpty() ? m_form1->currentPupil() : *added);
    });
    dialog->open();
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->raise();
        dialog->activateWindow();
    });
#else
    const QScopedValueRollback asking(m_askingNewPupil, true);
    QString added;
    NewPupilDialog dialog(m_form1.get(), [this, &added](const QString &typed) {
        const PupilNames::Verdict verdict = m_book->add(typed);
        if (verdict == PupilNames::Verdict::Accepted)
            added = PupilNames::cleaned(typed);
        return PupilNames::refusal(verdict);
    });
    dialog.exec();
    tellNotices();
    showPupils(added.isEmpty() ? m_form1->currentPupil() : added);
#endif
}

void WindowSet::recordAnswer(int game, int item, bool right)
{
    const QString pupil = m_form1->currentPupil();
    if (!m_book || pupil.isEmpty())
        return;
    const bool kept = m_book->record(pupil, game, item, right);
    tellNotices();
    updateProgressWindows();
    if (!kept && !m_book->isWritable())
        showPupils(QString()); // play goes on as the guest
}

void WindowSet::updateReview()
{
    const MapGame &game = m_form1->game();
    const PupilProgress *pupil = m_book ? m_book->pupil(m_form1->currentPupil()) : nullptr;
    if (!pupil || !game.isMapGame() || (game.isStarted() && !game.lastOutcome().over)) {
        if (!pupil)
            m_form1->setReview(0, {});
        return;
    }
    const Progress::Day today = m_book->today();
    m_form1->setReview(int(pupil->due(game.jeu(), today).size()),
                       Progress::reviewDeal(*pupil, game.jeu(), today, m_random));
}

void WindowSet::tellNotices()
{
    if (!m_book)
        return;
    for (const ClassBook::Notice &notice : m_book->takeNotices())
        Notice::warn(m_form4->isVisible() ? static_cast<QWidget *>(m_form4.get())
                                          : static_cast<QWidget *>(m_form1.get()),
                     QStringLiteral("progressNotice"), tr("Progrès des élèves"), notice.text());
}

void WindowSet::showCarnet()
{
    const PupilProgress *pupil = m_book ? m_book->pupil(m_form1->currentPupil()) : nullptr;
    if (!pupil)
        return;
    m_carnet->setCarnet(*pupil, m_form1->game().jeu(), m_book->today());
    // Placed as it is shown, where the results are and clear of them.
    m_carnet->adjustSize();
    m_carnet->show();
    m_carnet->raise();
    m_carnet->activateWindow();
}

void WindowSet::updateProgressWindows()
{
    if (!m_book)
        return;
    const PupilProgress *pupil = m_book->pupil(m_form1->currentPupil());
    if (m_carnet->isVisible()) {
        if (pupil)
            m_carnet->setCarnet(*pupil, m_carnet->game(), m_book->today());
        else
            m_carnet->hide();
    }
    if (m_summary->isVisible())
        m_summary->setClass(*m_book, m_summary->game());
}

void WindowSet::showClassSummary()
{
    if (!m_book)
        return;
    m_summary->setClass(*m_book, m_form1->game().jeu());
    m_summary->show();
    m_summary->raise();
    m_summary->activateWindow();
}

void WindowSet::removePupil(const QString &name)
{
    if (!m_book)
        return;
    if (!m_book->remove(name))
        Notice::warn(m_summary.get(), QStringLiteral("removeNotPossible"), tr("Suivi de la classe"),
                     tr("Les progrès de %1 n’ont pas pu être effacés du dossier %2.")
                         .arg(name, m_book->location()));
    showPupils(m_form1->currentPupil());
    updateProgressWindows();
}

void WindowSet::eraseAllPupils()
{
    if (!m_book)
        return;
    if (!m_book->eraseAll())
        Notice::warn(m_summary.get(), QStringLiteral("removeNotPossible"), tr("Suivi de la classe"),
                     tr("Certains progrès n’ont pas pu être effacés du dossier %1.")
                         .arg(m_book->location()));
    showPupils(m_form1->currentPupil());
    updateProgressWindows();
}

void WindowSet::chooseClassFolder()
{
    if (!m_book || !m_clock)
        return;
    const QString path = askClassFolder(m_form1.get(), m_book->location());
    if (path.isEmpty())
        return;
    m_carnet->hide();
    m_summary->hide();
    m_folder = std::make_unique<DiskFolder>(path);
    m_book = std::make_unique<ClassBook>(m_folder.get(), *m_clock);
    readClass();
    if (m_preferences)
        Remembered::keepClassFolder(*m_preferences, path);
}

void WindowSet::setPreferences(Preferences &preferences)
{
    m_preferences = &preferences;
}
