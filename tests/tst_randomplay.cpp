// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Random play: long runs of what a player does with mouse and keyboard on the
// real windows, through enabled and visible controls only. After every event
// the windows must show the state of the rules exactly (each point's colour
// its judgement, the counts shown the game's counts, the enabled controls the
// moves allowed, the question the department asked ...), and the event must
// have done what it does for a player (an answer on the asked point finds it,
// a choice of game clears the board, Retour brings back game 1 ...).
//
//   TERVALIS_RANDOM_SEED=<n>    replays the run of that seed (printed first);
//                               ctest sets one, a run by hand takes a fresh one
//   TERVALIS_RANDOM_EVENTS=<n>  events per run, 10000 by default
//   TERVALIS_RANDOM_TRACE=1     prints every event as it is sent
//
// A failure names the property broken, the event, the events before it and
// the command that replays the run. The named tests after the random play pin
// the states where a property holds only as the rules say.
#include "aboutsettings.h"
#include "board/Unit1.h"
#include "boardcheck.h"
#include "boardsupport.h"
#include "data/catalogue.h"
#include "data/placements.h"
#include "data/regions.h"
#include "platform/desktop.h"
#include "quiz/Unit4.h"
#include "quizcheck.h"
#include "testsupport.h"
#include "widgets/answerbox.h"
#include "widgets/caption.h"
#include "widgets/keyboardmap.h"
#include "widgets/listbox.h"
#include "widgets/point.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/results.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTextDocumentFragment>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

using namespace BoardCheck;

namespace {

constexpr int Entries = Catalogue::QuizEntryCount;

const QString Start = QStringLiteral("&Commencer");
const QString Restart = QStringLiteral("Re&commencer");
const QString ShowList = QStringLiteral("Revoir la &liste");
const QString GameOver = QStringLiteral("Le jeu est terminé.");
const QString End = QStringLiteral("Fin");

const QColor Lime(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);

// The quiz series, to compare before and after an event.
struct Series
{
    bool started = false;
    int tir = 0;
    QuizSeries::Moves moves;
    std::array<int, Entries + 1> order {};
    QString expected;
    int nb_essais_quiz = 0, nb_reussites_quiz = 0, nb_erreurs_quiz = 0;

    static Series of(const QuizSeries &s)
    {
        return { s.isStarted(),
                 s.tir(),
                 s.moves(),
                 s.tirage_quiz(),
                 s.numero_attendu(),
                 s.nb_essais_quiz(),
                 s.nb_reussites_quiz(),
                 s.nb_erreurs_quiz() };
    }
    int entry() const { return tir >= 1 && tir <= Entries ? order[std::size_t(tir)] : 0; }
    bool operator==(const Series &) const = default;
};

// The first difference between two states of the rules, for a report.
QString difference(const Board &was, const Board &now)
{
    if (was.jeu != now.jeu)
        return QStringLiteral("jeu %1 -> %2").arg(was.jeu).arg(now.jeu);
    if (was.rang != now.rang)
        return QStringLiteral("rang %1 -> %2").arg(was.rang).arg(now.rang);
    if (was.started != now.started)
        return QStringLiteral("started %1 -> %2").arg(shown(was.started), shown(now.started));
    if (!(was.moves == now.moves))
        return QStringLiteral("moves %1 -> %2").arg(shown(was.moves), shown(now.moves));
    for (int i = 1; i <= Departments; ++i)
        if (was.judgement(i) != now.judgement(i))
            return QStringLiteral("department %1 %2 -> %3")
                .arg(i)
                .arg(shown(was.judgement(i)), shown(now.judgement(i)));
    if (was.nb_essais != now.nb_essais || was.nb_reussites != now.nb_reussites
        || was.nb_erreurs != now.nb_erreurs)
        return QStringLiteral("counts of game %1: %2/%3/%4 -> %5/%6/%7")
            .arg(now.jeu)
            .arg(was.tries())
            .arg(was.found())
            .arg(was.missed())
            .arg(now.tries())
            .arg(now.found())
            .arg(now.missed());
    return QStringLiteral("the draw or the captions");
}

QString difference(const Series &was, const Series &now)
{
    if (was.started != now.started)
        return QStringLiteral("started %1 -> %2").arg(shown(was.started), shown(now.started));
    if (was.tir != now.tir)
        return QStringLiteral("tir %1 -> %2").arg(was.tir).arg(now.tir);
    if (!(was.moves == now.moves))
        return QStringLiteral("moves %1 -> %2").arg(shown(was.moves), shown(now.moves));
    return QStringLiteral("counts %1/%2/%3 -> %4/%5/%6, or the draw")
        .arg(was.nb_essais_quiz)
        .arg(was.nb_reussites_quiz)
        .arg(was.nb_erreurs_quiz)
        .arg(now.nb_essais_quiz)
        .arg(now.nb_reussites_quiz)
        .arg(now.nb_erreurs_quiz);
}

QString difference(const QuizSeries::Shown &was, const QuizSeries::Shown &now)
{
    const auto line = [](const QuizSeries::Shown &s) {
        return QStringLiteral("question %1, name %2 of %3 at %4, box \"%5\" written %6 open %7, "
                              "verdict %8, answer %9, counts %10, focus %11")
            .arg(s.questionShown)
            .arg(int(s.name))
            .arg(s.entry)
            .arg(s.drawnAt)
            .arg(s.box)
            .arg(s.boxWrites)
            .arg(s.boxOpen)
            .arg(int(s.verdict))
            .arg(s.answerShown)
            .arg(s.countsShown)
            .arg(int(s.focus));
    };
    return line(was) + QStringLiteral(" -> ") + line(now);
}

bool isPermutation(const int *first, int count)
{
    std::vector<int> sorted(first, first + count);
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < count; ++k)
        if (sorted[std::size_t(k)] != k + 1)
            return false;
    return true;
}

// --- One run of the program -----------------------------------------------------

// A fresh window set, as the program starts; each start of a game or series
// takes a new seed from the run's own sequence.
struct Program
{
    explicit Program(std::uint64_t seed)
        : seeds(seed)
        , random([this] { return seeds = seeds * 6364136223846793005ULL + 1442695040888963407ULL; })
        , windows(random, printers)
    {
        QObject::connect(&windows, &WindowSet::programEnded, &windows, [this] { ended = true; });
        for (QMenu *menu :
             { board()->PopupMenu1, list()->RichEdit1->PopupMenu1, quiz()->RichEdit1->PopupMenu1 })
            QObject::connect(menu, &QMenu::aboutToShow, &windows, [this] { ++menusOpened; });
        showActive(board());
    }

    TForm1 *board() const { return windows.Form1(); }
    TForm2 *about() const { return windows.Form2(); }
    TForm3 *list() const { return windows.Form3(); }
    TForm4 *quiz() const { return windows.Form4(); }
    ResultsWindow *results() const { return windows.results(); }

    std::uint64_t seeds;
    SeededRandom random;
    PdfPrinters printers;
    WindowSet windows;
    bool ended = false;
    int menusOpened = 0;
    BoardControls controls { board() };
};

// What the player can see of the windows, and the rules behind them.
struct Seen
{
    Board board;
    Series series;
    QuizSeries::Shown shown; // what the quiz holds on display
    bool list = false;
    bool held = false; // the list holds the board
    bool results = false; // shown
    bool listHiddenByAbout = false;
    int menus = 0;
    QString memo;

    static Seen of(const Program &p)
    {
        Seen s;
        s.board = Board::of(p.board()->game());
        s.series = Series::of(p.quiz()->series());
        s.shown = p.quiz()->series().shown();
        s.list = p.list()->isVisible();
        s.held = p.board()->game().isHeldForList();
        s.results = p.results()->isVisible();
        s.listHiddenByAbout = p.windows.isListHiddenByAbout();
        s.menus = p.menusOpened;
        s.memo = p.quiz()->Memo1->text();
        return s;
    }
};

// --- Properties that hold after every event ---------------------------------------

void checkWindows(Checker &c, const Program &p)
{
    if (p.ended) {
        for (QWidget *w : { static_cast<QWidget *>(p.board()), static_cast<QWidget *>(p.about()),
                            static_cast<QWidget *>(p.list()), static_cast<QWidget *>(p.quiz()) })
            c.that(!w->isVisible(), "closing the main window ends the program with its windows");
        return;
    }
    c.that(p.board()->isVisible() != p.quiz()->isVisible(),
           "exactly one of the main and quiz windows is shown");
    c.that(!p.about()->isVisible() || p.board()->isVisible(),
           "the About window is shown only over the main window");
    c.that(!p.list()->isVisible() || p.board()->isVisible(),
           "the list window is shown only over the main window");
    c.that(!p.list()->isVisible() || p.board()->game().jeu() == MapGame::NumbersGame,
           "the list window goes with the numbers game");
    c.that(!p.results()->isVisible() || p.board()->isVisible(),
           "the results are shown only beside the main window");
    c.that(!p.results()->isVisible() || !p.board()->game().isDealt()
               || p.board()->game().lastOutcome().over,
           "the results are shown from a game's end to the next start");
}

// The colour the player sees in the middle of a point's disc, clear of its
// mark, with whatever the window draws above it.
QColor discColour(TForm1 *form, const MapPoint *point)
{
    const QPoint inDisc = MapPoint::discRect().topLeft() + QPoint(2, 4);
    const QImage image = form->grab(QRect(point->pos() + inDisc, QSize(1, 1))).toImage();
    return image.pixelColor(0, 0);
}

// Drops the offscreen platform's notes on what it cannot do.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

// --- The player ----------------------------------------------------------------------

class Player
{
public:
    Player(std::uint64_t seed, int events)
        : m_seed(seed)
        , m_events(events)
        , m_rng(seed)
    {
    }

    // Runs the events; returns the first property broken, with what led to it.
    QString run()
    {
        newProgram();
        checkAll();
        if (m_checker.failed())
            return report();
        for (m_event = 1; m_event <= m_events; ++m_event) {
            step();
            if (m_checker.failed())
                return report();
        }
        return {};
    }

    QString summary(qint64 elapsedMs) const
    {
        return QStringLiteral("seed %1: %2 events in %3 ms; %4 map games finished, %5 quiz "
                              "series begun, %6 answers found, %7 missed, %8 program runs")
            .arg(m_seed)
            .arg(m_events)
            .arg(elapsedMs)
            .arg(m_gamesFinished)
            .arg(m_seriesBegun)
            .arg(m_found)
            .arg(m_missed)
            .arg(m_runs);
    }

private:
    // --- Chance
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    template<typename T> const T &pickOne(const std::vector<T> &items)
    {
        return items[std::size_t(pick(0, int(items.size()) - 1))];
    }

    // --- The program under play
    void newProgram()
    {
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++m_runs;
        m_program = std::make_unique<Program>(m_seed ^ (0x9e3779b97f4a7c15ULL * m_runs));
        m_desktop.urls.clear();
    }
    Program &p() { return *m_program; }
    TForm1 *form() { return p().board(); }
    TForm4 *quiz() { return p().quiz(); }
    template<typename T = QWidget> T *on(const char *name) { return child<T>(form(), name); }

    void note(const QString &what)
    {
        if (m_trace)
            std::fprintf(stdout, "#%d %s\n", m_event, qPrintable(what));
        m_log.push_back(QStringLiteral("#%1 %2").arg(m_event).arg(what));
        if (m_log.size() > 40)
            m_log.pop_front();
    }

    QString report() const
    {
        QString text = QStringLiteral("seed %1, event %2: %3\nlast events:\n")
                           .arg(m_seed)
                           .arg(m_event)
                           .arg(m_checker.failure());
        for (const QString &line : m_log)
            text += QStringLiteral("  ") + line + QLatin1Char('\n');
        text += QStringLiteral("replay: QT_QPA_PLATFORM=offscreen TERVALIS_RANDOM_SEED=%1 "
                               "TERVALIS_RANDOM_EVENTS=%2 TERVALIS_RANDOM_TRACE=1 %3 randomPlay")
                    .arg(m_seed)
                    .arg(m_event)
                    .arg(QCoreApplication::applicationFilePath());
        return text;
    }

    // --- One event: the player acts, then everything is checked.
    void step()
    {
        m_before = Seen::of(p());
        m_expect.clear();
        m_expectedUrls.clear();
        m_urlsBefore = m_desktop.urls.size();
        m_menus = 0;
        m_boardMay = m_seriesMay = m_ends = m_quizOpens = false;
        m_grab.clear();

        act();
        QCoreApplication::processEvents();
        checkAll();
        checkEvent();
        count();
        if (p().ended && !m_checker.failed()) {
            newProgram();
            checkAll();
        }
    }

    void act()
    {
        // The windows the player can reach; the list and the About window
        // stand above the main window.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const double main = form()->isVisible() ? 10 : 0;
            const double about = p().about()->isVisible() ? 2 : 0;
            const double list = p().list()->isVisible() ? 1.5 : 0;
            const double q = quiz()->isVisible() ? 10 : 0;
            double r = std::uniform_real_distribution<double>(0, main + about + list + q)(m_rng);
            bool done = false;
            if ((r -= main) < 0)
                done = playMain();
            else if ((r -= about) < 0)
                done = playAbout();
            else if ((r -= list) < 0)
                done = playList();
            else
                done = playQuiz();
            if (done)
                return;
        }
        note(QStringLiteral("nothing to do"));
    }

    // The window the player turns to becomes the active one, as a click on
    // it makes it.
    void activate(QWidget *window)
    {
        if (QApplication::activeWindow() == window)
            return;
        window->activateWindow();
        QCoreApplication::processEvents();
    }

    // A place where a click lands on the control: the window hands it the
    // click there, and no window kept above covers it.
    std::optional<QPoint> spotOn(QWidget *control)
    {
        if (!control->isVisible() || !control->isEnabled())
            return std::nullopt;
        QWidget *window = control->window();
        std::vector<QWidget *> above;
        if (window == form())
            above = { p().about(), p().list() };
        else if (window == p().about())
            above = { p().list() };
        const auto free = [&](QPoint at) {
            const QPoint global = window->mapToGlobal(at);
            return std::none_of(above.begin(), above.end(), [&](QWidget *w) {
                return w->isVisible() && w->frameGeometry().contains(global);
            });
        };
        // Anywhere on the control, as a player aims; a control mostly
        // covered is looked over pixel by pixel.
        for (int attempt = 0; attempt < 8; ++attempt) {
            const QPoint at = control->mapTo(
                window, QPoint(pick(0, control->width() - 1), pick(0, control->height() - 1)));
            if (reaches(control, at) && free(at))
                return at;
        }
        QList<QPoint> spots = clickSpots(control, 1);
        spots.removeIf([&](QPoint at) { return !free(at); });
        if (spots.isEmpty())
            return std::nullopt;
        return spots[pick(0, int(spots.size()) - 1)];
    }

    bool clickOn(QWidget *control, Qt::MouseButton button = Qt::LeftButton, bool twice = false)
    {
        const std::optional<QPoint> at = spotOn(control);
        if (!at)
            return false;
        QWidget *window = control->window();
        activate(window);
        note(QStringLiteral("%1%2 click on %3 at (%4, %5)")
                 .arg(twice ? QStringLiteral("double ") : QString(),
                      button == Qt::RightButton ? QStringLiteral("right") : QStringLiteral("left"),
                      control->objectName())
                 .arg(at->x())
                 .arg(at->y()));
        if (twice)
            QTest::mouseDClick(window->windowHandle(), button, {}, *at);
        else
            clickInWindow(window, *at, button);
        return true;
    }

    void key(QWidget *window, Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        activate(window);
        QWidget *focus = window->focusWidget();
        note(QStringLiteral("key %1 on %2")
                 .arg(QKeySequence(QKeyCombination(modifiers, k)).toString(),
                      focus ? focus->objectName() : window->objectName()));
        pressKey(window, k, modifiers);
    }

    // A menu the event opened: the player picks a command or closes it.
    void answerMenu()
    {
        for (int guard = 0; guard < 3; ++guard) {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            if (menu == form()->PopupMenu1 && chance(0.3)) {
                note(QStringLiteral("  menu: Aide"));
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
                expectHelp();
                continue;
            }
            for (ReferenceListBox *box : { p().list()->RichEdit1, quiz()->RichEdit1 }) {
                if (menu != box->PopupMenu1 || !chance(0.6))
                    continue;
                const int item = chance(0.01) ? 3 : pick(1, 2);
                note(QStringLiteral("  menu: %1").arg(menu->actions().at(item - 1)->text()));
                const int jobs = p().printers.jobs;
                for (int k = 0; k < item; ++k)
                    QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
                if (item == 2 && box->textCursor().hasSelection())
                    m_checker.same(QGuiApplication::clipboard()->text(),
                                   box->textCursor().selection().toPlainText(),
                                   "Copier copies the selection");
                if (item == 3) {
                    m_checker.same(p().printers.jobs, jobs + 1, "Imprimer prints once");
                    m_checker.that(QFileInfo(p().printers.outputFile()).size() > 0,
                                   "Imprimer writes the list out");
                }
                if (item == 1)
                    m_checker.same(box->textCursor().selection().toPlainText(), box->toPlainText(),
                                   "Sélectionner tout selects the whole list");
            }
            if (QApplication::activePopupWidget() == menu) {
                note(QStringLiteral("  menu: Escape"));
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        }
    }

    // --- Expectations of the event
    void expectHelp()
    {
        const QString document = Desktop::helpDocument(QCoreApplication::applicationDirPath());
        if (!document.isEmpty())
            m_expectedUrls.append(QUrl::fromLocalFile(document));
    }
    void then(std::function<void()> check) { m_expect.push_back(std::move(check)); }

    void checkAll()
    {
        checkWindows(m_checker, p());
        if (p().ended)
            return;
        checkBoard(m_checker, p().board(), p().controls);
        QuizCheck::checkQuiz(m_checker, p().quiz());
        const Board shown = Board::of(form()->game());
        for (int i : m_grab)
            m_checker.same(discColour(form(), form()->point(i)),
                           shown.outside(i) ? QColor(DimmedMap::Grey)
                                            : judgementColour(form()->game().judgement(i)),
                           "the player sees the point's judgement", i);
    }

    // What every event may change, and what this one must have done.
    void checkEvent()
    {
        Checker &c = m_checker;
        const Seen now = Seen::of(p());
        c.same(p().ended, m_ends, "the program ends by Fermer only");
        c.same(now.menus - m_before.menus, m_menus, "a right click opens one menu");
        if (!m_boardMay && !(now.board == m_before.board))
            c.fail(QStringLiteral("the map game is unchanged by this event: ")
                   + difference(m_before.board, now.board));
        if (!m_seriesMay && !(now.series == m_before.series))
            c.fail(QStringLiteral("the quiz series is unchanged by this event: ")
                   + difference(m_before.series, now.series));
        if (!m_seriesMay) {
            // What the quiz shows changes only by a move, by typing into an
            // open box, and by the window's opening.
            QuizSeries::Shown kept = m_before.shown;
            if (m_quizOpens) {
                kept.name = QuizSeries::Shown::Name::Unknown;
                kept.box = QStringLiteral("?");
                ++kept.boxWrites;
                kept.focus = QuizSeries::Shown::Focus::Start;
            } else if (kept.boxOpen) {
                kept.box = now.shown.box;
            }
            if (!(now.shown == kept))
                c.fail(QStringLiteral("what the quiz shows is unchanged by this event: ")
                       + difference(kept, now.shown));
        }
        QList<QUrl> opened = m_desktop.urls.mid(m_urlsBefore);
        c.same(opened.size(), m_expectedUrls.size(), "the desktop opens what was asked, once");
        for (qsizetype k = 0; k < std::min(opened.size(), m_expectedUrls.size()); ++k)
            c.same(opened[k], m_expectedUrls[k], "the desktop opens what was asked");
        if (!p().ended)
            for (const auto &check : m_expect)
                check();
    }

    void count()
    {
        const Board now = Board::of(form()->game());
        if (now.moves.choose && !now.moves.skip && m_before.board.moves.skip)
            ++m_gamesFinished;
        if (quiz()->series().nb_essais_quiz() > m_before.series.nb_essais_quiz)
            ++m_seriesBegun;
        m_found
            += std::max(0, now.count(Judgement::Found) - m_before.board.count(Judgement::Found));
        m_missed
            += std::max(0, now.count(Judgement::Missed) - m_before.board.count(Judgement::Missed));
    }

    // --- The main window

    // The asked point now and then, any enabled point otherwise.
    bool answerOnPoint()
    {
        const Board &b = m_before.board;
        if (!b.moves.answer)
            return false;
        const int index = b.moves.skip && chance(0.45) ? b.asked() : pick(1, Departments);
        const Qt::MouseButton button = chance(0.85) ? Qt::LeftButton : Qt::RightButton;
        if (!clickOn(form()->point(index), button))
            return false;
        if (button == Qt::RightButton)
            ++m_menus;
        answerMenu();
        expectAnswer(index);
        return true;
    }

    // An answer with a point: the asked one is found; another one not yet
    // judged is a miss charged to the asked one; a judged one changes nothing.
    void expectAnswer(int index)
    {
        const Board was = m_before.board;
        if (was.judgement(index) != Judgement::Unjudged && index != was.asked())
            return; // the rules must stay as they were
        m_boardMay = true;
        const int asked = was.asked();
        const bool found = index == asked;
        m_grab = { index, asked };
        then([this, was, index, asked, found] {
            Checker &c = m_checker;
            const Board now = Board::of(form()->game());
            c.same(now.judgement(asked), found ? Judgement::Found : Judgement::Missed,
                   found ? "an answer on the asked point finds it"
                         : "an answer on another point misses the asked one",
                   asked);
            if (!found) {
                c.same(now.judgement(index), Judgement::Unjudged,
                       "the point answered wrongly stays to be found", index);
                c.same(on<QLabel>("confusion")->text(), MapGames::clickedOn(now.jeu, index),
                       "a miss names the point clicked");
            }
            c.same(now.found(), was.found() + (found ? 1 : 0), "a point found counts once");
            c.same(now.missed(), was.missed() + (found ? 0 : 1), "a miss counts once");
            c.same(now.tries(), was.tries() + (was.rang == 1 ? 1 : 0),
                   "the first answer of a game counts a try");
            if (was.rang == 1)
                c.same(on<Caption>("essai")->text(),
                       QStringLiteral("essai n°") + QString::number(now.tries()),
                       "an answer writes its try after n°");
            expectMovedOn(was, GameOver);
        });
    }

    // After an answer, a skip or a reveal: the next position, or the end.
    void expectMovedOn(const Board &was, const QString &endText)
    {
        Checker &c = m_checker;
        const Board now = Board::of(form()->game());
        if (was.rang < was.size) {
            c.same(now.rang, was.rang + 1, "the game moves on by one position");
            return;
        }
        // Its results come up, one line for each department to learn again.
        c.that(p().results()->isVisible(), "a game's end shows its results");
        const GameResults &results = p().results()->results();
        c.same(results.lines.size(), qsizetype(results.replay.size()),
               "the results name each department missed, shown or skipped");
        c.same(results.found, now.found(), "the results count the right answers");
        c.same(now.moves, MapGame::Moves { false, false, false, true },
               "a game over leaves only a start or another game");
        c.same(on<Caption>("question")->text(), endText, "the last position ends the game");
        if (endText == GameOver) {
            c.that(on<Caption>("deptmt_a_voir")->isVisible(),
                   "a game ended by the player says Fin");
            c.same(on<Caption>("deptmt_a_voir")->text(), End,
                   "a game ended by the player says Fin");
        } else {
            c.that(!on<Caption>("deptmt_a_voir")->isVisible(),
                   "a game ended by a reveal names no department");
        }
    }

    void expectSkip()
    {
        const Board was = m_before.board;
        if (!was.moves.skip)
            return;
        m_boardMay = true;
        then([this, was] {
            Checker &c = m_checker;
            const Board now = Board::of(form()->game());
            c.that(now.judged == was.judged, "a skip judges nothing");
            c.same(now.found(), was.found(), "a skip counts no right answer");
            c.same(now.missed(), was.missed(), "a skip counts no error");
            c.same(now.tries(), was.tries() + (was.rang == 1 ? 1 : 0),
                   "a skip of the first position counts a try");
            if (was.rang == 1 && was.rang < was.size)
                c.same(on<Caption>("essai")->text(),
                       QStringLiteral("essai n° ") + QString::number(now.tries()),
                       "a skip writes its try after a blank");
            expectMovedOn(was, GameOver);
        });
    }

    void expectReveal()
    {
        const Board was = m_before.board;
        if (!was.moves.reveal)
            return;
        m_boardMay = true;
        m_grab = { was.asked() };
        then([this, was] {
            Checker &c = m_checker;
            const Board now = Board::of(form()->game());
            c.same(now.judgement(was.asked()), Judgement::Missed,
                   "Voir shows the asked point missed", was.asked());
            c.same(now.missed(), was.missed() + 1, "Voir counts an error");
            c.same(now.found(), was.found(), "Voir counts no right answer");
            c.same(now.tries(), was.tries(), "Voir counts no try");
            c.that(!now.moves.answer, "the points stay still while the answers are shown");
            c.that(!now.moves.choose || was.rang == was.size,
                   "a game being shown cannot be left before its end");
            expectMovedOn(was, End);
        });
    }

    // A start of the game chosen: a fresh draw at its first position, on a
    // clear board; a restart also clears the counts.
    void expectStart(bool byMouse)
    {
        const Seen was = m_before;
        m_boardMay = true;
        then([this, was, byMouse] {
            Checker &c = m_checker;
            const Board now = Board::of(form()->game());
            const bool numbers = was.board.jeu == MapGame::NumbersGame;
            // In the numbers game the mouse's release on the start button
            // also hides a list that is shown, or shows it and holds the board.
            const bool held = numbers && byMouse && !was.list;
            c.same(now.rang, 1, "a start deals from the first position");
            // The set chosen before the start, each of its departments once.
            const std::vector<int> &set = form()->game().departments();
            c.same(now.size, int(set.size()), "a draw is as long as its set");
            c.that(std::is_permutation(&now.tirage[1], &now.tirage[1] + now.size, set.begin(),
                                       set.end()),
                   "a draw asks every department of its set once");
            c.that(form()->game().played() == was.board.choice, "a start plays the set chosen");
            switch (was.board.choice.kind) {
            case PlaySets::Kind::Whole:
                c.that(isPermutation(&now.tirage[1], Departments), "the whole country is asked");
                break;
            case PlaySets::Kind::Short:
                c.same(int(std::set<int>(set.begin(), set.end()).size()), PlaySets::ShortRoundSize,
                       "a short round asks 20 departments");
                break;
            case PlaySets::Kind::Region: {
                const auto members = Regions::members(was.board.choice.region);
                c.that(std::equal(set.begin(), set.end(), members.begin(), members.end()),
                       "a region's game asks its departments");
                break;
            }
            case PlaySets::Kind::Listed:
            case PlaySets::Kind::Review:
                c.that(set == was.board.choice.listed, "the mistakes round asks its list");
                break;
            }
            c.same(now.count(Judgement::Unjudged), Departments, "a start clears the board");
            c.same(now.found(), 0, "a start clears the right answers");
            c.same(now.missed(), 0, "a start clears the errors");
            c.same(now.tries(), was.board.tries(), "a start keeps the tries");
            c.same(now.moves,
                   held ? MapGame::Moves { false, false, false, true }
                        : MapGame::Moves { true, true, true, true },
                   "a start opens the game");
            c.same(on<QPushButton>("re_commencer")->text(),
                   held          ? Restart
                       : numbers ? ShowList
                                 : Restart,
                   "the start button offers what comes next");
            if (numbers)
                c.same(p().list()->isVisible(), byMouse ? !was.list : was.list,
                       "a click on the start button turns the list over");
            if (!held)
                c.same(on<Caption>("question")->text(), questionFor(form()->libelle(now.asked())),
                       "a start asks the first department");
            // Held at once, the board F2 gives back is the game just dealt.
            if (held) {
                m_beforeHold = now;
                m_beforeHold.moves = { true, true, true, true };
            }
        });
    }

    // The release of the right button on the start button, in the numbers
    // game: the list goes, or comes back and holds the board.
    // The start button's release, or F2 (byKey): the list turned over. Shown,
    // it holds the board; hidden by F2, it lets the board go on as it was when
    // first held.
    void expectStartRightClick(bool byKey = false)
    {
        const Seen was = m_before;
        if (was.board.jeu != MapGame::NumbersGame)
            return;
        if (!was.list && !was.held)
            m_beforeHold = was.board;
        m_boardMay = true;
        then([this, was, byKey] {
            Checker &c = m_checker;
            const Board now = Board::of(form()->game());
            c.same(p().list()->isVisible(), !was.list, "the release turns the list over");
            Board expected = was.board;
            if (!was.list) {
                expected.started = true;
                expected.moves.answer = expected.moves.skip = expected.moves.reveal = false;
                c.same(on<QPushButton>("re_commencer")->text(), Restart,
                       "the list shown from the start button offers a restart");
            } else if (byKey && was.held) {
                expected.moves = m_beforeHold.moves;
                expected.started = m_beforeHold.started;
                c.that(!form()->game().isHeldForList(), "F2 hiding the list lets the game go on");
            }
            if (!(now == expected))
                c.fail(QStringLiteral("the list stops the board and changes nothing else: ")
                       + difference(expected, now));
        });
    }

    void expectChoice(int entry)
    {
        const Seen was = m_before;
        m_boardMay = true;
        m_quizOpens = entry == 3;
        then([this, was, entry] {
            Checker &c = m_checker;
            const Board now = Board::of(form()->game());
            c.same(now.jeu, entry + 1, "the game chosen is the game played");
            if (entry == 3) {
                c.that(quiz()->isVisible() && !form()->isVisible() && !p().list()->isVisible()
                           && !p().about()->isVisible(),
                       "the quiz chosen is the only window shown");
                c.same(quiz()->Label3->text(), QStringLiteral("?"), "the quiz opens on ?");
                return;
            }
            c.same(now.moves, MapGame::Moves { false, false, false, true },
                   "a game chosen waits for its start");
            c.that(!on<Caption>("question")->isVisible(), "a game chosen asks nothing yet");
            c.same(on<QPushButton>("re_commencer")->text(), Start,
                   "a game chosen offers its start");
            c.same(on<Caption>("essai")->text(),
                   QStringLiteral("essai n° ") + QString::number(now.tries()),
                   "a game chosen shows its tries");
            c.same(now.tries(), was.board.nb_essais[std::size_t(entry + 1)],
                   "a game chosen keeps its tries");
            c.same(p().list()->isVisible(), entry == 2, "the list comes with the numbers game");
        });
    }

    // A region, the short round or the whole country for the next start:
    // the game under way goes on as it was.
    void expectRegion(int entry)
    {
        const Seen was = m_before;
        m_boardMay = true;
        then([this, was, entry] {
            Checker &c = m_checker;
            Board now = Board::of(form()->game());
            const std::vector<PlaySets::Choice> offered = PlaySets::offered();
            if (std::size_t(entry) < offered.size())
                c.that(now.choice == offered[std::size_t(entry)],
                       "the region chosen is the next start's set");
            c.same(on<QComboBox>("ComboRegion")->count(), int(offered.size()),
                   "a region chosen takes Mes erreurs away");
            now.choice = was.board.choice;
            if (!(now == was.board))
                c.fail(QStringLiteral("a region chosen changes nothing else: ")
                       + difference(was.board, now));
        });
    }

    // "Rejouer mes erreurs": a game of the same kind over what was missed,
    // shown or skipped, started at once.
    bool replayMistakes()
    {
        ResultsWindow *results = p().results();
        if (!results->isVisible() || !results->rejouerErreurs->isEnabled())
            return false;
        // Pressed before the double-click interval has passed, it would be
        // the rest of the click that ended the game: the player waits, now
        // and then (each wait is the interval's length).
        if (!chance(0.35) || !QTest::qWaitFor([results] { return results->takesPresses(); }, 5000))
            return false;
        const GameResults ended = results->results();
        QTest::mouseClick(results->rejouerErreurs, Qt::LeftButton);
        note(QStringLiteral("  results: Rejouer mes erreurs"));
        m_boardMay = true;
        then([this, ended] {
            Checker &c = m_checker;
            const MapGame &g = form()->game();
            c.same(g.jeu(), ended.game, "the mistakes are played in the game they were made in");
            c.that(g.isDealt() && g.rang() == 1, "the mistakes round starts at once");
            c.that(std::set<int>(g.departments().begin(), g.departments().end())
                       == std::set<int>(ended.replay.begin(), ended.replay.end()),
                   "the mistakes round asks what was missed, shown or skipped");
            c.same(on<QComboBox>("ComboRegion")->currentText(), QStringLiteral("Mes erreurs"),
                   "the region selector names the mistakes round");
            c.that(!p().results()->isVisible(), "a start puts the results away");
        });
        return true;
    }

    bool chooseRegion()
    {
        auto *selector = on<QComboBox>("ComboRegion");
        if (!clickOn(selector))
            return false;
        QAbstractItemView *view = selector->view();
        if (!view->isVisible())
            return true;
        const int entry = pick(0, selector->count() - 1);
        note(QStringLiteral("  regions: keys to %1").arg(selector->itemText(entry)));
        if (!keysToEntry(view, entry))
            return true;
        if (selector->itemText(entry) == QLatin1String("Mes erreurs"))
            return true; // the set played stays chosen
        expectRegion(entry);
        return true;
    }

    void expectAbout()
    {
        const Seen was = m_before;
        then([this, was] {
            Checker &c = m_checker;
            c.that(p().about()->isVisible(), "À propos shows the About window");
            const bool hides = was.board.jeu == MapGame::NumbersGame && was.list;
            c.same(p().windows.isListHiddenByAbout(), hides,
                   "the About window hides the numbers game's list, and says so");
            c.same(p().list()->isVisible(), was.list && !hides,
                   "the About window leaves any other list alone");
        });
    }

    void expectBoardButton(QPushButton *button, bool byMouse)
    {
        const QString name = button->objectName();
        if (name == QLatin1String("re_commencer"))
            expectStart(byMouse);
        else if (name == QLatin1String("boutonPasse"))
            expectSkip();
        else if (name == QLatin1String("boutonVoir"))
            expectReveal();
        else if (name == QLatin1String("Button1"))
            expectAbout();
        else if (name == QLatin1String("boutonAide"))
            expectHelp();
        else if (name == QLatin1String("BitBtn1"))
            expectClose(byMouse);
    }

    // "&Fermer" ends the program; its Alt+F closes the results first.
    void expectClose(bool byMouse)
    {
        if (byMouse || !m_before.results) {
            m_ends = true;
            return;
        }
        then([this] {
            m_checker.that(!p().results()->isVisible(), "Alt+F closes the results shown");
        });
    }

    bool clickBoardButton()
    {
        std::vector<std::pair<const char *, double>> buttons = {
            { "re_commencer", m_before.board.moves.skip ? 0.5 : 6 },
            { "boutonPasse", 4 },
            { "boutonVoir", 1.5 },
            { "Button1", 0.6 },
            { "boutonAide", 0.4 },
            { "BitBtn1", 0.02 },
        };
        double total = 0;
        for (const auto &b : buttons)
            total += b.second;
        double r = std::uniform_real_distribution<double>(0, total)(m_rng);
        const char *name = buttons.back().first;
        for (const auto &b : buttons) {
            if ((r -= b.second) < 0) {
                name = b.first;
                break;
            }
        }
        auto *button = on<QPushButton>(name);
        const bool right = chance(0.1) && button->objectName() != QLatin1String("BitBtn1");
        if (!clickOn(button, right ? Qt::RightButton : Qt::LeftButton))
            return false;
        if (right) {
            ++m_menus;
            if (button->objectName() == QLatin1String("re_commencer"))
                expectStartRightClick();
        } else {
            expectBoardButton(button, true);
        }
        answerMenu();
        return true;
    }

    // The selector's list, opened by a click; an entry chosen with the keys,
    // or the list closed.
    bool chooseGame()
    {
        auto *selector = on<QComboBox>("ComboBox1");
        if (!clickOn(selector))
            return false;
        QAbstractItemView *view = selector->view();
        if (!view->isVisible())
            return true; // the event opened nothing: nothing may change
        const int entry = std::vector<int> { 0, 0, 1, 1, 2, 2, 3 }[std::size_t(pick(0, 6))];
        if (chance(0.1)) {
            note(QStringLiteral("  selector: Escape"));
            QTest::keyClick(view, Qt::Key_Escape);
            return true;
        }
        note(QStringLiteral("  selector: keys to %1").arg(selector->itemText(entry)));
        if (keysToEntry(view, entry))
            expectChoice(entry);
        return true;
    }

    // The list, opened by the mouse, takes no click on an entry until a
    // double click's time has passed: the player picks with the keys. False
    // when the list stays open, and is closed with Escape.
    bool keysToEntry(QAbstractItemView *view, int entry)
    {
        const int from = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
        for (int k = from; k < entry; ++k)
            QTest::keyClick(view, Qt::Key_Down);
        for (int k = from; k > entry; --k)
            QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Return);
        if (!view->isVisible())
            return true;
        note(QStringLiteral("  selector: still open, Escape"));
        QTest::keyClick(view, Qt::Key_Escape);
        return false;
    }

    // A right click where no control answers: the menu, "Aide" in it.
    bool rightClickOnBoard()
    {
        const char *names[] = { "Image1", "essai", "Label97", "Label98", "Nbrerreur" };
        QWidget *target = on(names[pick(0, 4)]);
        if (chance(0.3))
            target = form()->caption(pick(1, Departments));
        if (!clickOn(target, Qt::RightButton))
            return false;
        ++m_menus;
        answerMenu();
        return true;
    }

    // Keys where the focus is: Tab through the controls, the arrows, Enter
    // and Space on the map's stop or on a button, F1, the accelerators.
    bool keysOnBoard()
    {
        QWidget *focus = form()->focusWidget();
        KeyboardMap *map = form()->keyboardMap();
        const bool onMap = focus == map;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            { Qt::Key_Tab, {} },
            { Qt::Key_Tab, {} },
            { Qt::Key_Tab, Qt::ShiftModifier },
            { Qt::Key_Space, {} },
            { Qt::Key_Return, {} },
            { Qt::Key_Left, {} },
            { Qt::Key_Down, {} },
            { Qt::Key_F1, {} },
            { Qt::Key_F2, {} },
            { Qt::Key_C, Qt::AltModifier },
            { Qt::Key_P, Qt::AltModifier },
            { Qt::Key_V, Qt::AltModifier },
            { Qt::Key_L, Qt::AltModifier },
        };
        if (onMap)
            keys.insert(keys.end(),
                        { { Qt::Key_Left, {} },
                          { Qt::Key_Right, {} },
                          { Qt::Key_Up, {} },
                          { Qt::Key_Down, {} },
                          { Qt::Key_Return, {} },
                          { Qt::Key_Space, {} },
                          { Qt::Key_Space, {} } });
        if (chance(0.002))
            keys = { { Qt::Key_F, Qt::AltModifier } };
        auto [k, modifiers] = pickOne(keys);
        // Fermer, reached by Tab, is pressed now and then only.
        if (focus == p().controls.always[1] && (k == Qt::Key_Space || k == Qt::Key_Return)
            && chance(0.99))
            k = Qt::Key_Tab;
        // What the key will do, from what the player sees before it.
        const bool activates
            = (k == Qt::Key_Space || k == Qt::Key_Return) && modifiers == Qt::NoModifier;
        MapPoint *ringed = map->isRingShown() ? map->current() : nullptr;
        auto *button = qobject_cast<QPushButton *>(focus);
        if (modifiers == Qt::AltModifier)
            button = acceleratorTarget(form(), QKeySequence(QKeyCombination(Qt::AltModifier, k)));
        const bool pressable = button && button->isEnabled();
        auto *selector = qobject_cast<QComboBox *>(focus);
        const int entryBefore = selector ? selector->currentIndex() : -1;
        // Judged before the key: the answer that ends a game disables every point.
        const bool ringedTakesAnswers = ringed && ringed->isEnabled();
        key(form(), k, modifiers);

        if (k == Qt::Key_F1) {
            expectHelp();
        } else if (k == Qt::Key_F2) {
            expectStartRightClick(true);
        } else if (onMap && activates) {
            if (ringedTakesAnswers) {
                for (int i = 1; i <= Departments; ++i)
                    if (form()->point(i) == ringed)
                        expectAnswer(i);
            }
        } else if (pressable && (activates || modifiers == Qt::AltModifier)) {
            expectBoardButton(button, false);
        }
        if (selector && QApplication::activePopupWidget()) {
            note(QStringLiteral("  selector: Escape"));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        }
        // The arrows, and a letter that starts a game's name, choose in the
        // selector that has the focus.
        if (selector && selector->currentIndex() != entryBefore) {
            if (selector->objectName() == QLatin1String("ComboRegion")) {
                if (selector->currentText() != QLatin1String("Mes erreurs"))
                    expectRegion(selector->currentIndex());
            } else {
                expectChoice(selector->currentIndex());
            }
        }
        answerMenu();
        return true;
    }

    // The enabled, visible button of the window whose accelerator the keys are.
    static QPushButton *acceleratorTarget(QWidget *window, const QKeySequence &keys)
    {
        QPushButton *target = nullptr;
        const auto buttons = window->findChildren<QPushButton *>();
        for (QPushButton *b : buttons) {
            if (QKeySequence::mnemonic(b->text()) != keys || !b->isVisible() || !b->isEnabled())
                continue;
            if (target)
                return nullptr; // ambiguous: the focus moves, nothing is pressed
            target = b;
        }
        return target;
    }

    bool playMain()
    {
        const double answering = m_before.board.moves.answer ? 30 : 0;
        const std::vector<std::pair<int, double>> kinds = {
            { 0, answering },
            { 1, 8 },
            { 2, m_before.board.moves.choose ? 2.5 : 0 },
            { 3, 1 },
            { 4, 6 },
            { 5, 0.3 },
            { 6, 0.5 },
            { 7, p().results()->isVisible() ? 3 : 0 },
        };
        double total = 0;
        for (const auto &k : kinds)
            total += k.second;
        double r = std::uniform_real_distribution<double>(0, total)(m_rng);
        int kind = 0;
        for (const auto &k : kinds) {
            if ((r -= k.second) < 0) {
                kind = k.first;
                break;
            }
        }
        switch (kind) {
        case 0:
            return answerOnPoint();
        case 1:
            return clickBoardButton();
        case 2:
            return chooseGame();
        case 3:
            return rightClickOnBoard();
        case 4:
            return keysOnBoard();
        case 6:
            return chooseRegion();
        case 7:
            return replayMistakes();
        default:
            if (!clickOn(on("Logo")))
                return false;
            expectAbout();
            return true;
        }
    }

    // --- The About window
    bool playAbout()
    {
        TForm2 *a = p().about();
        switch (pick(0, 5)) {
        case 0:
        case 1: {
            const bool byKey = chance(0.4);
            if (byKey) {
                if (chance(0.5)) {
                    key(a, Qt::Key_R, Qt::AltModifier);
                } else {
                    a->Button1->setFocus(Qt::TabFocusReason);
                    key(a, chance(0.5) ? Qt::Key_Space : Qt::Key_Return);
                }
            } else if (!clickOn(a->Button1)) {
                return false;
            }
            const Seen was = m_before;
            then([this, was] {
                Checker &c = m_checker;
                c.that(!p().about()->isVisible(), "Retour hides the About window");
                const bool back = was.listHiddenByAbout
                    && child<QComboBox>(form(), "ComboBox1")->currentIndex() == 2;
                c.same(p().list()->isVisible(), was.list || back,
                       "Retour brings back the list that À propos hid, and only it");
            });
            return true;
        }
        case 2: {
            Caption *link = chance(0.5) ? a->Label2 : a->Label8;
            const bool twice = chance(0.3);
            if (!clickOn(link, Qt::LeftButton, twice))
                return false;
            m_expectedUrls.append(QUrl(QString::fromUtf8(
                link == a->Label2 ? AboutSettings::authorLink : AboutSettings::mapLink)));
            return true;
        }
        case 3: {
            // The pointer over a link, then maybe over the window itself.
            Caption *link = chance(0.5) ? a->Label2 : a->Label8;
            const std::optional<QPoint> at = spotOn(link);
            if (!at)
                return false;
            note(QStringLiteral("pointer over %1").arg(link->objectName()));
            QTest::mouseMove(a->windowHandle(), *at);
            m_checker.same(link->textColor(), Red, "a link under the pointer turns red");
            if (chance(0.5)) {
                note(QStringLiteral("pointer over the About window"));
                QTest::mouseMove(a->windowHandle(), QPoint(5, 5));
                m_checker.same(a->Label2->textColor(), Lime, "the links turn lime again");
                m_checker.same(a->Label8->textColor(), Lime, "the links turn lime again");
            }
            return true;
        }
        case 4:
            return clickOn(a->Label7, Qt::RightButton);
        default:
            key(a, Qt::Key_Tab);
            return true;
        }
    }

    // --- The list window
    bool playList()
    {
        ReferenceListBox *box = p().list()->RichEdit1;
        if (chance(0.7)) {
            if (!clickOn(box->viewport(), Qt::RightButton))
                return false;
            ++m_menus;
            answerMenu();
            return true;
        }
        return clickOn(box->viewport());
    }

    // --- The quiz window

    void expectQuizButton(QPushButton *button)
    {
        TForm4 *q = quiz();
        const Series was = m_before.series;
        if (button == q->Button1 && was.moves.draw)
            expectDraw();
        else if (button == q->Button2 && was.moves.judge)
            expectJudgement(m_before.memo, std::nullopt);
        else if (button == q->Button3 && was.moves.showAnswer)
            expectShownAnswer();
        else if (button == q->Button6 && was.moves.pass)
            expectPass();
        else if (button == q->Button5)
            expectQuizStart();
        else if (button == q->Button4 && was.moves.leave)
            expectLeave();
    }

    void expectDraw()
    {
        const Series was = m_before.series;
        m_seriesMay = true;
        then([this, was] {
            Checker &c = m_checker;
            TForm4 *q = quiz();
            const Series now = Series::of(q->series());
            QuizCheck::checkFocus(c, q);
            c.same(now.tir, was.tir, "a draw stays at its position");
            if (was.tir == QuizSeries::Done) {
                c.same(q->Label3->text(), End, "a draw past the last entry says Fin");
                return;
            }
            c.that(now.moves.judge && now.moves.pass && !now.moves.draw,
                   "a draw waits for an answer or a pass");
            c.same(now.expected, Catalogue::quizCode(now.entry()), "a draw expects its code");
            c.same(q->Memo1->text(), QString(), "a draw empties the box");
            c.that(QApplication::focusWidget() == q->Memo1, "a draw puts the focus in the box");
        });
    }

    // The box judged: right exactly when `right` says, where the test knows.
    void expectJudgement(const QString &typed, std::optional<bool> right)
    {
        const Series was = m_before.series;
        if (typed.isEmpty()) {
            // Nothing judged: the box takes the keys.
            m_seriesMay = true;
            then([this, was] {
                if (!(Series::of(quiz()->series()) == was))
                    m_checker.fail(QStringLiteral("an empty box judges nothing: ")
                                   + difference(was, Series::of(quiz()->series())));
                QuizCheck::checkFocus(m_checker, quiz());
            });
            return;
        }
        m_seriesMay = true;
        then([this, was, right] {
            Checker &c = m_checker;
            TForm4 *q = quiz();
            const Series now = Series::of(q->series());
            QuizCheck::checkFocus(c, q);
            c.same(now.tir, was.tir + 1, "a judgement moves on by one");
            const bool judgedRight = now.nb_reussites_quiz == was.nb_reussites_quiz + 1;
            if (right)
                c.same(judgedRight, *right, "the answer is judged as typed");
            c.same(now.nb_reussites_quiz + now.nb_erreurs_quiz,
                   was.nb_reussites_quiz + was.nb_erreurs_quiz + 1,
                   "a judgement counts one answer");
            c.same(now.nb_essais_quiz, was.nb_essais_quiz + (was.tir == 1 ? 1 : 0),
                   "the first entry judged begins a series");
            c.that(q->Memo1->isReadOnly(), "a judged answer stays as judged");
            c.same(q->Memo1->backgroundColor(), judgedRight ? Lime : Red,
                   "the box shows the verdict");
            const QImage box = q->Memo1->grab().toImage();
            c.same(box.pixelColor(1, 1), judgedRight ? Lime : Red,
                   "the player sees the verdict in the box");
            if (judgedRight)
                c.same(q->Memo1->text(), was.expected, "a right answer reads the expected code");
        });
    }

    void expectShownAnswer()
    {
        const Series was = m_before.series;
        m_seriesMay = true;
        then([this, was] {
            Checker &c = m_checker;
            TForm4 *q = quiz();
            QuizCheck::checkFocus(c, q);
            c.same(q->Memo1->text(), was.expected, "Réponse shows the expected code");
            c.same(q->Memo1->backgroundColor(), White, "Réponse shows it on white");
            c.same(q->Memo1->textColor(), Blue, "Réponse shows it in blue");
            c.that(q->series().canDraw(), "after Réponse the next entry may be drawn");
        });
    }

    void expectPass()
    {
        const Series was = m_before.series;
        m_seriesMay = true;
        then([this, was] {
            Checker &c = m_checker;
            const Series now = Series::of(quiz()->series());
            QuizCheck::checkFocus(c, quiz());
            c.same(now.tir, was.tir + 1, "a pass moves on by one");
            c.same(now.nb_reussites_quiz, was.nb_reussites_quiz, "a pass counts no right answer");
            c.same(now.nb_erreurs_quiz, was.nb_erreurs_quiz, "a pass counts no error");
            c.same(now.nb_essais_quiz, was.nb_essais_quiz + (was.tir == 1 ? 1 : 0),
                   "the first entry passed begins a series");
            c.that(now.moves.draw && !now.moves.judge && !now.moves.pass,
                   "after a pass the next entry may be drawn");
        });
    }

    void expectQuizStart()
    {
        const Series was = m_before.series;
        m_seriesMay = true;
        then([this, was] {
            Checker &c = m_checker;
            const Series now = Series::of(quiz()->series());
            QuizCheck::checkFocus(c, quiz());
            c.same(now.nb_essais_quiz, was.nb_essais_quiz, "a start or a reset counts no series");
            if (was.started) {
                c.that(!now.started && now.moves == QuizSeries::Moves {},
                       "Réinitialiser leaves only a start or a return");
                c.same(quiz()->Label3->text(), QStringLiteral("?"), "a reset shows ?");
                c.same(quiz()->Label10->text(), QStringLiteral("0"), "a reset shows Tir n° 0");
                return;
            }
            c.that(now.started && now.tir == 1 && now.nb_reussites_quiz == 0
                       && now.nb_erreurs_quiz == 0,
                   "Commencer begins at the first entry, with no answer counted");
            c.that(isPermutation(&now.order[1], Entries), "a series asks every entry once");
            c.same(now.moves, QuizSeries::Moves { true, false, false, false, true },
                   "a series begins with a draw");
        });
    }

    void expectLeave()
    {
        const Seen was = m_before;
        m_boardMay = m_seriesMay = true;
        then([this, was] {
            Checker &c = m_checker;
            const Series now = Series::of(quiz()->series());
            Series kept = was.series;
            kept.started = false;
            if (!(now == kept))
                c.fail(QStringLiteral("Retour leaves the series where it stands: ")
                       + difference(kept, now));
            c.that(!quiz()->isVisible() && form()->isVisible(), "Retour goes back to the map");
            const Board b = Board::of(form()->game());
            c.same(b.jeu, int(MapGame::DepartmentsGame), "back from the quiz, game 1 is chosen");
            c.same(b.moves, MapGame::Moves { false, false, false, true },
                   "back from the quiz, game 1 waits for its start");
            c.same(on<QPushButton>("re_commencer")->text(), Start,
                   "back from the quiz, game 1 offers its start");
        });
    }

    // A typed answer: the right code as players type it, or another one.
    void typeAnswer()
    {
        TForm4 *q = quiz();
        const Series was = m_before.series;
        if (!q->Memo1->isReadOnly() && chance(0.7))
            clickOn(q->Memo1);
        const QString expected = was.expected;
        QString answer;
        bool right = false;
        const int how = pick(0, 9);
        if (how <= 3 && !expected.isEmpty()) {
            answer = expected;
            right = true;
        } else if (how == 4 && !expected.isEmpty()) {
            answer = expected.toLower();
            right = true;
        } else if (how == 5 && expected.startsWith(u'0') && expected.size() == 2) {
            answer = expected.mid(1);
            right = true;
        } else if (how <= 7) {
            answer = Catalogue::quizCode(pick(1, Entries));
            right = answer == expected;
        } else {
            answer = QString(QChar(u'a' + pick(0, 25)));
        }
        activate(q);
        QWidget *focus = q->focusWidget();
        note(QStringLiteral("type \"%1\" into %2")
                 .arg(answer, focus ? focus->objectName() : QStringLiteral("Form4")));
        const bool intoBox = focus == q->Memo1 && !q->Memo1->isReadOnly();
        if (intoBox)
            QTest::keyClick(q->Memo1, Qt::Key_A, Qt::ControlModifier);
        for (const QChar ch : std::as_const(answer))
            QTest::keyClick(focus ? focus : q, ch.toLatin1());
        if (intoBox)
            m_checker.same(q->Memo1->text(), answer, "the box shows what was typed");
        if (!intoBox || !chance(0.7))
            return;
        const bool byButton = chance(0.3);
        if (byButton) {
            if (!clickOn(q->Button2))
                return;
        } else {
            note(QStringLiteral("  Enter"));
            QTest::keyClick(q->Memo1, Qt::Key_Return);
        }
        if (was.moves.judge)
            expectJudgement(answer, right);
    }

    bool keysOnQuiz()
    {
        TForm4 *q = quiz();
        const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            { Qt::Key_Tab, {} },
            { Qt::Key_Return, {} },
            { Qt::Key_Return, {} },
            { Qt::Key_Space, {} },
            { Qt::Key_Plus, {} },
            { Qt::Key_Plus, {} },
            { Qt::Key_Backspace, {} },
            { Qt::Key_5, {} },
            { Qt::Key_F1, {} },
            { Qt::Key_T, Qt::AltModifier },
            { Qt::Key_V, Qt::AltModifier },
            { Qt::Key_R, Qt::AltModifier },
            { Qt::Key_P, Qt::AltModifier },
            { Qt::Key_C, Qt::AltModifier },
            { Qt::Key_I, Qt::AltModifier },
            { Qt::Key_E, Qt::AltModifier },
        };
        const auto [k, modifiers] = pickOne(keys);
        activate(q);
        QWidget *focus = q->focusWidget();
        auto *button = qobject_cast<QPushButton *>(focus);
        if (modifiers == Qt::AltModifier)
            button = acceleratorTarget(q, QKeySequence(QKeyCombination(Qt::AltModifier, k)));
        const bool pressable = button && button->isEnabled();
        const bool activates = k == Qt::Key_Space || k == Qt::Key_Return;
        const bool inBox = focus == q->Memo1;
        const bool editable = !q->Memo1->isReadOnly();
        const QString memo = q->Memo1->text();
        if (k == Qt::Key_Plus || k == Qt::Key_5) {
            const char typed = k == Qt::Key_Plus ? '+' : '5';
            note(QStringLiteral("key %1 on %2")
                     .arg(QLatin1Char(typed))
                     .arg(focus ? focus->objectName() : QStringLiteral("Form4")));
            QTest::keyClick(focus ? focus : q, typed);
        } else {
            key(q, k, modifiers);
        }

        if (k == Qt::Key_F1) {
            expectHelp();
        } else if (modifiers == Qt::AltModifier) {
            if (button)
                expectQuizButton(button);
        } else if (inBox && k == Qt::Key_Return) {
            if (m_before.series.moves.judge)
                expectJudgement(memo, std::nullopt);
        } else if (inBox && k == Qt::Key_Plus) {
            if (m_before.series.moves.pass)
                expectPass();
            else if (editable)
                m_checker.that(q->Memo1->text().contains(u'+'), "a + that passes nothing is typed");
        } else if (pressable && activates) {
            expectQuizButton(button);
        }
        if (modifiers == Qt::AltModifier && inBox && !button)
            m_checker.same(q->Memo1->text(), memo, "Alt and a letter types nothing");
        answerMenu();
        return true;
    }

    bool playQuiz()
    {
        TForm4 *q = quiz();
        const QuizSeries::Moves &moves = m_before.series.moves;
        switch (pick(0, 11)) {
        case 0:
        case 1:
        case 2: {
            // A click on a button, the useful ones more often.
            std::vector<QPushButton *> buttons = { q->Button5 };
            for (int k = 0; k < 3; ++k) {
                if (moves.draw)
                    buttons.push_back(q->Button1);
                if (moves.showAnswer)
                    buttons.push_back(q->Button3);
            }
            if (moves.pass)
                buttons.push_back(q->Button6);
            if (moves.judge)
                buttons.push_back(q->Button2);
            if (moves.leave && chance(0.3))
                buttons.push_back(q->Button4);
            QPushButton *button = pickOne(buttons);
            if (!clickOn(button))
                return false;
            expectQuizButton(button);
            return true;
        }
        case 3:
        case 4:
        case 5:
        case 6:
            if (!moves.judge)
                return false;
            typeAnswer();
            return true;
        case 7:
        case 8:
        case 9:
            return keysOnQuiz();
        case 10: {
            QWidget *targets[] = { q->Bevel2, q->Memo1, q->Label3, q->Button5 };
            if (!clickOn(targets[pick(0, 3)], Qt::RightButton))
                return false;
            ++m_menus;
            answerMenu();
            return true;
        }
        default:
            if (!q->RichEdit1->isVisible() || !clickOn(q->RichEdit1->viewport(), Qt::RightButton))
                return false;
            ++m_menus;
            answerMenu();
            return true;
        }
    }

    std::uint64_t m_seed;
    int m_events;
    const bool m_trace = qEnvironmentVariableIntValue("TERVALIS_RANDOM_TRACE") != 0;
    int m_event = 0;
    std::mt19937_64 m_rng;
    std::unique_ptr<Program> m_program;
    UrlRecorder m_desktop;
    Checker m_checker;
    std::deque<QString> m_log;

    // The event under way.
    Seen m_before;
    // The board as the list first held it, for F2 to give back.
    Board m_beforeHold;
    std::vector<std::function<void()>> m_expect;
    QList<QUrl> m_expectedUrls;
    qsizetype m_urlsBefore = 0;
    int m_menus = 0; // menus the event opens
    bool m_boardMay = false, m_seriesMay = false, m_ends = false;
    bool m_quizOpens = false; // the event opens the quiz window
    std::vector<int> m_grab; // points whose colour is read from the screen

    int m_gamesFinished = 0, m_seriesBegun = 0, m_found = 0, m_missed = 0, m_runs = 0;
};

} // namespace

class TestRandomPlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(quietHandler); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void randomPlay();

    // Where a property of the random play holds only as the rules say.
    void choosingAGameKeepsItsCountsOnAClearBoard();
    void listShownBeforeAnyStartHoldsAClearBoard();
    void quizResetShowsNoCounts();
};

void TestRandomPlay::randomPlay()
{
    bool ok = false;
    std::uint64_t seed = qEnvironmentVariable("TERVALIS_RANDOM_SEED").toULongLong(&ok);
    if (!ok)
        seed = QRandomGenerator::global()->generate64() % 1000000000ULL;
    int events = qEnvironmentVariableIntValue("TERVALIS_RANDOM_EVENTS", &ok);
    if (!ok || events <= 0)
        events = 10000;
    qInfo("seed %llu, %d events (replay with TERVALIS_RANDOM_SEED=%llu)",
          static_cast<unsigned long long>(seed), events, static_cast<unsigned long long>(seed));

    // A letter typed on the selector searches its entries, joined to the
    // letters typed before it within this interval: made endless, the search
    // no longer depends on the machine's speed, and a run replays alike.
    const int searchInterval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
    QElapsedTimer timer;
    timer.start();
    Player player(seed, events);
    const QString failure = player.run();
    QApplication::setKeyboardInputInterval(searchInterval);
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
    qInfo().noquote() << player.summary(timer.elapsed());
}

namespace {

// Plays a whole game of the current map game, one answer in three a miss.
void playToTheEnd(TForm1 *form)
{
    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    for (int k = 1; k <= Departments; ++k) {
        // Every third answer on a point still to be judged, which is a miss.
        const int asked = form->game().asked();
        int clicked = asked;
        for (int other = 1; k % 3 == 0 && other <= Departments && clicked == asked; ++other) {
            if (other != asked && form->game().judgement(other) == Judgement::Unjudged)
                clicked = other;
        }
        QTest::mouseClick(form->point(clicked), Qt::LeftButton);
    }
    QCOMPARE(child<Caption>(form, "question")->text(), GameOver);
}

} // namespace

// A game chosen again keeps its counts, shown, but its board waits clear for
// a start, which clears the counts.
void TestRandomPlay::choosingAGameKeepsItsCountsOnAClearBoard()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    playToTheEnd(form);
    const int found = form->game().nb_reussites(1);
    const int missed = form->game().nb_erreurs(1);
    QVERIFY(found > 0 && missed > 0);

    choose(form, 1);
    choose(form, 0);
    QCOMPARE(child<Caption>(form, "Nbrreussi")->text(), QString::number(found));
    QCOMPARE(child<Caption>(form, "Nbrerreur")->text(), QString::number(missed));
    QVERIFY(!child<Caption>(form, "question")->isVisible());
    for (int i = 1; i <= Departments; ++i) {
        QCOMPARE(form->point(i)->brushColor(), Blue);
        QVERIFY(form->caption(i)->isVisible());
    }

    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    QCOMPARE(child<Caption>(form, "Nbrreussi")->text(), QStringLiteral("0"));
    QCOMPARE(child<Caption>(form, "Nbrerreur")->text(), QStringLiteral("0"));
}

// In the numbers game the list, hidden and shown again from the start button
// before any start, stops a board that was never dealt: it stays clear with
// the counts of the last game, and the next start is a restart.
void TestRandomPlay::listShownBeforeAnyStartHoldsAClearBoard()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    choose(form, 2);
    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    QVERIFY(!game.windows.Form3()->isVisible());
    for (int k = 1; k <= Departments; ++k)
        QTest::mouseClick(form->point(form->game().asked()), Qt::LeftButton);
    choose(form, 0);
    choose(form, 2);
    QVERIFY(game.windows.Form3()->isVisible());

    auto *start = child<QPushButton>(form, "re_commencer");
    QTest::mouseClick(start, Qt::RightButton);
    form->PopupMenu1->close();
    QVERIFY(!game.windows.Form3()->isVisible());
    QTest::mouseClick(start, Qt::RightButton);
    form->PopupMenu1->close();
    QVERIFY(game.windows.Form3()->isVisible());
    QCOMPARE(start->text(), Restart);
    QVERIFY(form->game().isStarted());
    QCOMPARE(form->game().moves(), (MapGame::Moves { false, false, false, true }));
    QCOMPARE(child<Caption>(form, "Nbrreussi")->text(), QString::number(Departments));
    QVERIFY(!child<Caption>(form, "question")->isVisible());
    for (int i = 1; i <= Departments; ++i)
        QCOMPARE(form->point(i)->brushColor(), Blue);

    start->setFocus();
    QTest::keyClick(start, Qt::Key_Space);
    QCOMPARE(child<Caption>(form, "Nbrreussi")->text(), QStringLiteral("0"));
    QCOMPARE(form->game().rang(), 1);
}

// Ré&initialiser shows no counts, whatever the series it ended still holds
// until the next start; Retour and a new opening leave it so.
void TestRandomPlay::quizResetShowsNoCounts()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    TForm4 *q = game.windows.Form4();
    QVERIFY(showActive(form));
    choose(form, 3);
    QVERIFY(q->isVisible());
    QTest::mouseClick(q->Button5, Qt::LeftButton);
    QTest::mouseClick(q->Button1, Qt::LeftButton);
    QTest::keyClicks(q->Memo1, q->series().numero_attendu());
    QTest::keyClick(q->Memo1, Qt::Key_Return);
    QCOMPARE(q->Label8->text(), QStringLiteral("1"));

    QTest::mouseClick(q->Button5, Qt::LeftButton);
    QCOMPARE(q->Label8->text(), QStringLiteral("0"));
    QCOMPARE(q->series().moves(), QuizSeries::Moves {});
    QTest::mouseClick(q->Button4, Qt::LeftButton);
    choose(form, 3);
    QCOMPARE(q->Label8->text(), QStringLiteral("0"));
    QTest::mouseClick(q->Button5, Qt::LeftButton);
    QCOMPARE(q->series().nb_reussites_quiz(), 0);
    QCOMPARE(q->Label8->text(), QStringLiteral("0"));
}

QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
