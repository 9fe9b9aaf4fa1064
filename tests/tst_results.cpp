// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The results window at a map game's end, the mistakes round it starts, and
// its print-out, played through the real windows.
#include "board/Unit1.h"
#include "boardcheck.h"
#include "boardsupport.h"
#include "data/catalogue.h"
#include "data/regions.h"
#include "quiz/Unit4.h"
#include "testsupport.h"
#include "widgets/caption.h"
#include "widgets/dimmedmap.h"
#include "widgets/keyboardmap.h"
#include "widgets/point.h"
#include "windows/Unit3.h"
#include "windows/results.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <set>

namespace {

int regionNamed(const QString &name)
{
    for (int region = 1; region <= Regions::count(); ++region)
        if (Regions::name(region) == name)
            return region;
    return 0;
}

// The player's choice in the region selector.
void chooseSet(TForm1 *form, const QString &entry)
{
    auto *regions = child<QComboBox>(form, "ComboRegion");
    const int index = regions->findText(entry);
    if (index < 0)
        qFatal("no entry %s", qPrintable(entry));
    regions->setCurrentIndex(index);
    emit regions->activated(index);
}

void clickPoint(TForm1 *form, int department)
{
    QTest::mouseClick(form->point(department), Qt::LeftButton, {},
                      form->point(department)->rect().center());
}

// A department of the set still to judge, other than the one asked.
int anotherToJudge(const MapGame &g)
{
    for (int d : g.departments())
        if (d != g.asked() && g.judgement(d) == MapGame::Judgement::Unjudged)
            return d;
    return 0;
}

// Corse played with two skips: the results are shown, with mistakes to replay.
void playCorseOut(TForm1 *form)
{
    chooseSet(form, QStringLiteral("Corse"));
    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    form->boutonPasseClick();
    form->boutonPasseClick();
}

} // namespace

class TestResults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        requireChosenFaces();
        // Here presses come at machine speed; the guard against the rest of a
        // double click has cases of its own, with the interval set.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    }
    void aRegionGameWithAMissAndASkip();
    void noMistakeNothingToReplay();
    void putAwayByAStartTheQuizFermerAndEscape();
    void aMistakesRoundOfTheNumbersGameLeavesTheMapUncovered();
    void standsBesideOrOnTheMainWindow();
    void theRestOfADoubleClickOrAKeyPressesNothing_data();
    void theRestOfADoubleClickOrAKeyPressesNothing();
    void activeWhenItOpensAndAltFClosesItFirst_data();
    void activeWhenItOpensAndAltFClosesItFirst();
    void theSetSelectorFollowsTheGameSelector_data();
    void theSetSelectorFollowsTheGameSelector();
    void mistakesStayOfferedUntilAnotherSetOrGame_data();
    void mistakesStayOfferedUntilAnotherSetOrGame();
    void pointsOutOfThePartAreGreyQuietAndPassedBy_data();
    void pointsOutOfThePartAreGreyQuietAndPassedBy();
    void errorsCountedAsTheMainWindowDoes_data();
    void errorsCountedAsTheMainWindowDoes();
    void theSetLineSaysItsSizeOnce_data();
    void theSetLineSaysItsSizeOnce();
    void withoutMistakesItsLinesStayTogether();
    void printsOnAsManyPagesAsNeeded_data();
    void printsOnAsManyPagesAsNeeded();
};

// Bretagne, its four departments: one missed, one skipped. The results name
// those two, and the mistakes round asks exactly them.
void TestResults::aRegionGameWithAMissAndASkip()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    chooseSet(form, QStringLiteral("Bretagne"));
    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    const MapGame &g = form->game();
    const auto bretagne = Regions::members(regionNamed(QStringLiteral("Bretagne")));
    QCOMPARE(g.size(), 4);
    QVERIFY(std::is_permutation(g.departments().begin(), g.departments().end(), bretagne.begin(),
                                bretagne.end()));
    // Only Bretagne's points take answers; the rest of the map is dimmed.
    for (int d = 1; d <= 96; ++d)
        QCOMPARE(form->point(d)->isEnabled(),
                 std::find(bretagne.begin(), bretagne.end(), d) != bretagne.end());
    auto *map = child<DimmedMapPicture>(form, "Image1");
    QCOMPARE(map->played(), QSet<int>(bretagne.begin(), bretagne.end()));
    QCOMPARE(child<Caption>(form, "progression")->text(), QStringLiteral("Question 1 / 4"));

    const int missed = g.asked();
    const int clicked = anotherToJudge(g);
    clickPoint(form, clicked);
    auto *confusion = child<QLabel>(form, "confusion");
    QCOMPARE(confusion->text(), MapGames::clickedOn(MapGame::DepartmentsGame, clicked));
    QCOMPARE(child<Caption>(form, "progression")->text(), QStringLiteral("Question 2 / 4"));
    const int skipped = g.asked();
    QTest::mouseClick(child<QPushButton>(form, "boutonPasse"), Qt::LeftButton);
    QVERIFY(confusion->text().isEmpty());
    ResultsWindow *results = game.windows.results();
    QVERIFY(!results->isVisible());
    clickPoint(form, g.asked());
    clickPoint(form, g.asked());
    QCOMPARE(BoardCheck::boardMismatch(form), QString());

    QVERIFY(results->isVisible());
    QCOMPARE(results->windowTitle(), QStringLiteral("Bilan"));
    QVERIFY(!results->isModal());
    const auto text = [results](const char *name) {
        return child<QLabel>(results, name)->text();
    };
    QCOMPARE(text("bilanJeu"), QStringLiteral("Localiser les départements"));
    QVERIFY2(text("bilanEnsemble").startsWith(QStringLiteral("Bretagne")),
             qPrintable(text("bilanEnsemble")));
    QCOMPARE(text("bilanComptes"),
             QStringLiteral("Bonnes réponses\u00a0: 2\nErreurs\u00a0: 1\nPassées\u00a0: 1"));
    auto *lines = child<QListWidget>(results, "bilanLignes");
    QCOMPARE(lines->count(), 2);
    QCOMPARE(lines->item(0)->text(),
             MapGames::questionOn(MapGames::named(MapGame::DepartmentsGame, missed))
                 + QStringLiteral(" ? (%1, %2) ")
                       .arg(Catalogue::department(missed).name.toString(), Catalogue::code(missed))
                 + MapGames::clickedOn(MapGame::DepartmentsGame, clicked));
    QVERIFY(lines->item(1)->text().endsWith(QStringLiteral(") Question passée.")));
    QVERIFY(!child<QLabel>(results, "bilanBravo")->isVisible());
    QVERIFY(results->rejouerErreurs->isEnabled());

    // The mistakes round: those two, in a fresh game of the same kind.
    const int tries = g.nb_essais(MapGame::DepartmentsGame);
    QTest::mouseClick(results->rejouerErreurs, Qt::LeftButton);
    QVERIFY(!results->isVisible());
    QCOMPARE(std::set<int>(g.departments().begin(), g.departments().end()),
             (std::set<int> { missed, skipped }));
    QCOMPARE(g.jeu(), int(MapGame::DepartmentsGame));
    QCOMPARE(g.rang(), 1);
    QVERIFY(g.moves().answer);
    auto *regions = child<QComboBox>(form, "ComboRegion");
    QCOMPARE(regions->currentText(), QStringLiteral("Mes erreurs"));
    QCOMPARE(child<Caption>(form, "progression")->text(), QStringLiteral("Question 1 / 2"));
    QCOMPARE(BoardCheck::boardMismatch(form), QString());
    // A game like any other: its try at its first answer, its own results.
    clickPoint(form, g.asked());
    QCOMPARE(g.nb_essais(MapGame::DepartmentsGame), tries + 1);
    QCOMPARE(g.nb_reussites(MapGame::DepartmentsGame), 1);
    // "Re&commencer" plays the same set again.
    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    QCOMPARE(std::set<int>(g.departments().begin(), g.departments().end()),
             (std::set<int> { missed, skipped }));
    clickPoint(form, g.asked());
    clickPoint(form, g.asked());
    QVERIFY(results->isVisible());
    QVERIFY(!results->rejouerErreurs->isEnabled());
    QVERIFY(child<QLabel>(results, "bilanBravo")->isVisible());

    // Another entry takes "Mes erreurs" away.
    const int entries = regions->count();
    chooseSet(form, QStringLiteral("Toute la France"));
    QCOMPARE(regions->count(), entries - 1);
    QCOMPARE(regions->findText(QStringLiteral("Mes erreurs")), -1);
    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    QCOMPARE(g.size(), 96);
    QVERIFY(map->played().isEmpty());
}

void TestResults::noMistakeNothingToReplay()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    choose(form, 1);
    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    for (int n = 0; n < 96; ++n)
        form->ShapeMouseUp(form->game().asked());
    ResultsWindow *results = game.windows.results();
    QVERIFY(results->isVisible());
    QCOMPARE(child<QLabel>(results, "bilanBravo")->text(),
             QStringLiteral("Aucune erreur\u00a0: bravo\u00a0!"));
    QVERIFY(child<QLabel>(results, "bilanBravo")->isVisible());
    QVERIFY(!child<QListWidget>(results, "bilanLignes")->isVisible());
    QVERIFY(!results->rejouerErreurs->isEnabled());
    QCOMPARE(child<QLabel>(results, "bilanJeu")->text(),
             QStringLiteral("Localiser les préfectures"));
    QVERIFY(child<QLabel>(results, "bilanComptes")
                ->text()
                .startsWith(QStringLiteral("Bonnes réponses\u00a0: 96\n")));
}

// Gone with the next start or the quiz, and by "&Fermer" or Escape; neither
// a restart nor a change of game brings it.
void TestResults::putAwayByAStartTheQuizFermerAndEscape()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    ResultsWindow *results = game.windows.results();
    auto *start = child<QPushButton>(form, "re_commencer");
    const auto playOut = [form, start] {
        chooseSet(form, QStringLiteral("Corse"));
        QTest::mouseClick(start, Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(form, "boutonVoir"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(form, "boutonVoir"), Qt::LeftButton);
    };
    playOut();
    QVERIFY(results->isVisible());
    QCOMPARE(results->results().shown, 2);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(!results->isVisible());
    // A restart in the middle of a game ends nothing.
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(!results->isVisible());

    playOut();
    choose(form, 2);
    QVERIFY(results->isVisible()); // a game chosen, not yet started
    choose(form, 3);
    QVERIFY(!results->isVisible());
    QVERIFY(game.windows.Form4()->isVisible());
    game.windows.returnFromQuiz();

    playOut();
    QTest::mouseClick(results->fermerBilan, Qt::LeftButton);
    QVERIFY(!results->isVisible());
    playOut();
    QVERIFY(showActive(results));
    pressKey(results, Qt::Key_Escape);
    QVERIFY(!results->isVisible());
    QCOMPARE(QKeySequence::mnemonic(results->rejouerErreurs->text()),
             QKeySequence(Qt::ALT | Qt::Key_E));
    QCOMPARE(QKeySequence::mnemonic(results->imprimerBilan->text()),
             QKeySequence(Qt::ALT | Qt::Key_I));
    QCOMPARE(QKeySequence::mnemonic(results->fermerBilan->text()),
             QKeySequence(Qt::ALT | Qt::Key_F));
}

// Replayed after another game was chosen, the numbers game comes back with
// its list; the round is played from memory, the map uncovered.
void TestResults::aMistakesRoundOfTheNumbersGameLeavesTheMapUncovered()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    choose(form, 2);
    chooseSet(form, QStringLiteral("Corse"));
    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    QVERIFY(!game.windows.Form3()->isVisible());
    QTest::mouseClick(child<QPushButton>(form, "boutonVoir"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(form, "boutonVoir"), Qt::LeftButton);
    ResultsWindow *results = game.windows.results();
    QVERIFY(results->isVisible());
    choose(form, 0);

    QTest::mouseClick(results->rejouerErreurs, Qt::LeftButton);
    QVERIFY(form->isNumbersGameSelected());
    QCOMPARE(form->game().size(), 2);
    QVERIFY(form->game().moves().answer);
    QVERIFY(!game.windows.Form3()->isVisible());
}

void TestResults::standsBesideOrOnTheMainWindow()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    playCorseOut(form);
    ResultsWindow *results = game.windows.results();
    QVERIFY(results->isVisible());
    const QRect main = form->frameGeometry();
    const QRect own = results->frameGeometry();
    const QRect screen = form->screen()->availableGeometry();
    QVERIFY(screen.contains(own));
    if (main.right() + own.width() < screen.right()) {
        QCOMPARE(own.left(), main.right() + 1);
        QCOMPARE(own.top(), main.top());
    } else {
        // Over the board, the buttons on the left and the counters on the
        // right stay in sight.
        QVERIFY2(own.left() >= main.left() + 98, qPrintable(QString::number(own.left())));
        QVERIFY2(own.right() < main.left() + 520, qPrintable(QString::number(own.right())));
    }
}

// The results appear under the hand that ended the game: the second press of
// a double click, Enter pressed again or held from the board press none of
// its buttons. Once the double-click
// interval has passed, a fresh press does.
void TestResults::theRestOfADoubleClickOrAKeyPressesNothing_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("settled"); // sent after the interval
    QTest::newRow("second press on Rejouer mes erreurs") << "press replay" << false;
    QTest::newRow("second press and double click on Imprimer") << "double print" << false;
    QTest::newRow("Enter again on the focused button") << "enter" << false;
    QTest::newRow("Alt+E at once") << "alt+e" << false;
    QTest::newRow("Enter held from the board") << "enter repeated" << true;
}

void TestResults::theRestOfADoubleClickOrAKeyPressesNothing()
{
    QFETCH(QString, press);
    QFETCH(bool, settled);
    QStyleHints *hints = QGuiApplication::styleHints();
    hints->setMouseDoubleClickInterval(400);
    const auto restore = qScopeGuard([hints] { hints->setMouseDoubleClickInterval(0); });
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    playCorseOut(form);
    ResultsWindow *results = game.windows.results();
    QVERIFY(results->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), results);
    QCOMPARE(results->focusWidget(), results->rejouerErreurs);
    QSignalSpy replays(results, &ResultsWindow::replayAsked);
    if (settled)
        QTRY_VERIFY(results->takesPresses());
    else
        QVERIFY(!results->takesPresses());

    QWidget *focus = results->rejouerErreurs;
    if (press == QLatin1String("press replay")) {
        QTest::mouseClick(results->rejouerErreurs, Qt::LeftButton);
    } else if (press == QLatin1String("double print")) {
        QTest::mousePress(results->imprimerBilan, Qt::LeftButton);
        QTest::mouseDClick(results->imprimerBilan, Qt::LeftButton);
    } else if (press == QLatin1String("enter")) {
        QTest::keyClick(focus, Qt::Key_Return);
    } else if (press == QLatin1String("alt+e")) {
        QTest::keyClick(results, Qt::Key_E, Qt::AltModifier);
    } else {
        for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease, QEvent::KeyPress }) {
            QKeyEvent repeat(type, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(focus, &repeat);
        }
    }
    QCOMPARE(replays.count(), 0);
    QCOMPARE(game.printers.jobs, 0);
    QVERIFY(results->isVisible());

    // A fresh press, once the interval has passed, is the player's own.
    QTRY_VERIFY(results->takesPresses());
    QTest::keyClick(focus, Qt::Key_Space);
    QCOMPARE(replays.count(), 1);
}

// The results take the keyboard as they open. Alt+F closes them, first, also
// from the main window, which a desktop may have left active: only with no
// results shown does it end the program.
void TestResults::activeWhenItOpensAndAltFClosesItFirst_data()
{
    QTest::addColumn<bool>("fromMainWindow");
    QTest::newRow("in the results") << false;
    QTest::newRow("in the main window") << true;
}

void TestResults::activeWhenItOpensAndAltFClosesItFirst()
{
    QFETCH(bool, fromMainWindow);
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    QSignalSpy ended(&game.windows, &WindowSet::programEnded);
    playCorseOut(form);
    ResultsWindow *results = game.windows.results();
    QVERIFY(results->isVisible());
    QTRY_VERIFY(results->isActiveWindow());
    QWidget *target = fromMainWindow ? static_cast<QWidget *>(form) : results;
    // As a desktop may do, the keyboard given back to the main window. (Its
    // window counts as active while one of its own windows is, so wait for
    // the application's own view.)
    if (fromMainWindow) {
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form);
    }
    pressKey(target, Qt::Key_F, Qt::AltModifier);
    // A button's accelerator clicks it after a short animation.
    QTRY_VERIFY(!results->isVisible());
    QVERIFY(form->isVisible());
    QCOMPARE(ended.count(), 0);
    QCOMPARE(form->game().nb_essais(MapGame::DepartmentsGame), 1);

    form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), form);
    pressKey(form, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(ended.count(), 1);
}

// The set is chosen as the game is, before a start or once a game is over;
// while a game is answered it waits, disabled.
void TestResults::theSetSelectorFollowsTheGameSelector_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("moves"); // S start, R right, W wrong, P skip, V reveal, L list
    QTest::addColumn<bool>("enabled");
    QTest::newRow("ready") << 0 << "" << true;
    QTest::newRow("started, nothing answered") << 0 << "S" << true;
    QTest::newRow("answered once") << 0 << "S R" << false;
    QTest::newRow("a miss") << 1 << "S W" << false;
    QTest::newRow("a skip") << 2 << "S P" << false;
    QTest::newRow("revealing") << 0 << "S V" << false;
    QTest::newRow("the list holds the board") << 2 << "S R L" << false;
    QTest::newRow("over") << 0 << "S P P" << true;
    QTest::newRow("restarted after the end") << 1 << "S P P S" << true;
}

void TestResults::theSetSelectorFollowsTheGameSelector()
{
    QFETCH(int, game);
    QFETCH(QString, moves);
    QFETCH(bool, enabled);
    Game g;
    TForm1 *form = g.windows.Form1();
    QVERIFY(showActive(form));
    choose(form, game);
    chooseSet(form, QStringLiteral("Corse"));
    for (const QString &move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const MapGame &rules = form->game();
        switch (move.at(0).toLatin1()) {
        case 'S':
            form->re_commencerClick();
            break;
        case 'R':
            form->ShapeMouseUp(rules.asked());
            break;
        case 'W':
            form->ShapeMouseUp(anotherToJudge(rules));
            break;
        case 'P':
            form->boutonPasseClick();
            break;
        case 'V':
            form->boutonVoirClick();
            break;
        case 'L':
            form->holdForList();
            break;
        }
    }
    auto *regions = child<QComboBox>(form, "ComboRegion");
    QCOMPARE(regions->isEnabled(), enabled);
    QCOMPARE(regions->isEnabled(), child<QComboBox>(form, "ComboBox1")->isEnabled());
}

// "Mes erreurs" is the set until the player chooses another set or another
// game: played out, restarted, it stays; another game gives back the set the
// mistakes were made in.
void TestResults::mistakesStayOfferedUntilAnotherSetOrGame_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("set"); // the selector's entry after it, and the next start's
    QTest::addColumn<int>("size");
    QTest::newRow("played out and restarted") << "restart"
                                              << "Mes erreurs" << 2;
    QTest::newRow("the same game chosen again") << "same game"
                                                << "Mes erreurs" << 2;
    QTest::newRow("another game") << "another game"
                                  << "Corse" << 2;
    QTest::newRow("another set") << "Bretagne"
                                 << "Bretagne" << 4;
}

void TestResults::mistakesStayOfferedUntilAnotherSetOrGame()
{
    QFETCH(QString, then);
    QFETCH(QString, set);
    QFETCH(int, size);
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    playCorseOut(form);
    ResultsWindow *results = game.windows.results();
    QTest::mouseClick(results->rejouerErreurs, Qt::LeftButton);
    auto *regions = child<QComboBox>(form, "ComboRegion");
    QCOMPARE(regions->currentText(), QStringLiteral("Mes erreurs"));
    form->boutonPasseClick();
    form->boutonPasseClick();
    QVERIFY(results->isVisible());
    QCOMPARE(regions->currentText(), QStringLiteral("Mes erreurs"));
    QVERIFY(regions->isEnabled());

    if (then == QLatin1String("restart"))
        form->re_commencerClick();
    else if (then == QLatin1String("same game"))
        choose(form, 0);
    else if (then == QLatin1String("another game"))
        choose(form, 1);
    else
        chooseSet(form, then);
    QCOMPARE(regions->currentText(), set);
    QCOMPARE(regions->findText(QStringLiteral("Mes erreurs")) >= 0,
             set == QLatin1String("Mes erreurs"));
    form->re_commencerClick();
    QCOMPARE(form->game().size(), size);
    QCOMPARE(regions->currentText(), set);
    QCOMPARE(BoardCheck::boardMismatch(form), QString());
}

// While a game over part of the country is on, the other points look as out
// of it as the map beneath them: grey, no tooltip, passed by the keyboard's
// ring; the legend says what grey means.
void TestResults::pointsOutOfThePartAreGreyQuietAndPassedBy_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<bool>("playedOut");
    QTest::addColumn<bool>("part");
    QTest::newRow("Bretagne under way") << "Bretagne" << false << true;
    QTest::newRow("Bretagne over") << "Bretagne" << true << true;
    QTest::newRow("a short round") << "20 départements au hasard" << false << true;
    QTest::newRow("the whole country") << "Toute la France" << false << false;
}

void TestResults::pointsOutOfThePartAreGreyQuietAndPassedBy()
{
    QFETCH(QString, set);
    QFETCH(bool, playedOut);
    QFETCH(bool, part);
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    chooseSet(form, set);
    form->re_commencerClick();
    if (playedOut) {
        while (form->game().moves().skip)
            form->boutonPasseClick();
        QVERIFY(showActive(form));
    }
    const MapGame &g = form->game();
    int outside = 0;
    for (int d = 1; d <= 96; ++d) {
        MapPoint *point = form->point(d);
        const bool out = part && !g.asks(d);
        outside += out;
        QCOMPARE(point->isOutOfPlay(), out);
        QCOMPARE(point->brushColor() == QColor(DimmedMap::Grey), out);
        QCOMPARE(point->toolTip().isEmpty(), out);
    }
    QCOMPARE(outside, part ? 96 - g.size() : 0);
    auto *legend = child<Caption>(form, "Label100");
    QCOMPARE(legend->isVisible(), part);
    QCOMPARE(legend->text().trimmed(), QStringLiteral("hors de la partie"));
    QCOMPARE(child<MapPoint>(form, "Shape100")->isVisible(), part);
    QCOMPARE(child<MapPoint>(form, "Shape100")->brushColor(), QColor(DimmedMap::Grey));
    QCOMPARE(BoardCheck::boardMismatch(form), QString());

    // The ring, walked all over the map, stands only on the game's points.
    KeyboardMap *map = form->keyboardMap();
    map->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(map->hasFocus());
    for (Qt::Key arrow : { Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down })
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(map, arrow);
            QVERIFY(map->current());
            QVERIFY2(!map->current()->isOutOfPlay(), qPrintable(map->current()->objectName()));
        }
}

// The main window counts an answer shown as an error: so do the results,
// and they say how many of their errors were answers shown.
void TestResults::errorsCountedAsTheMainWindowDoes_data()
{
    // On Bretagne: R right, W wrong, V reveal, P skip. Answers are shown only
    // from the start, before any click, so a game has wrong clicks or answers
    // shown, never both.
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("line");
    QTest::newRow("all right") << "R R R R" << 0 << "Erreurs\u00a0: 0";
    QTest::newRow("two wrong clicks") << "W R W R" << 2 << "Erreurs\u00a0: 2";
    QTest::newRow("one answer shown")
        << "V P P P" << 1 << "Erreurs\u00a0: 1, dont 1\u00a0réponse montrée";
    QTest::newRow("every answer shown")
        << "V V V V" << 4 << "Erreurs\u00a0: 4, dont 4\u00a0réponses montrées";
    QTest::newRow("two shown, two skipped")
        << "V V P P" << 2 << "Erreurs\u00a0: 2, dont 2\u00a0réponses montrées";
}

void TestResults::errorsCountedAsTheMainWindowDoes()
{
    QFETCH(QString, moves);
    QFETCH(int, errors);
    QFETCH(QString, line);
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    chooseSet(form, QStringLiteral("Bretagne"));
    form->re_commencerClick();
    const MapGame &g = form->game();
    for (const QString &move : moves.split(QLatin1Char(' '))) {
        if (move == QLatin1String("R"))
            form->ShapeMouseUp(g.asked());
        else if (move == QLatin1String("W"))
            form->ShapeMouseUp(anotherToJudge(g));
        else if (move == QLatin1String("V"))
            form->boutonVoirClick();
        else
            form->boutonPasseClick();
    }
    ResultsWindow *results = game.windows.results();
    QVERIFY(results->isVisible());
    QCOMPARE(g.nb_erreurs(MapGame::DepartmentsGame), errors);
    QCOMPARE(child<Caption>(form, "Nbrerreur")->text(), QString::number(errors));
    QCOMPARE(results->results().errors, errors);
    const QStringList counts
        = child<QLabel>(results, "bilanComptes")->text().split(QLatin1Char('\n'));
    QCOMPARE(counts.value(1), line);
    // As raw text: the plain text turns the non-breaking spaces into blanks.
    QVERIFY(results->printedDocument()->toRawText().contains(line));
}

// The set's size in brackets, unless its name says it already.
void TestResults::theSetLineSaysItsSizeOnce_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("line");
    QTest::newRow("a short round") << "20 départements au hasard"
                                   << "20 départements au hasard";
    QTest::newRow("a region") << "Corse"
                              << "Corse (2 départements)";
    QTest::newRow("the whole country") << "Toute la France"
                                       << "Toute la France (96 départements)";
}

void TestResults::theSetLineSaysItsSizeOnce()
{
    QFETCH(QString, set);
    QFETCH(QString, line);
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    chooseSet(form, set);
    form->re_commencerClick();
    while (form->game().moves().skip)
        form->boutonPasseClick();
    ResultsWindow *results = game.windows.results();
    QVERIFY(results->isVisible());
    QCOMPARE(child<QLabel>(results, "bilanEnsemble")->text(), line);
    QVERIFY(results->printedDocument()->toPlainText().contains(line));
}

// No mistake: the game, the set, the counts and the praise one under the
// other, the room left below them.
void TestResults::withoutMistakesItsLinesStayTogether()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    chooseSet(form, QStringLiteral("Bretagne"));
    form->re_commencerClick();
    while (form->game().moves().answer)
        form->ShapeMouseUp(form->game().asked());
    ResultsWindow *results = game.windows.results();
    QVERIFY(results->isVisible());
    const int spacing = results->layout()->spacing();
    QWidget *above = nullptr;
    for (const char *name : { "bilanJeu", "bilanEnsemble", "bilanComptes", "bilanBravo" }) {
        auto *label = child<QLabel>(results, name);
        QVERIFY(label->isVisible());
        if (above)
            QVERIFY2(label->y() - (above->y() + above->height()) <= spacing + 2,
                     qPrintable(QStringLiteral("%1 at %2, %3 ends at %4")
                                    .arg(QLatin1String(name))
                                    .arg(label->y())
                                    .arg(above->objectName())
                                    .arg(above->y() + above->height())));
        above = label;
    }
    QVERIFY(results->rejouerErreurs->y() > above->y() + above->height());
}

// On paper: a title, the date, the game, the set and every line, on as many
// pages as they need.
void TestResults::printsOnAsManyPagesAsNeeded_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<bool>("morePages");
    QTest::newRow("Corse skipped") << QStringLiteral("Corse") << false;
    QTest::newRow("the whole country skipped") << QStringLiteral("Toute la France") << true;
}

void TestResults::printsOnAsManyPagesAsNeeded()
{
    QFETCH(QString, set);
    QFETCH(bool, morePages);
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    chooseSet(form, set);
    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    while (form->game().moves().skip)
        form->boutonPasseClick();
    ResultsWindow *results = game.windows.results();
    QVERIFY(results->isVisible());

    const QString printed = results->printedDocument()->toPlainText();
    QVERIFY(printed.contains(QStringLiteral("Bilan de Tervalis")));
    QVERIFY(printed.contains(
        QLocale(QLocale::French).toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"))));
    QVERIFY(printed.contains(QStringLiteral("Localiser les départements")));
    QVERIFY(printed.contains(set));
    for (const QString &line : results->results().lines)
        QVERIFY2(printed.contains(line), qPrintable(line));
    // The pupil's name under the title, on a line that runs across the page.
    const QString name = QStringLiteral("Nom et prénom :"); // as plain text reads it
    QVERIFY(printed.indexOf(name) > printed.indexOf(QStringLiteral("Bilan de Tervalis")));
    QVERIFY(printed.indexOf(name) < printed.indexOf(QStringLiteral("Localiser les départements")));
    const std::unique_ptr<QTextDocument> document = results->printedDocument();
    QTextTable *nameLine
        = QTextCursor(document->find(QStringLiteral("Nom et prénom"))).currentTable();
    QVERIFY(nameLine);
    const QTextTableCellFormat line = nameLine->cellAt(0, 1).format().toTableCellFormat();
    QVERIFY(line.bottomBorder() > 0);
    QCOMPARE(line.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Solid);

    QTest::mouseClick(results->imprimerBilan, Qt::LeftButton);
    QCOMPARE(game.printers.jobs, 1);
    QVERIFY(QFileInfo::exists(game.printers.outputFile()));
    PrintedPages::Expected expected;
    expected.title = QStringLiteral("Bilan de Tervalis");
    expected.morePages = morePages;
    // The pupil's name under the title, before the game, and then every line, as on screen.
    expected.phrases = { QStringLiteral("Bilan de Tervalis"), name,
                         QStringLiteral("Localiser les départements") };
    expected.phrases.append(results->results().lines);
    expected.inOrder = true;
    VERIFY_PRINTED(game.printers.outputFile(), expected, QStringLiteral("results"));
    SKIP_IF_READ_ELSEWHERE();
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"
