// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz's rules without its window: what a typed answer is judged to be,
// what each entry expects, and how a series counts its tries, right answers
// and errors through passes, resets and returns.
#include "game/quizseries.h"
#include "platform/random.h"
#include "rulesupport.h"

#include <QTest>

#include <algorithm>
#include <vector>

// Drives a QuizSeries through moves and checks, after them, its counts, its position, the moves it
// permits and the display state it holds. Most tests build a Fixture, whose scripted generator
// puts entry p at position p, so that a row can name an expected code in advance. Table tests come
// in pairs: a slot ending in _data fills the rows, and Qt Test runs the slot of the same name once
// for each of them, with a new series each time. Scripts of words stand for the player's moves;
// play() runs them for the state and display tests, while counts() has a small reader of its own.
Q_DECLARE_METATYPE(QuizSeries::Question)

namespace {

struct Fixture
{
    // Declared before the series because members are constructed in declaration order and
    // destroyed in reverse: the series is given this object and goes on using it, as the growing
    // reseeds count shows.
    ScriptedRandom random; // entry p at position p
    QuizSeries series { random };

    // Starts a series and passes until `entry` is on display; returns the
    // entry drawn last.
    int showEntry(int entry)
    {
        // A pass moves the position on without counting a right or a wrong answer, so the entry is
        // reached with both counts at 0. For entry 3, positions 1 and 2 are drawn and passed, then
        // position 3 is drawn and left waiting.
        series.start();
        for (int position = 1; position < entry; ++position) {
            series.draw();
            series.pass();
        }
        series.draw();
        // Handing back the entry lets the caller check that the scripted order really led to the
        // one asked for, instead of trusting it.
        return series.shown().entry;
    }
};

// The player types into the box, then has it judged.
QuizSeries::Verdict judge(QuizSeries &series, const QString &typed)
{
    // The text has to be in the box first, since judge() takes no argument and reads what was
    // typed. An empty text leaves the entry waiting and the counts as they were.
    series.type(typed);
    return series.judge();
}

// Plays a script of moves separated by blanks: open, start, reset, leave,
// draw, pass, next (a draw and a pass), right, wrong and empty (judgements),
// type:TEXT and judge (what the box holds), answer; "next*101" repeats a move.
void play(QuizSeries &series, const QString &script)
{
    // An empty script gives no step at all, which is how the "idle" and "made" rows look at a
    // series nobody has touched. As blanks separate steps and "*" introduces a repeat, the text
    // after "type:" can contain neither.
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = step.split(u'*');
        // "next*101" splits into "next" and "101" and runs 101 times; a step without "*" runs
        // once. A repeat that is not a number reads as 0, so the move is not played and its name
        // is not checked either.
        const int times = parts.size() > 1 ? parts.at(1).toInt() : 1;
        const QString move = parts.at(0);
        for (int n = 0; n < times; ++n) {
            if (move == QLatin1String("open"))
                series.open();
            else if (move == QLatin1String("start"))
                series.start();
            else if (move.startsWith(QLatin1String("type:")))
                series.type(move.sliced(5));
            else if (move == QLatin1String("judge"))
                series.judge();
            else if (move == QLatin1String("reset"))
                series.reset();
            else if (move == QLatin1String("leave"))
                series.leave();
            else if (move == QLatin1String("draw"))
                series.draw();
            else if (move == QLatin1String("pass"))
                series.pass();
            else if (move == QLatin1String("next")) {
                // Each "next" uses up one position and leaves the series ready to draw. After
                // "start next*101" the position is 102, so one more draw displays the last entry;
                // after "start next*102" that draw finds none left.
                series.draw();
                series.pass();
            } else if (move == QLatin1String("right"))
                judge(series, series.numero_attendu());
            else if (move == QLatin1String("wrong"))
                judge(series, QStringLiteral("ZZ"));
            else if (move == QLatin1String("empty"))
                judge(series, QString());
            else if (move == QLatin1String("answer"))
                series.showAnswer();
            else
                qFatal("unknown step %s", qPrintable(move));
        }
    }
}

} // namespace

// Qt Test finds the tests through the private slots, so a test must be declared there to run. A
// table slot is tied to its test by name alone: renaming one of the pair means renaming the other.
class TestQuizRules : public QObject
{
    Q_OBJECT

private slots:
    void nothingToDrawBeforeAStart();
    void entries_data();
    void entries();
    void answers_data();
    void answers();
    void counts_data();
    void counts();
    void aSeriesShowsEveryEntryOnceThenEnds();
    void everyStartTakesAFreshSeed();
    void movesFollowTheStates_data();
    void movesFollowTheStates();
    void movesNotAllowedAreRefused_data();
    void shownFollowsTheMoves_data();
    void shownFollowsTheMoves();
    void boxWrittenByMovesOnly();
    void movesNotAllowedAreRefused();
};

void TestQuizRules::nothingToDrawBeforeAStart()
{
    Fixture f;
    QVERIFY(!f.series.canDraw());
    // Position 0 belongs to a series not yet started; the first start moves it to 1, as the first
    // row of counts_data() expects.
    QCOMPARE(f.series.tir(), 0);
    QVERIFY(!f.series.isStarted());
    QVERIFY(!f.series.isFinished());
    QVERIFY(f.series.numero_attendu().isEmpty());
}

void TestQuizRules::entries_data()
{
    // Column names are looked up at run time by QFETCH in the matching test, so the name and the
    // type given here must agree with the ones there.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QuizSeries::Question>("question");

    using enum QuizSeries::Question;
    // The rows sit where the numbering changes. Entries below 10 take a leading "0", 20 is "2A",
    // 21 to 95 are their own number again, 96 is "2B", and from 97 on the code is the entry plus
    // 874: 97 gives "971" and 102 gives "976".
    QTest::newRow("Ain") << 1 << "01" << Department;
    QTest::newRow("Ariège") << 9 << "09" << Department;
    QTest::newRow("Aube") << 10 << "10" << Department;
    QTest::newRow("Corrèze") << 19 << "19" << Department;
    QTest::newRow("Corse-du-Sud") << 20 << "2A" << Department;
    QTest::newRow("Côte-d'Or") << 21 << "21" << Department;
    QTest::newRow("Val-d'Oise") << 95 << "95" << Department;
    QTest::newRow("Haute-Corse") << 96 << "2B" << Department;
    QTest::newRow("Guadeloupe") << 97 << "971" << Department;
    QTest::newRow("Réunion") << 100 << "974" << Department;
    // The one row here that is not asked as a department. Its neighbours, 100 and 102, both are,
    // so a rule such as "from 101 on" would fail on the next row.
    QTest::newRow("Saint-Pierre-et-Miquelon") << 101 << "975" << Collectivity;
    QTest::newRow("Mayotte, a department") << 102 << "976" << Department;
}

// The entry drawn carries its expected code and its kind of question.
void TestQuizRules::entries()
{
    QFETCH(int, entry);
    QFETCH(QString, code);
    QFETCH(QuizSeries::Question, question);

    Fixture f;
    QCOMPARE(f.showEntry(entry), entry);
    // A draw does not advance the position; a judgement or a pass does. With entry p at position
    // p, the two numbers are therefore equal while the entry waits.
    QCOMPARE(f.series.tir(), entry);
    QCOMPARE(f.series.numero_attendu(), code);
    // Asked of the entry number alone, without a series, so the kind of question cannot depend on
    // what has been played.
    QCOMPARE(QuizSeries::questionFor(entry), question);
}

void TestQuizRules::answers_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("judged"); // as the box shows it afterwards
    QTest::addColumn<bool>("right");

    const struct
    {
        const char *row;
        int entry;
        const char *typed;
        // What the box must read once judged. A single character is completed and a to z become
        // capitals: "1" turns into "01" and "a" into "0A", while "2a" has two characters already
        // and becomes just "2A".
        const char *judged;
        bool right;
    } rows[] = {
        { "1 for the Ain", 1, "1", "01", true },
        { "01 for the Ain", 1, "01", "01", true },
        { "9 for the Ariège", 9, "9", "09", true },
        { "2a for Corse-du-Sud", 20, "2a", "2A", true },
        { "20 for Corse-du-Sud", 20, "20", "20", false },
        { "2b for Haute-Corse", 96, "2b", "2B", true },
        { "971 for Guadeloupe", 97, "971", "971", true },
        { "975 for Mayotte", 102, "975", "975", false },
        { "976 for Mayotte", 102, "976", "976", true },
        // Only a single character gets the leading "0"; blanks are characters.
        { "blank before 1", 1, " 1", " 1", false },
        { "blank after 1", 1, "1 ", "1 ", false },
        { "001", 1, "001", "001", false },
        { "a", 1, "a", "0A", false },
        // Only a..z are upper-cased.
        { "é", 1, "é", "0é", false },
        // One character outside the basic plane, in two UTF-16 units.
        { "mathematical one", 1, "\U0001D7CF", "0\U0001D7CF", false },
    };
    // The literals hold accents and a character beyond the basic plane, so they are decoded as
    // UTF-8 here. That last one becomes two UTF-16 units in the QString, yet must still be taken
    // as one character and get its "0".
    for (const auto &r : rows)
        QTest::newRow(r.row) << r.entry << QString::fromUtf8(r.typed) << QString::fromUtf8(r.judged)
                             << r.right;
}

void TestQuizRules::answers()
{
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(QString, judged);
    QFETCH(bool, right);

    Fixture f;
    QCOMPARE(f.showEntry(entry), entry);
    const QuizSeries::Verdict verdict = judge(f.series, typed);
    QCOMPARE(verdict, right ? QuizSeries::Verdict::Right : QuizSeries::Verdict::Wrong);
    QCOMPARE(f.series.shown().box, judged);
    QCOMPARE(f.series.shown().verdict, verdict);
    // The passes made by showEntry() add to neither count, so exactly one of the two is 1 here,
    // even for entry 102, which is reached after 101 passes.
    QCOMPARE(f.series.nb_reussites_quiz(), right ? 1 : 0);
    QCOMPARE(f.series.nb_erreurs_quiz(), right ? 0 : 1);
    // A wrong answer advances the position just as a right one does: judging entry 96 leaves it at
    // 97 in either case, and judging entry 102 leaves it at 103, past the last one.
    QCOMPARE(f.series.tir(), entry + 1);
}

void TestQuizRules::counts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("tries");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("started");

    // A script of the player's moves: start, draw, pass, answer (shows the
    // expected code), reset, leave ("R&etour") and judge:TEXT. Entry p stands
    // at position p, so "judge:02" is right at position 2.
    const struct
    {
        const char *row;
        const char *script;
        // Series begun, not answers given. It goes up at the first judgement or pass of a series
        // and then stays: one start followed by two answers and a pass still makes 1.
        int tries;
        int right;
        int wrong;
        // The position after the script. In "start draw judge:01 draw judge:9 reset" two judged
        // entries bring it to 3 and the reset leaves it there; the next start is what sets it back
        // to 1.
        int position;
        // A return clears this even when an entry stays on display, so it does not tell whether a
        // judgement is possible: in the last row the answer is still accepted and counted with the
        // flag at false.
        bool started;
    } rows[] = {
        { "a start alone begins no series", "start", 0, 0, 0, 1, true },
        { "a draw keeps the position", "start draw", 0, 0, 0, 1, true },
        { "the first judged entry begins the series", "start draw judge:01", 1, 1, 0, 2, true },
        { "the first passed entry begins the series", "start draw pass", 1, 0, 0, 2, true },
        { "a series is counted once", "start draw judge:01 draw judge:02 draw pass", 1, 2, 0, 4,
          true },
        { "a pass is neither right nor wrong", "start draw judge:01 draw pass draw judge:3", 1, 2,
          0, 4, true },
        { "wrong answers", "start draw judge:2 answer draw judge:2a", 1, 0, 2, 3, true },
        { "an empty answer judges nothing", "start draw judge:", 0, 0, 0, 1, true },
        { "a reset keeps every count and the position", "start draw judge:01 draw judge:9 reset", 1,
          1, 1, 3, false },
        { "the next start counts the series' answers from 0",
          "start draw judge:01 draw judge:9 reset start", 1, 0, 0, 1, true },
        { "every series begun counts", "start draw pass reset start draw judge:01", 2, 1, 0, 2,
          true },
        { "a series reset before its first judgement is not counted", "start reset start draw pass",
          1, 0, 0, 2, true },
        // "R&etour" with an entry on display leaves it there, still to be
        // judged, while the start button begins a new series next.
        { "an entry left on display by a return can be judged", "start draw leave judge:01", 1, 1,
          0, 2, false },
    };
    for (const auto &r : rows)
        QTest::newRow(r.row) << QString::fromUtf8(r.script) << r.tries << r.right << r.wrong
                             << r.position << r.started;
}

void TestQuizRules::counts()
{
    QFETCH(QString, script);
    QFETCH(int, tries);
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(int, position);
    QFETCH(bool, started);

    Fixture f;
    // Blanks are not skipped here, so two in a row would make an empty move and fail the row. The
    // text after "judge:" may be empty, though: "judge:" is six characters, and slicing them off
    // leaves an empty answer.
    for (const QString &move : script.split(u' ')) {
        if (move == QLatin1String("start"))
            f.series.start();
        else if (move == QLatin1String("draw"))
            f.series.draw();
        else if (move == QLatin1String("pass"))
            f.series.pass();
        else if (move == QLatin1String("answer"))
            f.series.showAnswer();
        else if (move == QLatin1String("reset"))
            f.series.reset();
        else if (move == QLatin1String("leave"))
            f.series.leave();
        else if (move.startsWith(QLatin1String("judge:")))
            judge(f.series, move.sliced(6));
        else
            QFAIL(qPrintable(QStringLiteral("unknown move ") + move));
    }
    QCOMPARE(f.series.nb_essais_quiz(), tries);
    QCOMPARE(f.series.nb_reussites_quiz(), right);
    QCOMPARE(f.series.nb_erreurs_quiz(), wrong);
    QCOMPARE(f.series.tir(), position);
    QCOMPARE(f.series.isStarted(), started);
}

// With a real generator: 102 draws show 102 different entries, the 103rd
// shows none and the position stays at 103.
void TestQuizRules::aSeriesShowsEveryEntryOnceThenEnds()
{
    // The seed function returns the same number at each call. The checks below do not rely on a
    // particular order, just on each entry turning up once.
    SeededRandom random([] { return std::uint64_t(4102); });
    QuizSeries series(random);
    series.start();
    std::vector<int> shown;
    for (int position = 1; position <= 102; ++position) {
        // Checked before each draw, the 102nd included: the series may not call itself finished
        // while an entry is still to come.
        QVERIFY(!series.isFinished());
        series.draw();
        // Read before the next draw, which replaces the entry on display.
        shown.push_back(series.shown().entry);
        series.pass();
    }
    // It is the last pass that finishes the series, not the draw after it. That extra draw changes
    // the name line to its end mark, while the position and the expected code stay as they were.
    QCOMPARE(series.tir(), 103);
    QVERIFY(series.isFinished());
    const QString lastCode = series.numero_attendu();
    series.draw();
    QCOMPARE(series.shown().name, QuizSeries::Shown::Name::End);
    QCOMPARE(series.tir(), 103);
    QCOMPARE(series.numero_attendu(), lastCode);

    // Once sorted, 102 values that equal 1 to 102 one by one leave no room for a gap or a repeat.
    // Were 5 shown twice, the second would stand where 6 is expected.
    std::sort(shown.begin(), shown.end());
    for (int entry = 1; entry <= 102; ++entry)
        QCOMPARE(shown[std::size_t(entry - 1)], entry);
}

void TestQuizRules::everyStartTakesAFreshSeed()
{
    Fixture f;
    // The start itself asks for the seed, before anything is drawn.
    f.series.start();
    QCOMPARE(f.random.reseeds, 1);
    f.series.reset();
    f.series.start();
    QCOMPARE(f.random.reseeds, 2);
    // Neither drawing, judging, showing the answer nor passing asks for one.
    f.series.draw();
    judge(f.series, QStringLiteral("01"));
    f.series.draw();
    judge(f.series, QStringLiteral("ZZ"));
    // Needed before the next draw, not just as one more move to try: after a wrong answer the
    // series does not allow a draw until the expected code has been shown.
    f.series.showAnswer();
    f.series.draw();
    f.series.pass();
    QCOMPARE(f.random.reseeds, 2);
}

// The states of a series, with the buttons the player may use in each; the
// start button, which also resets, always may. The script's steps are the
// player's: "right" and "wrong" judge an answer, "empty" an empty box,
// "answer" shows the expected one, "next" draws and passes; "next*101"
// repeats a step.
void TestQuizRules::movesFollowTheStates_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("draw");
    QTest::addColumn<bool>("judge");
    QTest::addColumn<bool>("showAnswer");
    QTest::addColumn<bool>("pass");
    QTest::addColumn<bool>("leave");

    // clang-format off
    QTest::newRow("idle")                              << ""                             << false << false << false << false << true;
    QTest::newRow("ready to draw")                     << "start"                        << true  << false << false << false << true;
    QTest::newRow("entry on display")                  << "start draw"                   << false << true  << false << true  << true;
    // An empty answer leaves the same moves open as the row before it, so the player can still
    // type or pass.
    QTest::newRow("empty answer judges nothing")       << "start draw empty"             << false << true  << false << true  << true;
    QTest::newRow("ready to draw, after a right one")  << "start draw right"             << true  << false << false << false << false;
    // The single state here with showAnswer open, and nothing else is: a wrong answer has to be
    // followed by its correction.
    QTest::newRow("wrong answer")                      << "start draw wrong"             << false << false << true  << false << false;
    QTest::newRow("ready to draw, answer shown")       << "start draw wrong answer"      << true  << false << false << false << false;
    QTest::newRow("ready to draw, after a pass")       << "start draw pass"              << true  << false << false << false << false;
    // Differs from the first entry on display in the last column alone. The pass inside "next" has
    // begun the series, and once it is begun leaving is closed until a reset.
    QTest::newRow("entry on display, further on")      << "start next draw"              << false << true  << false << true  << false;
    QTest::newRow("last entry on display")             << "start next*101 draw"          << false << true  << false << true  << false;
    // All five are closed at the end, leaving included.
    QTest::newRow("finished")                          << "start next*102 draw"          << false << false << false << false << false;
    QTest::newRow("idle, after a reset")               << "start draw wrong reset"       << false << false << false << false << true;
    QTest::newRow("left before the first judgement")   << "start draw leave"             << false << true  << false << true  << true;
    // A start after a return drops the entry that was waiting: judging and passing close, and
    // drawing opens.
    QTest::newRow("started again after leaving")       << "start draw leave start"       << true  << false << false << false << true;
    // clang-format on
}

void TestQuizRules::movesFollowTheStates()
{
    QFETCH(QString, script);
    QFETCH(bool, draw);
    // This local hides the helper judge() for the rest of the method, so answers have to go
    // through play() here.
    QFETCH(bool, judge);
    QFETCH(bool, showAnswer);
    QFETCH(bool, pass);
    QFETCH(bool, leave);

    Fixture f;
    QuizSeries &series = f.series;
    play(series, script);
    QCOMPARE(series.canDraw(), draw);
    QCOMPARE(series.canJudge(), judge);
    QCOMPARE(series.canShowAnswer(), showAnswer);
    QCOMPARE(series.canPass(), pass);
    QCOMPARE(series.canLeave(), leave);
}

// A move the rules do not allow now is refused and changes nothing. The
// sanitizer build stops at it instead, on its assertion: this is a players'
// build's test.
void TestQuizRules::movesNotAllowedAreRefused_data()
{
    QTest::addColumn<QString>("script"); // to the state
    QTest::addColumn<QString>("move"); // refused there

    QTest::newRow("draw before any start") << ""
                                           << "draw";
    QTest::newRow("draw while an entry waits") << "start draw"
                                               << "draw";
    QTest::newRow("judge before a draw") << "start"
                                         << "right";
    // The end differs from the other refusals: a draw has been made, but it brought no entry, so
    // there is nothing to judge.
    QTest::newRow("judge after the end") << "start next*102 draw"
                                         << "wrong";
    QTest::newRow("judge again") << "start draw wrong"
                                 << "right";
    QTest::newRow("pass before a draw") << "start"
                                        << "pass";
    QTest::newRow("answer after a right one") << "start draw right"
                                              << "answer";
    QTest::newRow("leave once begun") << "start draw pass"
                                      << "leave";
}

void TestQuizRules::movesNotAllowedAreRefused()
{
#if !defined(QT_NO_DEBUG) || defined(QT_FORCE_ASSERTS)
    // With assertions compiled in, the refused move would abort the whole program and the
    // remaining tests with it, so each row is skipped before it gets that far.
    QSKIP("assertions are on: a move not allowed stops the program here");
#endif
    QFETCH(QString, script);
    QFETCH(QString, move);

    Fixture f;
    QuizSeries &series = f.series;
    play(series, script);
    // Captures the series by reference, so each call reads the values of that moment. Putting them
    // in a list of strings allows one comparison to cover counts, position and permitted moves
    // together, and a failure names the first index that differs.
    const auto state = [&series] {
        return QStringList { QString::number(series.tir()),
                             series.numero_attendu(),
                             QString::number(series.nb_essais_quiz()),
                             QString::number(series.nb_reussites_quiz()),
                             QString::number(series.nb_erreurs_quiz()),
                             QString::number(series.isStarted()),
                             QString::number(series.canDraw()),
                             QString::number(series.canJudge()),
                             QString::number(series.canShowAnswer()),
                             QString::number(series.canPass()),
                             QString::number(series.canLeave()) };
    };
    const QStringList before = state();
    // Held as a copy, because the comparison at the end needs the display as it stood before the
    // move.
    const QuizSeries::Shown shownBefore = series.shown();
    // A refused draw or pass must also say so by returning false, and a refused judgement by
    // NotJudged. The moves left to play(), "answer" and "leave", are tested just for leaving the
    // state and the display alone.
    if (move == QLatin1String("draw"))
        QVERIFY(!series.draw());
    else if (move == QLatin1String("pass"))
        QVERIFY(!series.pass());
    else if (move == QLatin1String("right") || move == QLatin1String("wrong"))
        QCOMPARE(
            judge(series,
                  move == QLatin1String("right") ? series.numero_attendu() : QStringLiteral("ZZ")),
            QuizSeries::Verdict::NotJudged);
    else
        play(series, move);
    QCOMPARE(state(), before);
    QVERIFY(series.shown() == shownBefore);
}

// What the window shows after each move, held by the series: the name line,
// the box's text, colour and typing, the position and where the keys go.
void TestQuizRules::shownFollowsTheMoves_data()
{
    using Name = QuizSeries::Shown::Name;
    using Focus = QuizSeries::Shown::Focus;
    using enum QuizSeries::Verdict;
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("question");
    // The enumerations travel as int, here and in the verdict and focus columns, so they need no
    // metatype declaration; the price is that a failing row prints a number instead of a name.
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("drawnAt");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<bool>("answerShown");
    QTest::addColumn<bool>("countsShown");
    QTest::addColumn<int>("focus");

    const struct
    {
        const char *row;
        const char *script;
        // Set by the first draw and cleared by a reset. A return keeps it, and so does a start
        // that follows one, even though the name line no longer shows an entry by then.
        bool question;
        Name name;
        // Stays at the last entry drawn after a reset, whereas drawnAt goes back to 0; that is why
        // the reset rows read 1, 0.
        int entry;
        int drawnAt;
        // Opening writes "?" and a start leaves the box as it is, so "?" lasts until the draw. A
        // pass does not complete the text as a judgement does: a typed "5" stays "5", not "05".
        const char *box;
        // Closed by a judgement or a pass and opened again by the next draw. A reset does not
        // touch it, so the reset rows have both values, depending on what came before.
        bool open;
        // Showing the answer puts the expected code in the box but keeps the verdict: "01" is
        // displayed with Wrong, since it is not what the player gave.
        QuizSeries::Verdict verdict;
        // Outlives a reset, and a return and an opening after it; the next draw clears it, as in
        // "the next entry".
        bool answerShown;
        // False from a reset until the next start. Leaving and opening again in between does not
        // bring the counts back.
        bool countsShown;
        // Follows what the player can do next: the box after a draw, the draw button after a right
        // answer or a pass, the answer button after a wrong one. Stay stands where the move leads
        // to no new place, as after a reset.
        Focus focus;
    } rows[] = {
        { "made", "", false, Name::Blank, 0, 0, "", true, NotJudged, false, true, Focus::Stay },
        { "opened", "open", false, Name::Unknown, 0, 0, "?", true, NotJudged, false, true,
          Focus::Start },
        { "started", "open start", false, Name::Unknown, 0, 0, "?", true, NotJudged, false, true,
          Focus::Draw },
        { "drawn", "open start draw", true, Name::Entry, 1, 1, "", true, NotJudged, false, true,
          Focus::Box },
        { "typed", "start draw type:5", true, Name::Entry, 1, 1, "5", true, NotJudged, false, true,
          Focus::Box },
        { "an empty box judges nothing", "start draw empty", true, Name::Entry, 1, 1, "", true,
          NotJudged, false, true, Focus::Box },
        { "right, as judged", "start draw type:1 judge", true, Name::Entry, 1, 1, "01", false,
          Right, false, true, Focus::Draw },
        { "wrong, as judged", "start draw type:z judge", true, Name::Entry, 1, 1, "0Z", false,
          Wrong, false, true, Focus::ShowAnswer },
        { "the answer shown", "start draw wrong answer", true, Name::Entry, 1, 1, "01", false,
          Wrong, true, true, Focus::Draw },
        { "a pass keeps what was typed", "start draw type:5 pass", true, Name::Entry, 1, 1, "5",
          false, NotJudged, false, true, Focus::Draw },
        { "the next entry", "start draw wrong answer draw", true, Name::Entry, 2, 2, "", true,
          NotJudged, false, true, Focus::Box },
        // A reset empties the box and clears its verdict, not its text's
        // colour nor whether it takes typing.
        { "reset after the answer", "start draw wrong answer reset", false, Name::Unknown, 1, 0, "",
          false, NotJudged, true, false, Focus::Stay },
        { "reset with an entry waiting", "start draw reset", false, Name::Unknown, 1, 0, "", true,
          NotJudged, false, false, Focus::Stay },
        { "opened again after a reset", "start draw wrong answer reset leave open", false,
          Name::Unknown, 1, 0, "?", false, NotJudged, true, false, Focus::Start },
        { "started after a reset", "start draw wrong reset start", false, Name::Unknown, 1, 0, "",
          false, NotJudged, false, true, Focus::Draw },
        { "left with an entry waiting", "start draw leave", true, Name::Entry, 1, 1, "", true,
          NotJudged, false, true, Focus::Stay },
        { "opened again with an entry waiting", "start draw leave open start", true, Name::Unknown,
          1, 1, "?", true, NotJudged, false, true, Focus::Draw },
        { "finished", "start next*102 draw", true, Name::End, 102, 102, "", false, NotJudged, false,
          true, Focus::Stay },
    };
    for (const auto &r : rows)
        QTest::newRow(r.row) << QString::fromUtf8(r.script) << r.question << int(r.name) << r.entry
                             << r.drawnAt << QString::fromUtf8(r.box) << r.open << int(r.verdict)
                             << r.answerShown << r.countsShown << int(r.focus);
}

void TestQuizRules::shownFollowsTheMoves()
{
    QFETCH(QString, script);
    QFETCH(bool, question);
    QFETCH(int, name);
    QFETCH(int, entry);
    QFETCH(int, drawnAt);
    QFETCH(QString, box);
    QFETCH(bool, open);
    QFETCH(int, verdict);
    QFETCH(bool, answerShown);
    QFETCH(bool, countsShown);
    QFETCH(int, focus);

    Fixture f;
    play(f.series, script);
    // Taken once the script has run, so all the checks below read the final display and none of
    // the steps on the way.
    const QuizSeries::Shown &shown = f.series.shown();
    QCOMPARE(shown.questionShown, question);
    QCOMPARE(int(shown.name), name);
    QCOMPARE(shown.entry, entry);
    QCOMPARE(shown.drawnAt, drawnAt);
    QCOMPARE(shown.box, box);
    QCOMPARE(shown.boxOpen, open);
    QCOMPARE(int(shown.verdict), verdict);
    QCOMPARE(shown.answerShown, answerShown);
    QCOMPARE(shown.countsShown, countsShown);
    QCOMPARE(int(shown.focus), focus);
}

// The box is written by a move, and counted, or typed, and not counted: a
// window writes it only when a move did.
void TestQuizRules::boxWrittenByMovesOnly()
{
    Fixture f;
    QuizSeries &series = f.series;
    series.start();
    series.draw();
    // The draw has itself written the box, so the counter is read after it and the checks below
    // compare with this value instead of a fixed number.
    const int drawn = series.shown().boxWrites;
    series.type(QStringLiteral("5"));
    // Typing an empty text clears the box, so that the next draw finds it empty already and must
    // still count its write.
    series.type(QString());
    QCOMPARE(series.shown().boxWrites, drawn);
    series.pass();
    // A pass closes the box without rewriting it, so whatever was typed stays and the counter does
    // not move.
    QCOMPARE(series.shown().boxWrites, drawn);
    // A draw writes the box even where it already reads empty.
    series.draw();
    QCOMPARE(series.shown().boxWrites, drawn + 1);
    series.type(QStringLiteral("1"));
    series.judge();
    // The judgement turns "1" into "01", one write more than the draw before it. Position 2
    // expects "02", so this is a wrong answer, and the write counts all the same.
    QCOMPARE(series.shown().boxWrites, drawn + 2);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output included after
// it is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestQuizRules)
#include "tst_quizrules.moc"
