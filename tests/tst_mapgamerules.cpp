// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The map games' rules on their own, with draws known in advance: positions,
// tries, successes and errors after scripted play, judgements and captions.
#include "data/regions.h"
#include "game/mapgame.h"
#include "game/results.h"
#include "rulesupport.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <vector>

Q_DECLARE_METATYPE(PlaySets::Choice)

namespace {

// Plays a script of steps separated by blanks: "C2" chooses game 2, "S"
// starts, "R" answers right, "W" clicks the first other point still to
// judge, "P" skips, "V" reveals, "L" holds the board for the
// numbers game's list, "G" lets it go on as F2 hiding the list does; "R*95"
// repeats a step.
MapGame::Outcome play(MapGame &game, const QString &script)
{
    MapGame::Outcome last;
    const QStringList steps = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        const qsizetype star = step.indexOf(QLatin1Char('*'));
        const int times = star < 0 ? 1 : step.mid(star + 1).toInt();
        for (int n = 0; n < times; ++n) {
            switch (step.at(0).toLatin1()) {
            case 'C':
                game.choose(step.mid(1).toInt());
                break;
            case 'S':
                game.start();
                break;
            case 'R':
                last = game.answer(game.asked());
                break;
            case 'W': {
                const std::vector<int> &set = game.departments();
                const auto other = std::find_if(set.begin(), set.end(), [&](int d) {
                    return d != game.asked() && game.judgement(d) == MapGame::Judgement::Unjudged;
                });
                if (other == set.end())
                    qFatal("no other point left to judge");
                last = game.answer(*other);
                break;
            }
            case 'P':
                last = game.skip();
                break;
            case 'V':
                last = game.reveal();
                break;
            case 'L':
                game.holdForList();
                break;
            case 'G':
                game.resumeFromList();
                break;
            default:
                qFatal("unknown step %s", qPrintable(step));
            }
        }
    }
    return last;
}

QString kindName(MapGame::Outcome::Kind kind)
{
    switch (kind) {
    case MapGame::Outcome::Kind::Nothing:
        return QStringLiteral("nothing");
    case MapGame::Outcome::Kind::Found:
        return QStringLiteral("found");
    case MapGame::Outcome::Kind::Missed:
        return QStringLiteral("missed");
    case MapGame::Outcome::Kind::Shown:
        return QStringLiteral("shown");
    case MapGame::Outcome::Kind::Skipped:
        return QStringLiteral("skipped");
    case MapGame::Outcome::Kind::Refused:
        return QStringLiteral("refused");
    }
    return {};
}

} // namespace

class TestMapGameRules : public QObject
{
    Q_OBJECT

private slots:
    void draws();
    void scriptedPlay_data();
    void scriptedPlay();
    void countsAreKeptPerGame();
    void judgedPointsChangeNothing();
    void captionsShown_data();
    void captionsShown();
    void movesFollowTheStates_data();
    void movesFollowTheStates();
    void aSetOfDepartmentsIsPlayedToItsEnd_data();
    void aSetOfDepartmentsIsPlayedToItsEnd();
    void theDefaultGameAsksEveryDepartment();
    void movesNotAllowedAreRefused_data();
    void movesNotAllowedAreRefused();
    void aStartDealsTheSetChosen_data();
    void aStartDealsTheSetChosen();
    void theShortRoundIsDrawnAfreshAtEachStart();
    void aSkipOfTheOnlyQuestionCountsATry();
    void aPointOutsideTheSetChangesNothing();
    void theListsHoldGoneTheGameGoesOnWhereItWas();
    void resultsAndReplaySet_data();
    void resultsAndReplaySet();
};

void TestMapGameRules::draws()
{
    ScriptedRandom inOrder;
    MapGame game(inOrder);
    game.choose(MapGame::DepartmentsGame);
    QCOMPARE(game.tirage(1), 0); // nothing drawn yet
    QCOMPARE(game.start(), MapGame::Start::First);
    QCOMPARE(game.tirage(1), 1);
    QCOMPARE(game.tirage(57), 57);
    QCOMPARE(game.tirage(96), 96);
    QCOMPARE(game.start(), MapGame::Start::Again);
    QCOMPARE(inOrder.reseeds, 2); // a fresh seed at every start

    ScriptedRandom reversed(ScriptedRandom::Order::Reversed);
    MapGame other(reversed);
    other.choose(MapGame::PrefecturesGame);
    other.start();
    QCOMPARE(other.rang(), 1);
    QCOMPARE(other.asked(), 96);
    QCOMPARE(other.tirage(2), 95);
    QCOMPARE(other.tirage(96), 1);
}

void TestMapGameRules::scriptedPlay_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("tries");
    QTest::addColumn<int>("successes");
    QTest::addColumn<int>("errors");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("kind"); // of the last answer, skip or reveal
    QTest::addColumn<int>("department");
    QTest::addColumn<bool>("countedTry");
    QTest::addColumn<bool>("over");

    // clang-format off
    QTest::newRow("all right") << "C1 S R*96"
        << 96 << 1 << 96 << 0 << true << "found" << 96 << false << true;
    QTest::newRow("right at position 1") << "C1 S R"
        << 2 << 1 << 1 << 0 << true << "found" << 1 << true << false;
    QTest::newRow("wrong at position 1") << "C1 S W"
        << 2 << 1 << 0 << 1 << true << "missed" << 1 << true << false;
    QTest::newRow("skip at position 1") << "C1 S P"
        << 2 << 1 << 0 << 0 << true << "skipped" << 0 << true << false;
    QTest::newRow("reveal at position 1 counts no try") << "C1 S V"
        << 2 << 0 << 0 << 1 << true << "shown" << 1 << false << false;
    QTest::newRow("wrong at 96 after right answers") << "C1 S R*94 P W"
        << 96 << 1 << 94 << 1 << true << "missed" << 96 << false << true;
    QTest::newRow("wrong at 96 after a skip at 1") << "C1 S P*95 W"
        << 96 << 1 << 0 << 1 << true << "missed" << 96 << false << true;
    QTest::newRow("skip at 96") << "C1 S P*96"
        << 96 << 1 << 0 << 0 << true << "skipped" << 0 << false << true;
    QTest::newRow("reveal at 96 after skips") << "C1 S V P*94 V"
        << 96 << 0 << 0 << 2 << true << "shown" << 96 << false << true;
    QTest::newRow("right at 96 after misses") << "C1 S W*95 R"
        << 96 << 1 << 1 << 95 << true << "found" << 96 << false << true;
    QTest::newRow("restart keeps tries, clears the rest") << "C1 S R*5 W S"
        << 1 << 1 << 0 << 0 << true << "missed" << 6 << false << false;
    QTest::newRow("second game counts a second try") << "C1 S R S W"
        << 2 << 2 << 0 << 1 << true << "missed" << 1 << true << false;
    QTest::newRow("restart in the numbers game") << "C3 S R W S"
        << 1 << 1 << 0 << 0 << true << "missed" << 2 << false << false;
    QTest::newRow("game chosen after the end keeps position and counts") << "C2 S R*94 P W C2"
        << 96 << 1 << 94 << 1 << false << "missed" << 96 << false << true;
    QTest::newRow("then its start is a first start") << "C2 S R*94 P W C2 S"
        << 1 << 1 << 0 << 0 << true << "missed" << 96 << false << true;
    QTest::newRow("game chosen before any answer waits for its start") << "C2 S C2"
        << 1 << 0 << 0 << 0 << false << "nothing" << 0 << false << false;
    // clang-format on
}

void TestMapGameRules::scriptedPlay()
{
    QFETCH(QString, script);
    QFETCH(int, rang);
    QFETCH(int, tries);
    QFETCH(int, successes);
    QFETCH(int, errors);
    QFETCH(bool, started);
    QFETCH(QString, kind);
    QFETCH(int, department);
    QFETCH(bool, countedTry);
    QFETCH(bool, over);

    ScriptedRandom inOrder;
    MapGame game(inOrder);
    const MapGame::Outcome last = play(game, script);
    const int g = game.jeu();
    QCOMPARE(game.rang(), rang);
    QCOMPARE(game.nb_essais(g), tries);
    QCOMPARE(game.nb_reussites(g), successes);
    QCOMPARE(game.nb_erreurs(g), errors);
    QCOMPARE(game.isStarted(), started);
    QCOMPARE(kindName(last.kind), kind);
    QCOMPARE(last.department, department);
    QCOMPARE(last.countedTry, countedTry);
    QCOMPARE(last.over, over);
}

// A game can be left before its first answer or once it is over; the counts
// of the game left stay as they were.
void TestMapGameRules::countsAreKeptPerGame()
{
    ScriptedRandom inOrder;
    MapGame game(inOrder);
    play(game, QStringLiteral("C1 S R*94 P W C3 S P W W P*93"));
    QCOMPARE(game.nb_essais(1), 1);
    QCOMPARE(game.nb_reussites(1), 94);
    QCOMPARE(game.nb_erreurs(1), 1);
    QCOMPARE(game.nb_essais(3), 1);
    QCOMPARE(game.nb_reussites(3), 0);
    QCOMPARE(game.nb_erreurs(3), 2);
    QCOMPARE(game.nb_essais(2), 0);

    // Chosen and started, then left before any answer: nothing counted.
    play(game, QStringLiteral("C2 S C1"));
    QCOMPARE(game.nb_essais(2), 0);
    QCOMPARE(game.nb_erreurs(2), 0);

    // Back to the first game: its counts are as it left them until its start.
    QCOMPARE(game.nb_reussites(1), 94);
    QCOMPARE(game.nb_erreurs(1), 1);
    game.start();
    QCOMPARE(game.nb_reussites(1), 0);
    QCOMPARE(game.nb_erreurs(1), 0);
    QCOMPARE(game.nb_essais(1), 1);
    QCOMPARE(game.nb_erreurs(3), 2);
}

void TestMapGameRules::judgedPointsChangeNothing()
{
    ScriptedRandom inOrder;
    MapGame game(inOrder);
    play(game, QStringLiteral("C1 S R W")); // 1 found, 2 missed, 3 asked
    QCOMPARE(game.judgement(1), MapGame::Judgement::Found);
    QCOMPARE(game.judgement(2), MapGame::Judgement::Missed);
    QCOMPARE(game.judgement(3), MapGame::Judgement::Unjudged);
    QCOMPARE(game.judgement(4), MapGame::Judgement::Unjudged);

    for (int judged : { 1, 2 }) {
        const MapGame::Outcome outcome = game.answer(judged);
        QCOMPARE(outcome.kind, MapGame::Outcome::Kind::Nothing);
        QCOMPARE(game.rang(), 3);
        QCOMPARE(game.nb_reussites(1), 1);
        QCOMPARE(game.nb_erreurs(1), 1);
    }
    // A miss is charged to the department asked, not to the point clicked.
    game.answer(50);
    QCOMPARE(game.judgement(3), MapGame::Judgement::Missed);
    QCOMPARE(game.judgement(50), MapGame::Judgement::Unjudged);

    // A restart judges every point afresh.
    game.start();
    for (int department : { 1, 2, 3 })
        QCOMPARE(game.judgement(department), MapGame::Judgement::Unjudged);
}

void TestMapGameRules::captionsShown_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("allShownAtStart");
    QTest::addColumn<bool>("missedShown");
    QTest::addColumn<bool>("othersShown");

    QTest::newRow("departments") << int(MapGame::DepartmentsGame) << false << true << false;
    QTest::newRow("prefectures") << int(MapGame::PrefecturesGame) << false << true << false;
    QTest::newRow("numbers") << int(MapGame::NumbersGame) << true << true << true;
}

void TestMapGameRules::captionsShown()
{
    QFETCH(int, game);
    QFETCH(bool, allShownAtStart);
    QFETCH(bool, missedShown);
    QFETCH(bool, othersShown);

    ScriptedRandom reversed(ScriptedRandom::Order::Reversed);
    MapGame rules(reversed);
    rules.choose(game);
    rules.start();
    QCOMPARE(rules.montre(1), allShownAtStart);
    QCOMPARE(rules.montre(96), allShownAtStart);
    rules.answer(1); // 96 is asked: a miss by a click
    QCOMPARE(rules.montre(96), missedShown);
    QCOMPARE(rules.montre(1), othersShown);
    // The next start hides again what the misses showed.
    rules.start();
    QCOMPARE(rules.montre(96), allShownAtStart);
    rules.reveal(); // 96, then 95: misses by reveals
    rules.reveal();
    QCOMPARE(rules.montre(96), missedShown);
    QCOMPARE(rules.montre(95), missedShown);
    QCOMPARE(rules.montre(1), othersShown);
    QCOMPARE(rules.montre(94), allShownAtStart);
}

// The states a map game passes through, with what the player may do in each:
// click a point, skip, reveal, choose another game. A start is always allowed.
void TestMapGameRules::movesFollowTheStates_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("skip");
    QTest::addColumn<bool>("reveal");
    QTest::addColumn<bool>("choose");

    // clang-format off
    QTest::newRow("before any game")                  << ""              << false << false << false << true;
    QTest::newRow("ready")                            << "C1"            << false << false << false << true;
    QTest::newRow("ready, chosen in a started game")  << "C1 S C2"       << false << false << false << true;
    QTest::newRow("started")                          << "C1 S"          << true  << true  << true  << true;
    QTest::newRow("answering, after a right click")   << "C1 S R"        << true  << true  << false << false;
    QTest::newRow("answering, after a wrong click")   << "C2 S W"        << true  << true  << false << false;
    QTest::newRow("answering, after a skip")          << "C3 S P"        << true  << true  << false << false;
    QTest::newRow("answering, further on")            << "C1 S R W P R"  << true  << true  << false << false;
    QTest::newRow("revealing")                        << "C1 S V"        << false << true  << true  << false;
    QTest::newRow("revealing, after a skip")          << "C1 S V P"      << false << true  << true  << false;
    QTest::newRow("over by a right click")            << "C1 S R*96"     << false << false << false << true;
    QTest::newRow("over by a wrong click")            << "C1 S P*95 W"   << false << false << false << true;
    QTest::newRow("over by a skip")                   << "C1 S P*96"     << false << false << false << true;
    QTest::newRow("over by a skip, revealing")        << "C1 S V P*95"   << false << false << false << true;
    QTest::newRow("over by a reveal")                 << "C1 S V*96"     << false << false << false << true;
    QTest::newRow("restarted after the end")          << "C1 S R*96 S"   << true  << true  << true  << true;
    QTest::newRow("restarted while answering")        << "C2 S R S"      << true  << true  << true  << true;
    QTest::newRow("list, from started")               << "C3 S L"        << false << false << false << true;
    QTest::newRow("list, while answering")            << "C3 S R L"      << false << false << false << false;
    QTest::newRow("restarted from the list")          << "C3 S R L S"    << true  << true  << true  << true;
    QTest::newRow("list gone by F2, from started")    << "C3 S L G"      << true  << true  << true  << true;
    QTest::newRow("list gone by F2, while answering") << "C3 S R L G"    << true  << true  << false << false;
    QTest::newRow("list held twice, gone by F2")      << "C3 S R L L G"  << true  << true  << false << false;
    QTest::newRow("list gone by F2, revealing")       << "C3 S V L G"    << false << true  << true  << false;
    QTest::newRow("list gone by F2 before a start")   << "C3 L G"        << false << false << false << true;
    // clang-format on
}

void TestMapGameRules::movesFollowTheStates()
{
    QFETCH(QString, script);
    QFETCH(bool, answer);
    QFETCH(bool, skip);
    QFETCH(bool, reveal);
    QFETCH(bool, choose);

    ScriptedRandom inOrder;
    MapGame game(inOrder);
    play(game, script);
    QCOMPARE(game.moves().answer, answer);
    QCOMPARE(game.moves().skip, skip);
    QCOMPARE(game.moves().reveal, reveal);
    QCOMPARE(game.moves().choose, choose);
}

// A game over a set asks the set's departments, each once, and ends after the
// last one; each question keeps what became of it.
void TestMapGameRules::aSetOfDepartmentsIsPlayedToItsEnd_data()
{
    QTest::addColumn<QList<int>>("set");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<int>>("asked"); // by position
    // by position: F found, M missed, S shown, P skipped, - pending
    QTest::addColumn<QString>("results");
    QTest::addColumn<QList<int>>("clicked"); // by position, for a miss
    QTest::addColumn<bool>("over");
    QTest::addColumn<int>("successes");
    QTest::addColumn<int>("errors");

    // clang-format off
    QTest::newRow("three, one missed") << QList<int> { 13, 20, 75 } << false << "C1 S R W R"
        << QList<int> { 13, 20, 75 } << "FMF" << QList<int> { 0, 75, 0 } << true << 2 << 1;
    QTest::newRow("three, reversed draw") << QList<int> { 13, 20, 75 } << true << "C2 S V P V"
        << QList<int> { 75, 20, 13 } << "SPS" << QList<int> { 0, 0, 0 } << true << 0 << 2;
    QTest::newRow("under way") << QList<int> { 2, 4, 6, 8 } << false << "C3 S W"
        << QList<int> { 2, 4, 6, 8 } << "M---" << QList<int> { 4, 0, 0, 0 } << false << 0 << 1;
    QTest::newRow("one department") << QList<int> { 96 } << false << "C1 S R"
        << QList<int> { 96 } << "F" << QList<int> { 0 } << true << 1 << 0;
    QTest::newRow("one department, shown") << QList<int> { 29 } << false << "C1 S V"
        << QList<int> { 29 } << "S" << QList<int> { 0 } << true << 0 << 1;
    // clang-format on
}

void TestMapGameRules::aSetOfDepartmentsIsPlayedToItsEnd()
{
    QFETCH(QList<int>, set);
    QFETCH(bool, reversed);
    QFETCH(QString, script);
    QFETCH(QList<int>, asked);
    QFETCH(QString, results);
    QFETCH(QList<int>, clicked);
    QFETCH(bool, over);
    QFETCH(int, successes);
    QFETCH(int, errors);

    ScriptedRandom random(reversed ? ScriptedRandom::Order::Reversed
                                   : ScriptedRandom::Order::Forward);
    MapGame game(random, std::vector<int>(set.begin(), set.end()));
    QCOMPARE(game.size(), int(set.size()));
    const MapGame::Outcome last = play(game, script);
    QCOMPARE(last.over, over);
    QCOMPARE(game.moves() == (MapGame::Moves { false, false, false, true }), over);
    QCOMPARE(game.nb_reussites(game.jeu()), successes);
    QCOMPARE(game.nb_erreurs(game.jeu()), errors);
    const char letters[] = { '-', 'F', 'M', 'S', 'P' };
    for (int position = 1; position <= game.size(); ++position) {
        const MapGame::Question &q = game.question(position);
        QCOMPARE(q.department, asked.at(position - 1));
        QCOMPARE(letters[int(q.result)], results.at(position - 1).toLatin1());
        QCOMPARE(q.clicked, clicked.at(position - 1));
    }
    // A department the game does not ask is never judged.
    for (int department = 1; department <= 96; ++department)
        if (!set.contains(department))
            QCOMPARE(game.judgement(department), MapGame::Judgement::Unjudged);
}

void TestMapGameRules::theDefaultGameAsksEveryDepartment()
{
    ScriptedRandom reversed(ScriptedRandom::Order::Reversed);
    MapGame game(reversed);
    QCOMPARE(game.size(), 96);
    const MapGame::Outcome last = play(game, QStringLiteral("C1 S R*95"));
    QVERIFY(!last.over);
    QCOMPARE(game.rang(), 96);
    QCOMPARE(game.asked(), 1);
    QVERIFY(play(game, QStringLiteral("R")).over);
    QCOMPARE(game.nb_reussites(1), 96);
}

// A move the rules do not allow now is refused and changes nothing. The
// sanitizer build stops at it instead, on its assertion: this is a players'
// build's test.
void TestMapGameRules::movesNotAllowedAreRefused_data()
{
    QTest::addColumn<QString>("script"); // to the state
    QTest::addColumn<QString>("move"); // refused there

    QTest::newRow("answer before any start") << "C1"
                                             << "R";
    QTest::newRow("answer after the end") << "C1 S R*96"
                                          << "R";
    QTest::newRow("answer while revealing") << "C1 S V"
                                            << "R";
    QTest::newRow("skip after the end") << "C2 S P*96"
                                        << "P";
    QTest::newRow("reveal once answering") << "C1 S R"
                                           << "V";
    QTest::newRow("reveal before any start") << "C3"
                                             << "V";
    QTest::newRow("choice while answering") << "C1 S W"
                                            << "C2";
    QTest::newRow("choice while revealing") << "C1 S V"
                                            << "C3";
    QTest::newRow("list outside the numbers game") << "C1 S"
                                                   << "L";
    QTest::newRow("answer under the list") << "C3 S L"
                                           << "R";
    QTest::newRow("going on without the list's hold") << "C3 S R"
                                                      << "G";
    QTest::newRow("going on twice") << "C3 S R L G"
                                    << "G";
}

void TestMapGameRules::movesNotAllowedAreRefused()
{
#if !defined(QT_NO_DEBUG) || defined(QT_FORCE_ASSERTS)
    QSKIP("assertions are on: a move not allowed stops the program here");
#endif
    QFETCH(QString, script);
    QFETCH(QString, move);

    ScriptedRandom inOrder;
    MapGame game(inOrder);
    play(game, script);
    const auto state = [&game] {
        QList<int> s { game.jeu(),
                       game.rang(),
                       int(game.isStarted()),
                       int(game.moves().answer),
                       int(game.moves().skip),
                       int(game.moves().reveal),
                       int(game.moves().choose) };
        for (int g = 1; g <= 3; ++g)
            s << game.nb_essais(g) << game.nb_reussites(g) << game.nb_erreurs(g);
        for (int d = 1; d <= 96; ++d)
            s << int(game.judgement(d));
        return s;
    };
    const QList<int> before = state();
    const MapGame::Outcome lastBefore = game.lastOutcome();
    if (move == QLatin1String("L")) {
        QVERIFY(!game.holdForList());
    } else if (move == QLatin1String("G")) {
        QVERIFY(!game.resumeFromList());
    } else if (move.startsWith(QLatin1Char('C'))) {
        QVERIFY(!game.choose(move.mid(1).toInt()));
    } else {
        QCOMPARE(kindName(play(game, move).kind), QStringLiteral("refused"));
        QCOMPARE(game.lastOutcome().kind, lastBefore.kind);
    }
    QCOMPARE(state(), before);
}

// The choice made before a start is the set that start deals, and only from
// that start on.
void TestMapGameRules::aStartDealsTheSetChosen_data()
{
    QTest::addColumn<PlaySets::Choice>("choice");
    QTest::addColumn<QList<int>>("expected"); // ascending; empty: any 20

    QList<int> all;
    for (int d = 1; d <= 96; ++d)
        all << d;
    QTest::newRow("Toute la France") << PlaySets::whole() << all;
    QTest::newRow("20 au hasard") << PlaySets::shortRound() << QList<int> {};
    for (int r = 1; r <= Regions::count(); ++r) {
        const auto members = Regions::members(r);
        QTest::newRow(qPrintable(Regions::name(r).toString()))
            << PlaySets::region(r) << QList<int>(members.begin(), members.end());
    }
    QTest::newRow("a list given") << PlaySets::listed({ 56, 22, 75 }) << QList<int> { 22, 56, 75 };
}

void TestMapGameRules::aStartDealsTheSetChosen()
{
    QFETCH(PlaySets::Choice, choice);
    QFETCH(QList<int>, expected);

    ScriptedRandom inOrder;
    MapGame game(inOrder);
    game.choose(MapGame::DepartmentsGame);
    game.start();
    game.setChoice(choice);
    QCOMPARE(game.size(), 96); // the game under way keeps its own set
    game.answer(game.asked());
    game.start();
    QVERIFY(game.played() == choice);
    std::vector<int> set = game.departments();
    std::sort(set.begin(), set.end());
    if (expected.isEmpty()) {
        QCOMPARE(int(std::set<int>(set.begin(), set.end()).size()), PlaySets::ShortRoundSize);
        QVERIFY(set.front() >= 1 && set.back() <= 96);
    } else {
        QCOMPARE(QList<int>(set.begin(), set.end()), expected);
    }
    // Each department of the set once in the draw, no other one enabled.
    std::vector<int> drawn;
    for (int position = 1; position <= game.size(); ++position)
        drawn.push_back(game.tirage(position));
    std::sort(drawn.begin(), drawn.end());
    QVERIFY(drawn == set);
    for (int d = 1; d <= 96; ++d)
        QCOMPARE(game.asks(d), std::binary_search(set.begin(), set.end(), d));
    // Played to the end, it ends after its last department.
    for (int n = 1; n < game.size(); ++n)
        QVERIFY(!game.answer(game.asked()).over);
    QVERIFY(game.answer(game.asked()).over);
    QCOMPARE(game.nb_reussites(MapGame::DepartmentsGame), game.size());
}

void TestMapGameRules::theShortRoundIsDrawnAfreshAtEachStart()
{
    std::uint64_t seed = 1;
    SeededRandom random([&seed] { return seed++; });
    MapGame game(random);
    game.choose(MapGame::PrefecturesGame);
    game.setChoice(PlaySets::shortRound());
    std::set<std::vector<int>> sets;
    for (int start = 0; start < 5; ++start) {
        game.start();
        QCOMPARE(game.size(), PlaySets::ShortRoundSize);
        sets.insert(game.departments());
    }
    QCOMPARE(int(sets.size()), 5);
}

// In a set of one, its only question is the first answer, and the last.
void TestMapGameRules::aSkipOfTheOnlyQuestionCountsATry()
{
    ScriptedRandom inOrder;
    MapGame game(inOrder, { 96 });
    const MapGame::Outcome skipped = play(game, "C1 S P");
    QVERIFY(skipped.countedTry);
    QVERIFY(skipped.over);
    QCOMPARE(game.nb_essais(MapGame::DepartmentsGame), 1);
    QCOMPARE(game.nb_erreurs(MapGame::DepartmentsGame), 0);
}

void TestMapGameRules::aPointOutsideTheSetChangesNothing()
{
    ScriptedRandom inOrder;
    MapGame game(inOrder, { 22, 29 });
    play(game, "C1 S");
    const MapGame::Outcome outcome = game.answer(75);
    QCOMPARE(kindName(outcome.kind), QStringLiteral("nothing"));
    QCOMPARE(game.rang(), 1);
    QCOMPARE(game.nb_erreurs(MapGame::DepartmentsGame), 0);
    QCOMPARE(game.judgement(75), MapGame::Judgement::Unjudged);
    QVERIFY(game.moves().reveal); // no try counted
}

// What a game's end tells, in the game's terms, and what a mistakes round
// asks again: what was missed, shown or skipped, never what was found.
void TestMapGameRules::resultsAndReplaySet_data()
{
    QTest::addColumn<int>("region"); // 0: the whole country
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<int>>("counts"); // found, wrong clicks, shown, skipped
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("replay");

    const auto region = [](const char *name) {
        for (int r = 1; r <= Regions::count(); ++r)
            if (Regions::name(r) == QString::fromUtf8(name))
                return r;
        return 0;
    };
    const int bretagne = region("Bretagne");
    // Each line names the department asked and the one clicked, whatever the
    // game asks by. Sets in the order of the indexes; W clicks the first other
    // point left.
    // clang-format off
    QTest::newRow("a miss and a skip") << bretagne << "C1 S W P R R"
        << QList<int> { 2, 1, 0, 1 }
        << QStringList { "Où sont les Côtes-d'Armor ? (Côtes-d'Armor, 22) Tu as cliqué sur le Finistère.",
                         "Où est le Finistère ? (Finistère, 29) Question passée." }
        << QList<int> { 22, 29 };
    QTest::newRow("prefectures, a miss") << bretagne << "C2 S W R R R"
        << QList<int> { 3, 1, 0, 0 }
        << QStringList { "Où est Saint-Brieuc ? (Côtes-d'Armor, 22) Tu as cliqué sur Quimper, dans le Finistère." }
        << QList<int> { 22 };
    QTest::newRow("prefectures, a miss in Occitanie") << region("Occitanie") << "C2 S R R R W R*9"
        << QList<int> { 12, 1, 0, 0 }
        << QStringList { "Où est Nîmes ? (Gard, 30) Tu as cliqué sur Toulouse, dans la Haute-Garonne." }
        << QList<int> { 30 };
    QTest::newRow("numbers, a miss") << region("Île-de-France") << "C3 S W R*7"
        << QList<int> { 7, 1, 0, 0 }
        << QStringList { "Où est le département n° 75 ? (Paris, 75) Tu as cliqué sur le département n° 77, la Seine-et-Marne." }
        << QList<int> { 75 };
    QTest::newRow("numbers, shown to the end") << bretagne << "C3 S V P V V"
        << QList<int> { 0, 0, 3, 1 }
        << QStringList { "Où est le département n° 22 ? (Côtes-d'Armor, 22) Réponse montrée.",
                         "Où est le département n° 29 ? (Finistère, 29) Question passée.",
                         "Où est le département n° 35 ? (Ille-et-Vilaine, 35) Réponse montrée.",
                         "Où est le département n° 56 ? (Morbihan, 56) Réponse montrée." }
        << QList<int> { 22, 29, 35, 56 };
    QTest::newRow("all found") << bretagne << "C1 S R R R R"
        << QList<int> { 4, 0, 0, 0 } << QStringList {} << QList<int> {};
    QTest::newRow("whole country, skipped through") << 0 << "C1 S R P*95"
        << QList<int> { 1, 0, 0, 95 } << QStringList {} << QList<int> {};
    // clang-format on
}

void TestMapGameRules::resultsAndReplaySet()
{
    QFETCH(int, region);
    QFETCH(QString, script);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, replay);

    ScriptedRandom inOrder;
    MapGame game(inOrder);
    game.setChoice(region ? PlaySets::region(region) : PlaySets::whole());
    QVERIFY(play(game, script).over);
    const GameResults results = GameResults::of(game);
    QCOMPARE(results.game, game.jeu());
    QCOMPARE(results.setName,
             region ? Regions::name(region).toString() : QStringLiteral("Toute la France"));
    QCOMPARE(results.setSize, game.size());
    QCOMPARE((QList<int> { results.found, results.missed, results.shown, results.skipped }),
             counts);
    if (region)
        QCOMPARE(results.lines, lines);
    else
        QCOMPARE(results.lines.size(), 95);
    if (region || !replay.isEmpty())
        QCOMPARE(QList<int>(results.replay.begin(), results.replay.end()), replay);
    else
        QCOMPARE(int(results.replay.size()), 95);
    QVERIFY(results.replay == game.replaySet());
}

// F2 hiding the list: the same question, the same counts, the restart still
// a restart only if the game had started.
void TestMapGameRules::theListsHoldGoneTheGameGoesOnWhereItWas()
{
    ScriptedRandom inOrder;
    MapGame game(inOrder);
    play(game, QStringLiteral("C3 S R W L"));
    QVERIFY(game.isHeldForList());
    const int asked = game.asked();
    QCOMPARE(game.rang(), 3);
    play(game, QStringLiteral("G"));
    QVERIFY(!game.isHeldForList());
    QVERIFY(game.isStarted());
    QCOMPARE(game.rang(), 3);
    QCOMPARE(game.asked(), asked);
    QCOMPARE(game.nb_reussites(MapGame::NumbersGame), 1);
    QCOMPARE(game.nb_erreurs(MapGame::NumbersGame), 1);
    QCOMPARE(play(game, QStringLiteral("R")).kind, MapGame::Outcome::Kind::Found);
    QCOMPARE(game.rang(), 4);

    MapGame ready(inOrder);
    play(ready, QStringLiteral("C3 L G"));
    QVERIFY(!ready.isStarted());
    QCOMPARE(ready.start(), MapGame::Start::First);
}

QTEST_GUILESS_MAIN(TestMapGameRules)
#include "tst_mapgamerules.moc"
