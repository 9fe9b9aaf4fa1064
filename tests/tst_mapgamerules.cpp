// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The map games' rules on their own, with draws known in advance: positions,
// tries, successes and errors after scripted play, judgements and captions.
#include "game/mapgame.h"
#include "rulesupport.h"

#include <QTest>

namespace {

// Plays a script of steps separated by blanks: "C2" chooses game 2, "S"
// starts, "R" answers right, "W" clicks the first other point still to
// judge, "P" skips, "V" reveals, "Z" resets, "L" holds the board for the
// numbers game's list; "R*95" repeats a step.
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
                int other = 1;
                while (other <= MapGame::Count
                       && (other == game.asked()
                           || game.judgement(other) != MapGame::Judgement::Unjudged))
                    ++other;
                if (other > MapGame::Count)
                    qFatal("no other point left to judge");
                last = game.answer(other);
                break;
            }
            case 'P':
                last = game.skip();
                break;
            case 'V':
                last = game.reveal();
                break;
            case 'Z':
                game.raz();
                break;
            case 'L':
                game.holdForList();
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
    case MapGame::Outcome::Kind::Skipped:
        return QStringLiteral("skipped");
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
        << 2 << 0 << 0 << 1 << true << "missed" << 1 << false << false;
    QTest::newRow("wrong at 96 after right answers") << "C1 S R*94 P W"
        << 96 << 1 << 94 << 1 << true << "missed" << 96 << false << true;
    QTest::newRow("wrong at 96 after a skip at 1") << "C1 S P*95 W"
        << 96 << 1 << 0 << 1 << true << "missed" << 96 << false << true;
    QTest::newRow("skip at 96") << "C1 S P*96"
        << 96 << 1 << 0 << 0 << true << "skipped" << 0 << false << true;
    QTest::newRow("reveal at 96 after skips") << "C1 S V P*94 V"
        << 96 << 0 << 0 << 2 << true << "missed" << 96 << false << true;
    QTest::newRow("right at 96 after misses") << "C1 S W*95 R"
        << 96 << 1 << 1 << 95 << true << "found" << 96 << false << true;
    QTest::newRow("restart keeps tries, clears the rest") << "C1 S R*5 W S"
        << 1 << 1 << 0 << 0 << true << "missed" << 6 << false << false;
    QTest::newRow("second game counts a second try") << "C1 S R S W"
        << 2 << 2 << 0 << 1 << true << "missed" << 1 << true << false;
    QTest::newRow("reset") << "C3 S R W Z"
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
    QCOMPARE(game.canAnswer(), answer);
    QCOMPARE(game.canSkip(), skip);
    QCOMPARE(game.canReveal(), reveal);
    QCOMPARE(game.canChoose(), choose);
}

QTEST_GUILESS_MAIN(TestMapGameRules)
#include "tst_mapgamerules.moc"
