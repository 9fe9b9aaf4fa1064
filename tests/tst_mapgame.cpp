// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing the three map games through the real window: answers, misses,
// skips, reveals, counters and the end of a game.
#include "board/Unit1.h"
#include "boardcheck.h"
#include "boardsupport.h"
#include "data/catalogue.h"
#include "data/placements.h"
#include "testsupport.h"
#include "widgets/caption.h"
#include "widgets/point.h"
#include "windows/Unit3.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

// Synthetic mouse and key events play whole games on a live main window, and the results are read
// back from its widgets and from the game object behind it. Each test builds its own Game and a
// Player around it; the Player's moves end by comparing the board with the rules' state, then the
// test checks what matters to it. A game goes from an optional choice in the selector to a start,
// then to 96 answers, skips or reveals. The first move closes the selector until the game is over,
// which fixes the order of calls. Points are blue while unanswered, lime once found and red once
// missed or revealed.
const QColor blue(0, 0, 255);
const QColor lime(0, 255, 0);
const QColor red(255, 0, 0);

// Drives the main window as a player does.
class Player
{
public:
    // Takes the main window from the Game and tries to make it active, since keyboard focus needs
    // an active window. A failure gives a warning and the test goes on. The Player holds a plain
    // pointer to the form, so the Game must stay alive as long as the Player is used.
    explicit Player(Game &game)
        : form(game.windows.Form1())
    {
        if (!showActive(form))
            qWarning("the main window could not be made active");
    }

    // Looks a control up by object name and type together: a right name with the wrong T also ends
    // in qFatal, which aborts the whole test program. Callers can therefore use the result without
    // a null check.
    template<typename T = QWidget> T *get(const char *name) const
    {
        auto *found = form->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // After each move the board shows the rules' state, whole.
    void choose(int entry)
    {
        ::choose(form, entry);
        seen();
    }
    void start()
    {
        QTest::mouseClick(get<QPushButton>("re_commencer"), Qt::LeftButton);
        seen();
    }
    // Presses the start button with the space bar, which Qt turns into a click on the button that
    // has the focus. No mouse event is involved, and in the numbers game this start leads to a
    // different path from the mouse's.
    void startByKeyboard()
    {
        auto *start = get<QPushButton>("re_commencer");
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Space);
        seen();
    }
    void skip()
    {
        QTest::mouseClick(get<QPushButton>("boutonPasse"), Qt::LeftButton);
        seen();
    }
    void reveal()
    {
        QTest::mouseClick(get<QPushButton>("boutonVoir"), Qt::LeftButton);
        seen();
    }
    // Number of the department in the current question. It changes as soon as an answer, skip or
    // reveal is taken, so a test that needs it afterwards stores it before the move.
    int asked() const { return form->game().asked(); }
    void answerRight()
    {
        QTest::mouseClick(form->point(asked()), Qt::LeftButton);
        seen();
    }
    // Clicks a point that is still blue but is not the one asked. A red or lime point would not
    // do, because clicking one of those is not taken as an answer.
    void answerWrong()
    {
        QTest::mouseClick(form->point(wrongBluePoint()), Qt::LeftButton);
        seen();
    }
    // An empty string means that board and rules agree; otherwise the text tells what differs and
    // becomes the failure message. By default QVERIFY2 leaves just this function: the test is
    // marked as failed, but the calling move and the test body go on.
    void seen() const
    {
        const QString mismatch = BoardCheck::boardMismatch(form);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
    // Skips until the wanted position is the current one, and does nothing if the game is already
    // there or further. The loop relies on each skip raising rang, so the game must be started and
    // the skip button enabled.
    void skipTo(int position)
    {
        while (form->game().rang() < position)
            skip();
    }
    // Skips what is left of the game: once over, another game may be chosen.
    void finish()
    {
        // Two steps are needed because rang stops at 96: reaching that position still leaves one
        // question open, and the last skip closes it.
        skipTo(96);
        skip();
    }

    // Returns the lowest-numbered blue point other than the one asked. With 72 asked on a fresh
    // board that is point 1. Skipped points stay blue, so one can still be found at position 96
    // after 95 skips; if there is none, the program aborts.
    int wrongBluePoint() const
    {
        for (int i = 1; i <= 96; ++i)
            if (i != asked() && form->point(i)->brushColor() == blue)
                return i;
        qFatal("no blue point left");
    }

    QString text(const char *name) const { return get<Caption>(name)->text(); }
    bool enabled(const char *name) const { return get<QWidget>(name)->isEnabled(); }
    // The counts of the game being played.
    using Counter = int (MapGame::*)(int) const;
    // Calls the counter through its member pointer with the number of the current game, so
    // count(&MapGame::nb_erreurs) gives that game's errors. After a change of game the same call
    // reads another set of counts.
    int count(Counter counter) const { return (form->game().*counter)(form->game().jeu()); }

    // Not deleted here; tests also use it directly to reach points, captions and the game when a
    // Player move would check or do too much.
    TForm1 *form;
};

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot whose name ends in _data
// is not a test itself: it fills the table for the slot of the same name, which then runs once per
// row. Tests share no state, as each makes its own Game.
class TestMapGame : public QObject
{
    Q_OBJECT

private slots:
    void startAsksTheFirstQuestion_data();
    void startAsksTheFirstQuestion();
    void pluralSubjectsAskWhereAre_data();
    void pluralSubjectsAskWhereAre();
    void wholeGameRight_data();
    void wholeGameRight();
    void wrongClickIsChargedToTheAskedDepartment();
    void wrongClickAtTheLastPosition();
    void skipAndRevealAtTheFirstPosition();
    void skipAndRevealAtTheLastPosition();
    void restartKeepsTheTryCount();
    void countersSurviveAChangeOfGame();
    void captionsInDepartmentAndPrefectureGames_data();
    void captionsInDepartmentAndPrefectureGames();
    void numbersGameMissGoesBackToTheDesignPlace();
    void numbersGameListCycle();
    void listBeforeAnyStartMakesTheNextStartARestart();
    void gameChosenWhileStartedWaitsForAStart();
    void hurriedPlayer();
    void doubleClickOnAWrongPointIsOneError();
    void everyDepartmentAskedOnce();
    void boardShowsTheRulesState_data();
    void boardShowsTheRulesState();
};

// One row per game. The column names and types must match the QFETCH calls in the test. The
// numbers game differs from the other two: its captions show from the start and its start button
// turns into the one for the list.
void TestMapGame::startAsksTheFirstQuestion_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("startCaption");
    QTest::addColumn<bool>("captionsShown");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("question");
    // The test games' fixed seed asks la Sarthe (72) first.
    QTest::newRow("departments") << 0 << "Re&commencer" << false << "la Sarthe ?"
                                 << "Où est la Sarthe ?";
    QTest::newRow("prefectures") << 1 << "Re&commencer" << false << "Le Mans ?"
                                 << "Où est Le Mans ?";
    QTest::newRow("numbers") << 2 << "Revoir la &liste" << true << "le département n° 72"
                             << "Où est le département n° 72";
}

// Checks the whole opening state: position 1, the drawn department, both question lines, the
// counters and legend in view, the three controls usable and all 96 points open to clicks.
void TestMapGame::startAsksTheFirstQuestion()
{
    QFETCH(int, entry);
    QFETCH(QString, startCaption);
    QFETCH(bool, captionsShown);
    QFETCH(QString, subject);
    QFETCH(QString, question);

    Game game;
    Player player(game);
    player.choose(entry);
    player.start();

    TForm1 *form = player.form;
    QCOMPARE(form->game().rang(), 1);
    QCOMPARE(player.get<QPushButton>("re_commencer")->text(), startCaption);
    QCOMPARE(player.asked(), 72);
    QCOMPARE(player.text("deptmt_a_voir"), subject);
    QCOMPARE(player.text("question"), question);
    for (const char *shown : { "question", "deptmt_a_voir", "Label99", "messageerreur", "Nbrerreur",
                               "messagereussi", "Nbrreussi" })
        QVERIFY2(player.get(shown)->isVisible(), shown);
    for (const char *on : { "boutonPasse", "boutonVoir", "ComboBox1" })
        QVERIFY2(player.enabled(on), on);
    for (int i = 1; i <= 96; ++i) {
        QVERIFY(form->point(i)->isEnabled());
        QCOMPARE(form->caption(i)->isVisible(), captionsShown);
    }
}

void TestMapGame::pluralSubjectsAskWhereAre_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<int>("plurals"); // questions "Où sont" in positions 1..95

    // Positions and questions are parallel lists: the third position, 69, goes with the third
    // question. The last value is the number of plural questions expected over the positions 1 to
    // 95.
    QTest::newRow("departments") << 0 << QList<int> { 1, 2, 69 }
                                 << QStringList { "Où est la Sarthe ?",
                                                  "Où sont les Hautes-Alpes ?",
                                                  "Où sont les Alpes-de-Haute-Provence ?" }
                                 << 14;
    // "La Rochelle ?" starts with "La ", not "les ": it is asked in the singular.
    QTest::newRow("prefectures") << 1 << QList<int> { 2, 73 }
                                 << QStringList { "Où est Gap ?", "Où est La Rochelle ?" } << 0;
    QTest::newRow("numbers") << 2 << QList<int> { 2 }
                             << QStringList { "Où est le département n° 05" } << 0;
}

void TestMapGame::pluralSubjectsAskWhereAre()
{
    QFETCH(int, entry);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, questions);
    QFETCH(int, plurals);

    Game game;
    Player player(game);
    player.choose(entry);
    player.start();
    int pluralAsked = 0;
    // Stops at 95 because each pass ends with a skip, and position 96 is not looked at. A plural
    // subject drawn there would not be in the expected total.
    for (int position = 1; position < 96; ++position) {
        const QString question = player.text("question");
        // Gives -1 for a position the row does not list, and then just the general checks below
        // apply. In the departments row, position 69 gives 2, so the question is compared with
        // questions.at(2).
        const qsizetype at = positions.indexOf(position);
        if (at >= 0)
            QCOMPARE(question, questions.at(at));
        // Every question is about the subject shown below the map.
        QVERIFY(question.endsWith(QLatin1Char(' ') + player.text("deptmt_a_voir")));
        // A question has to begin with one form or the other: the plural is counted, and anything
        // else must be the singular or the test fails.
        if (question.startsWith(QStringLiteral("Où sont ")))
            ++pluralAsked;
        else
            QVERIFY2(question.startsWith(QStringLiteral("Où est ")), qPrintable(question));
        player.skip();
    }
    QCOMPARE(pluralAsked, plurals);
}

void TestMapGame::wholeGameRight_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("departments") << 0;
    QTest::newRow("prefectures") << 1;
    QTest::newRow("numbers") << 2;
}

// Answers all 96 questions rightly and checks the final state. The position is compared before
// each answer, so a click that is ignored or judged twice is noticed at once and not just in the
// totals.
void TestMapGame::wholeGameRight()
{
    QFETCH(int, entry);

    Game game;
    Player player(game);
    player.choose(entry);
    player.start();
    // Read after the start and before the first answer, because it is the first answer that counts
    // the try, not the start. The 96 answers together must add exactly one.
    const int triesBefore = player.count(&MapGame::nb_essais);
    for (int position = 1; position <= 96; ++position) {
        QCOMPARE(player.form->game().rang(), position);
        player.answerRight();
    }
    TForm1 *form = player.form;
    QCOMPARE(player.count(&MapGame::nb_reussites), 96);
    QCOMPARE(player.count(&MapGame::nb_erreurs), 0);
    QCOMPARE(player.count(&MapGame::nb_essais), triesBefore + 1);
    QCOMPARE(player.text("Nbrreussi"), QStringLiteral("96"));
    // An answer writes the number without a blank after the sign. Texts set by a skip, a reveal or
    // a change of game have one, as in "essai n° 0", so the two forms are not interchangeable in
    // these checks.
    QCOMPARE(player.text("essai"), QStringLiteral("essai n°1"));
    QCOMPARE(player.text("question"), QStringLiteral("Le jeu est terminé."));
    QCOMPARE(player.text("deptmt_a_voir"), QStringLiteral("Fin"));
    for (int i = 1; i <= 96; ++i) {
        QCOMPARE(form->point(i)->brushColor(), lime);
        QVERIFY(!form->point(i)->isEnabled());
    }
    // With the game over the selector opens again, while skip and reveal have no question left to
    // work on.
    QVERIFY(player.enabled("ComboBox1"));
    QVERIFY(!player.enabled("boutonPasse"));
    QVERIFY(!player.enabled("boutonVoir"));
}

// A miss marks the department that was asked, not the point that was clicked: the asked one turns
// red and shows its caption, the clicked one stays blue and can still be the answer to a later
// question.
void TestMapGame::wrongClickIsChargedToTheAskedDepartment()
{
    Game game;
    Player player(game);
    player.start();
    const int asked = player.asked();
    // Picked and stored before the click, since the answer changes the question and the colours.
    // The click is then sent directly, because answerWrong() would not tell which point it used.
    const int clicked = player.wrongBluePoint();
    QTest::mouseClick(player.form->point(clicked), Qt::LeftButton);

    QCOMPARE(player.form->point(clicked)->brushColor(), blue);
    QCOMPARE(player.form->point(asked)->brushColor(), red);
    QVERIFY(player.form->caption(asked)->isVisible());
    QCOMPARE(player.text("Nbrerreur"), QStringLiteral("1"));
    QCOMPARE(player.text("essai"), QStringLiteral("essai n°1"));
    QCOMPARE(player.form->game().rang(), 2);
    QVERIFY(!player.enabled("boutonVoir"));
    QVERIFY(!player.enabled("ComboBox1"));

    // Clicking the red point, or one already found, changes nothing.
    player.answerRight();
    // The miss took position 1 and the right answer position 2, so tirage(2) is the department
    // just found. Clicking it, or the red one, must leave the position at 3 with one error and one
    // success.
    const int found = player.form->game().tirage(2);
    for (int again : { asked, found }) {
        QTest::mouseClick(player.form->point(again), Qt::LeftButton);
        QCOMPARE(player.form->game().rang(), 3);
        QCOMPARE(player.text("Nbrerreur"), QStringLiteral("1"));
        QCOMPARE(player.text("Nbrreussi"), QStringLiteral("1"));
    }
}

// A miss on question 96 has to do two things at once: mark the asked department as usual and end
// the game, which disables all the points and reopens the selector.
void TestMapGame::wrongClickAtTheLastPosition()
{
    Game game;
    Player player(game);
    player.start();
    player.skipTo(96);
    const int last = player.asked();
    player.answerWrong();

    QCOMPARE(player.form->point(last)->brushColor(), red);
    QVERIFY(player.form->caption(last)->isVisible());
    QCOMPARE(player.text("Nbrerreur"), QStringLiteral("1"));
    QCOMPARE(player.text("question"), QStringLiteral("Le jeu est terminé."));
    QCOMPARE(player.text("deptmt_a_voir"), QStringLiteral("Fin"));
    QVERIFY(player.enabled("ComboBox1"));
    QVERIFY(!player.enabled("boutonPasse"));
    for (int i = 1; i <= 96; ++i)
        QVERIFY(!player.form->point(i)->isEnabled());
}

// Each block has its own Game so that both moves are tried as the very first one. A skip counts a
// try, costs no error and turns the reveal button off; a reveal counts no try, costs one error and
// leaves both buttons on.
void TestMapGame::skipAndRevealAtTheFirstPosition()
{
    {
        Game game;
        Player player(game);
        player.start();
        const int skipped = player.asked();
        player.skip();
        QCOMPARE(player.text("essai"), QStringLiteral("essai n° 1")); // a blank after a skip
        QCOMPARE(player.form->point(skipped)->brushColor(), blue);
        QVERIFY(!player.form->caption(skipped)->isVisible());
        QCOMPARE(player.text("Nbrerreur"), QStringLiteral("0"));
        QVERIFY(!player.enabled("boutonVoir"));
        QVERIFY(!player.enabled("ComboBox1"));
    }
    {
        Game game;
        Player player(game);
        player.start();
        const int revealed = player.asked();
        player.reveal();
        QCOMPARE(player.text("essai"), QStringLiteral("essai n° 0")); // no try counted
        QCOMPARE(player.form->point(revealed)->brushColor(), red);
        QVERIFY(player.form->caption(revealed)->isVisible());
        QCOMPARE(player.text("Nbrerreur"), QStringLiteral("1"));
        QVERIFY(!player.form->point(1)->isEnabled()); // the board is frozen while revealing
        QVERIFY(!player.get("Label99")->isVisible());
        QVERIFY(player.enabled("boutonVoir"));
        QVERIFY(player.enabled("boutonPasse"));
        QVERIFY(!player.enabled("ComboBox1"));
    }
}

// The end looks different according to the last move. After a skip the two lines read "Le jeu est
// terminé." and "Fin"; after a reveal the question line itself reads "Fin" and the subject line is
// hidden.
void TestMapGame::skipAndRevealAtTheLastPosition()
{
    {
        Game game;
        Player player(game);
        player.start();
        player.skipTo(96);
        player.skip();
        QCOMPARE(player.text("question"), QStringLiteral("Le jeu est terminé."));
        QCOMPARE(player.text("deptmt_a_voir"), QStringLiteral("Fin"));
        QCOMPARE(player.text("Nbrerreur"), QStringLiteral("0"));
        QVERIFY(!player.enabled("boutonPasse"));
        QVERIFY(!player.enabled("boutonVoir"));
        QVERIFY(player.enabled("ComboBox1"));
    }
    {
        Game game;
        Player player(game);
        player.start();
        // A game can be revealed from end to end because a reveal as first move keeps its button
        // enabled. That gives 96 errors, 96 red points and still no try.
        for (int position = 1; position <= 96; ++position)
            player.reveal();
        QCOMPARE(player.text("question"), QStringLiteral("Fin"));
        QVERIFY(!player.get("deptmt_a_voir")->isVisible());
        QCOMPARE(player.text("Nbrerreur"), QStringLiteral("96"));
        QCOMPARE(player.text("essai"), QStringLiteral("essai n° 0"));
        QVERIFY(!player.enabled("boutonPasse"));
        QVERIFY(!player.enabled("boutonVoir"));
        QVERIFY(player.enabled("ComboBox1"));
        for (int i = 1; i <= 96; ++i)
            QCOMPARE(player.form->point(i)->brushColor(), red);
    }
}

// A restart sets successes, errors and colours back but leaves the try number alone. Here it stays
// at 1 after the restart and becomes 2 with the next answer.
void TestMapGame::restartKeepsTheTryCount()
{
    Game game;
    Player player(game);
    player.start();
    player.answerRight();
    player.answerWrong();
    QCOMPARE(player.text("essai"), QStringLiteral("essai n°1"));
    player.start(); // "Re&commencer"
    QCOMPARE(player.form->game().rang(), 1);
    QCOMPARE(player.text("Nbrreussi"), QStringLiteral("0"));
    QCOMPARE(player.text("Nbrerreur"), QStringLiteral("0"));
    QCOMPARE(player.text("essai"), QStringLiteral("essai n°1"));
    for (int i = 1; i <= 96; ++i)
        QCOMPARE(player.form->point(i)->brushColor(), blue);
    player.answerRight();
    QCOMPARE(player.text("essai"), QStringLiteral("essai n°2"));
}

// Successes, errors and tries are kept per game. Ten right answers and one miss in the first game
// must not show in the second, and must be back when the first is chosen again.
void TestMapGame::countersSurviveAChangeOfGame()
{
    Game game;
    Player player(game);
    player.start();
    for (int i = 0; i < 10; ++i)
        player.answerRight();
    player.answerWrong();
    // The selector is closed once a question has been answered, so the game must be over before
    // another is chosen. After eleven answers the position is 12: 84 skips lead to 96 and one more
    // ends the game.
    player.finish();
    player.choose(1);
    QCOMPARE(player.text("essai"), QStringLiteral("essai n° 0"));
    QCOMPARE(player.text("Nbrreussi"), QStringLiteral("0"));
    player.choose(0);
    QCOMPARE(player.text("essai"), QStringLiteral("essai n° 1"));
    QCOMPARE(player.text("Nbrreussi"), QStringLiteral("10"));
    QCOMPARE(player.text("Nbrerreur"), QStringLiteral("1"));
    // The first start after coming back counts from zero again.
    player.start();
    QCOMPARE(player.text("Nbrreussi"), QStringLiteral("0"));
    QCOMPARE(player.text("Nbrerreur"), QStringLiteral("0"));
    // Still 1: the start has cleared successes and errors, but a try is added by the first answer
    // or skip and none has been made since.
    QCOMPARE(player.count(&MapGame::nb_essais), 1);
}

// Pairs each game with the placement table its captions are expected to follow. The numbers game
// is left out because it shows captions by other rules.
void TestMapGame::captionsInDepartmentAndPrefectureGames_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<Placements::Layout>("layout");
    QTest::newRow("departments") << 0 << Placements::Layout::Department;
    QTest::newRow("prefectures") << 1 << Placements::Layout::Prefecture;
}

// In these two games a caption shows after a miss or a reveal, stays hidden for a department that
// was found, and is hidden again by a restart. The test goes through these cases in one Game, so
// each start also has to clear what the round before left.
void TestMapGame::captionsInDepartmentAndPrefectureGames()
{
    QFETCH(int, entry);
    QFETCH(Placements::Layout, layout);

    Game game;
    Player player(game);
    player.choose(entry);
    player.start();
    const int revealed = player.asked();
    player.reveal();
    player.start();
    QVERIFY(!player.form->caption(revealed)->isVisible()); // hidden again by the restart
    const int found = player.asked();
    player.answerRight();
    const int missed = player.asked();
    player.answerWrong();

    QVERIFY(!player.form->caption(found)->isVisible());
    QVERIFY(!player.form->caption(revealed)->isVisible());
    Caption *label = player.form->caption(missed);
    // The expected text and place come from the placement table and not from the window, so a
    // caption that shows the wrong row is caught.
    const Placements::Row &row = Placements::row(layout, missed);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), row.text.toString());
    QCOMPARE(label->pos(), QPoint(row.captionLeft, row.captionTop));

    player.start();
    const int shown = player.asked();
    player.reveal();
    QVERIFY(player.form->caption(shown)->isVisible());
    QCOMPARE(player.form->caption(shown)->text(), Placements::row(layout, shown).text.toString());
}

// During the numbers game a point lies at its place in the department layout with the name as
// caption. A miss moves point and caption to the design layout and replaces the name by the
// department's code; the next start undoes this.
void TestMapGame::numbersGameMissGoesBackToTheDesignPlace()
{
    Game game;
    Player player(game);
    player.choose(2);
    player.startByKeyboard(); // keeps the list window out of the way
    const int missed = player.asked();
    player.answerWrong();

    // Looked up by the missed department, which was stored before the answer; by now asked() gives
    // the second question.
    const Placements::Row &design = Placements::row(Placements::Layout::Design, missed);
    QCOMPARE(player.form->point(missed)->pos(), QPoint(design.pointLeft, design.pointTop));
    QCOMPARE(player.form->caption(missed)->pos(), QPoint(design.captionLeft, design.captionTop));
    QCOMPARE(player.form->caption(missed)->text(), Catalogue::code(missed));
    QCOMPARE(player.form->caption(missed)->height(), 12);

    player.startByKeyboard();
    const Placements::Row &layout = Placements::row(Placements::Layout::Department, missed);
    QCOMPARE(player.form->point(missed)->pos(), QPoint(layout.pointLeft, layout.pointTop));
    QCOMPARE(player.form->caption(missed)->text(), layout.text.toString());
}

// The same button does different things on successive mouse clicks: the first starts the game and
// hides the list, the second shows the list over a frozen board, the third plays again. The
// button's text tells what the next click will do.
void TestMapGame::numbersGameListCycle()
{
    Game game;
    Player player(game);
    TForm3 *list = game.windows.Form3();
    auto *start = player.get<QPushButton>("re_commencer");
    player.choose(2);
    QVERIFY(list->isVisible());

    player.start(); // Ready to Started: the list goes away
    QVERIFY(!list->isVisible());
    QCOMPARE(start->text(), QStringLiteral("Revoir la &liste"));
    QVERIFY(player.form->point(1)->isEnabled());

    player.start(); // "Revoir la liste": a fresh game, at once frozen under the list
    QVERIFY(list->isVisible());
    QCOMPARE(start->text(), QStringLiteral("Re&commencer"));
    QVERIFY(!player.form->point(1)->isEnabled());
    QVERIFY(!player.enabled("boutonPasse"));
    QVERIFY(!player.enabled("boutonVoir"));
    QVERIFY(!player.get("deptmt_a_voir")->isVisible());

    player.start(); // "Re&commencer": play again
    QVERIFY(!list->isVisible());
    QCOMPARE(start->text(), QStringLiteral("Revoir la &liste"));
    QVERIFY(player.form->point(1)->isEnabled());

    // A right-button release only shows or hides the list.
    const int rang = player.form->game().rang();
    QTest::mouseClick(start, Qt::RightButton);
    QVERIFY(list->isVisible());
    QCOMPARE(player.form->game().rang(), rang);
    player.form->PopupMenu1->close();
}

// The list shown from the start button before any start of the numbers game
// leaves the button reading "Re&commencer", and the next start is a restart:
// it asks a question, but the counters, which only a first start shows, stay
// hidden.
void TestMapGame::listBeforeAnyStartMakesTheNextStartARestart()
{
    Game game;
    Player player(game);
    TForm3 *list = game.windows.Form3();
    auto *start = player.get<QPushButton>("re_commencer");
    player.choose(2);
    QTest::mouseClick(start, Qt::RightButton); // hides the list shown with the game
    // In Qt an open popup menu takes input for itself, so it is closed before the button is
    // clicked again.
    player.form->PopupMenu1->close();
    QTest::mouseClick(start, Qt::RightButton); // shows it again and stops the board
    player.form->PopupMenu1->close();
    QVERIFY(list->isVisible());
    QCOMPARE(start->text(), QStringLiteral("Re&commencer"));

    player.start();
    QVERIFY(!list->isVisible());
    QCOMPARE(start->text(), QStringLiteral("Revoir la &liste"));
    QVERIFY(player.get("deptmt_a_voir")->isVisible());
    QVERIFY(player.form->point(1)->isEnabled());
    // After an ordinary first start these four would be visible. The subject and the points do
    // appear, so the game can be played even though its counters are not shown.
    for (const char *counter : { "messageerreur", "Nbrerreur", "messagereussi", "Nbrreussi" })
        QVERIFY2(!player.get(counter)->isVisible(), counter);
}

// Choosing a game while another is started (before its first answer) leaves
// nothing to skip or reveal until the chosen game starts: the draw on the
// board belongs to the game left, and the chosen game's counts from earlier
// play stay as they were.
void TestMapGame::gameChosenWhileStartedWaitsForAStart()
{
    Game game;
    Player player(game);
    player.choose(2);
    player.start();
    player.answerRight();
    player.answerRight();
    player.answerWrong();
    player.finish();
    player.choose(0);
    player.start();
    // A start alone does not close the selector, which is what makes the change of game possible
    // at this moment.
    QVERIFY(player.enabled("ComboBox1"));
    // The numbers game, entry 2 in the selector, is counted under 3 here. The number is given
    // directly because count() would read the departments game, which is the current one.
    const int tries = player.form->game().nb_essais(3);

    player.choose(2);
    QVERIFY(!player.enabled("boutonPasse"));
    QVERIFY(!player.enabled("boutonVoir"));
    QCOMPARE(player.text("Nbrreussi"), QStringLiteral("2"));
    QCOMPARE(player.text("Nbrerreur"), QStringLiteral("1"));
    QCOMPARE(player.form->game().nb_essais(3), tries);
    for (int i = 1; i <= 96; ++i)
        QCOMPARE(player.form->point(i)->brushColor(), blue);

    // The start gives them back, with a fresh draw.
    player.start();
    QVERIFY(player.enabled("boutonPasse"));
    QVERIFY(player.enabled("boutonVoir"));
    QCOMPARE(player.form->game().rang(), 1);
    // The counts of 2 and 1 are cleared by the start, so a single reveal gives one error and no
    // success. Had they been kept, the errors would now be 2.
    player.reveal();
    QCOMPARE(player.text("Nbrerreur"), QStringLiteral("1"));
    QCOMPARE(player.text("Nbrreussi"), QStringLiteral("0"));
}

// Plays fast or untidy input within a single game, so each expected position builds on the steps
// before it: 2 after the double click, 3 after the middle button, 5 after the interrupted click.
void TestMapGame::hurriedPlayer()
{
    Game game;
    Player player(game);
    player.start();

    // A double click on the right point is judged once: press, release, then
    // the second press comes as a double click, and its release.
    MapPoint *first = player.form->point(player.asked());
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::mouseDClick(first, Qt::LeftButton);
    QTest::mouseRelease(first, Qt::LeftButton);
    QCOMPARE(player.form->game().rang(), 2);
    QCOMPARE(player.text("Nbrreussi"), QStringLiteral("1"));

    // Any button's release answers, the middle one too.
    QTest::mouseClick(player.form->point(player.asked()), Qt::MiddleButton);
    QCOMPARE(player.form->game().rang(), 3);

    // A skip between the press and the release: the release is judged against
    // the new question, once.
    MapPoint *pressed = player.form->point(player.asked());
    QTest::mousePress(pressed, Qt::LeftButton);
    // Called directly so that the press on the point stays pending; a mouse click on the skip
    // button would mix a second press and release into the sequence.
    player.form->boutonPasseClick();
    QTest::mouseRelease(pressed, Qt::LeftButton);
    // The press happened at position 3 and the skip moved the game to 4. The release on the old
    // point is then a wrong answer to question 4, which gives one error and position 5.
    QCOMPARE(player.form->game().rang(), 5);
    QCOMPARE(player.text("Nbrerreur"), QStringLiteral("1"));

    // Clicks on every point at the end of a game do nothing.
    player.skipTo(96);
    player.answerRight();
    const int errors = player.count(&MapGame::nb_erreurs);
    for (int i = 1; i <= 96; ++i)
        QTest::mouseClick(player.form->point(i), Qt::LeftButton);
    // All points are disabled once the game is over, so 96 more clicks leave the errors and the
    // final position as they were.
    QCOMPARE(player.count(&MapGame::nb_erreurs), errors);
    QCOMPARE(player.form->game().rang(), 96);
}

// A child double-clicks: press, release, press, double click, release, as
// the window delivers them. The first release answers; the second would
// charge an error to a question not yet read.
void TestMapGame::doubleClickOnAWrongPointIsOneError()
{
    Game game;
    Player player(game);
    player.start();
    const int asked = player.asked();
    MapPoint *wrong = player.form->point(player.wrongBluePoint());
    // The event is sent to the window and not to the point, so the point's centre is needed in the
    // window's coordinates.
    const QPoint onWrong = wrong->mapTo(player.form, wrong->rect().center());
    // Given a window, mouseDClick sends the complete sequence of presses and releases, and Qt
    // finds the widget under the cursor. Given a widget, as further down, it sends just the
    // double-click event, so the test adds the other events itself.
    QTest::mouseDClick(player.form->windowHandle(), Qt::LeftButton, {}, onWrong);

    QCOMPARE(player.count(&MapGame::nb_erreurs), 1);
    QCOMPARE(player.form->game().rang(), 2);
    QCOMPARE(player.form->point(asked)->brushColor(), red);
    // The second release must not have been judged: the department of question 2 is still blue.
    QCOMPARE(player.form->point(player.asked())->brushColor(), blue);
    QCOMPARE(player.text("Nbrerreur"), QStringLiteral("1"));

    // A click that comes later is an answer again.
    clickInWindow(player.form, onWrong);
    QCOMPARE(player.count(&MapGame::nb_erreurs), 2);
    QCOMPARE(player.form->game().rang(), 3);

    // A double click whose release never reached the point (the game ended
    // in between and disabled it) leaves the next game's click on it an answer.
    QTest::mousePress(wrong, Qt::LeftButton);
    QTest::mouseDClick(wrong, Qt::LeftButton);
    player.finish();
    QTest::mouseRelease(wrong, Qt::LeftButton);
    player.start();
    QTest::mouseClick(wrong, Qt::LeftButton);
    // An answer moves the game from 1 to 2 whether it is right or wrong, so this holds for
    // whatever department the new draw asks first.
    QCOMPARE(player.form->game().rang(), 2);

    // Two quick clicks on neighbouring points make a double click for Qt: the
    // second, on the point asked, is still an answer.
    MapPoint *right = player.form->point(player.asked());
    // This point has had no press of its own, just the double click and then the release. That
    // release must count, unlike the second one on a point that has already been answered with.
    QTest::mouseDClick(right, Qt::LeftButton);
    QTest::mouseRelease(right, Qt::LeftButton);
    QCOMPARE(player.form->game().rang(), 3);
    QCOMPARE(player.count(&MapGame::nb_reussites), 1);
}

// The set drops duplicates, so 96 entries after 96 questions mean that no department came twice.
// Three rounds in the same Game check that later draws keep this too. The number is read before
// the skip, which moves to the next question.
void TestMapGame::everyDepartmentAskedOnce()
{
    Game game;
    Player player(game);
    for (int round = 0; round < 3; ++round) {
        player.start();
        QSet<int> asked;
        for (int position = 1; position <= 96; ++position) {
            asked.insert(player.asked());
            player.skip();
        }
        QCOMPARE(asked.size(), 96);
    }
}

// What the board shows after a few moves, written out: the refresh of the
// board is checked here against literal texts, colours and places. The test
// games' fixed seed asks la Sarthe (72) first, then the Hautes-Alpes (05).
void TestMapGame::boardShowsTheRulesState_data()
{
    QTest::addColumn<int>("entry");
    // S starts with the mouse, K with the keyboard, R answers right, W on
    // another point, P skips, V reveals; "P*95" repeats.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("question"); // empty: hidden
    QTest::addColumn<QString>("subject"); // empty: hidden
    QTest::addColumn<QString>("tries");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("countsShown");
    QTest::addColumn<bool>("legendShown");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("enabled"); // points, Je passe, Voir, selector: a p v s
    QTest::addColumn<QColor>("colour"); // of the Sarthe's point
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("caption"); // the Sarthe's, empty: hidden
    QTest::addColumn<QPoint>("captionAt");
    QTest::addColumn<QPoint>("pointAt");

    // The column holds int, so the enumerators are converted here and the point's own mark is
    // converted in the same way before it is compared.
    const int none = int(MapPoint::Mark::None);
    const int tick = int(MapPoint::Mark::Tick);
    const int cross = int(MapPoint::Mark::Cross);
    // Where the Sarthe's caption is expected: under its name, under its code "72" after a miss in
    // the numbers game, and under "Le Mans" in the prefectures game. The last of these also has a
    // point place of its own.
    const QPoint sartheCaption(187, 171), sartheCode(196, 171), sartheMans(181, 191);
    const QPoint sarthePoint(197, 179), sartheMansPoint(196, 178);
    // clang-format off
    QTest::newRow("chosen") << 0 << ""
        << "" << "" << "essai n° 0" << "0" << "0" << false << false << "&Commencer" << "---s"
        << blue << none << "Sarthe" << sartheCaption << sarthePoint;
    QTest::newRow("started") << 0 << "S"
        << "Où est la Sarthe ?" << "la Sarthe ?" << "essai n° 0" << "0" << "0" << true << true
        << "Re&commencer" << "apvs" << blue << none << "" << sartheCaption << sarthePoint;
    QTest::newRow("found") << 0 << "S R"
        << "Où sont les Hautes-Alpes ?" << "les Hautes-Alpes ?" << "essai n°1" << "0" << "1"
        << true << true << "Re&commencer" << "ap--" << lime << tick << "" << sartheCaption
        << sarthePoint;
    QTest::newRow("missed") << 0 << "S W"
        << "Où sont les Hautes-Alpes ?" << "les Hautes-Alpes ?" << "essai n°1" << "1" << "0"
        << true << true << "Re&commencer" << "ap--" << red << cross << "Sarthe" << sartheCaption
        << sarthePoint;
    // A skip counts a try but leaves the department as it was: blue, without a mark or caption,
    // and with no error.
    QTest::newRow("skipped") << 0 << "S P"
        << "Où sont les Hautes-Alpes ?" << "les Hautes-Alpes ?" << "essai n° 1" << "0" << "0"
        << true << true << "Re&commencer" << "ap--" << blue << none << "" << sartheCaption
        << sarthePoint;
    // A reveal is the one first move after which the points are off while reveal stays on, giving
    // "-pv-". It also hides the legend and leaves the tries at 0.
    QTest::newRow("shown") << 0 << "S V"
        << "Où sont les Hautes-Alpes ?" << "les Hautes-Alpes ?" << "essai n° 0" << "1" << "0"
        << true << false << "Re&commencer" << "-pv-" << red << cross << "Sarthe" << sartheCaption
        << sarthePoint;
    // 95 skips lead from position 1 to 96, where the right answer ends the game. The first skip
    // counted the try, so the number is 1; the Sarthe was skipped first and is still blue.
    QTest::newRow("over by a click") << 0 << "S P*95 R"
        << "Le jeu est terminé." << "Fin" << "essai n° 1" << "0" << "1" << true << true
        << "Re&commencer" << "---s" << blue << none << "" << sartheCaption << sarthePoint;
    QTest::newRow("over by reveals") << 0 << "S V*96"
        << "Fin" << "" << "essai n° 0" << "96" << "0" << true << false << "Re&commencer" << "---s"
        << red << cross << "Sarthe" << sartheCaption << sarthePoint;
    QTest::newRow("prefectures, missed") << 1 << "S W"
        << "Où est Gap ?" << "Gap ?" << "essai n°1" << "1" << "0" << true << true
        << "Re&commencer" << "ap--" << red << cross << "Le Mans" << sartheMans << sartheMansPoint;
    QTest::newRow("numbers, started") << 2 << "K"
        << "Où est le département n° 72" << "le département n° 72" << "essai n° 0" << "0" << "0"
        << true << true << "Revoir la &liste" << "apvs" << blue << none << "Sarthe"
        << sartheCaption << sarthePoint;
    QTest::newRow("numbers, missed: back at the design place") << 2 << "K W"
        << "Où est le département n° 05" << "le département n° 05" << "essai n°1" << "1" << "0"
        << true << true << "Revoir la &liste" << "ap--" << red << cross << "72" << sartheCode
        << sarthePoint;
    // The second mouse start opens the list: the question line stays, the subject line goes and
    // just the selector remains usable.
    QTest::newRow("numbers, the list shown again holds the board") << 2 << "S S"
        << "Où est le département n° 72" << "" << "essai n° 0" << "0" << "0" << true << true
        << "Re&commencer" << "---s" << blue << none << "Sarthe" << sartheCaption << sarthePoint;
    // clang-format on
}

// Plays the row's script through the Player, then compares the window with the literal values. The
// Player's own check compares board and rules with each other; this one also catches the case
// where both agree on something wrong.
void TestMapGame::boardShowsTheRulesState()
{
    QFETCH(int, entry);
    QFETCH(QString, script);
    QFETCH(QString, question);
    QFETCH(QString, subject);
    QFETCH(QString, tries);
    QFETCH(QString, errors);
    QFETCH(QString, found);
    QFETCH(bool, countsShown);
    QFETCH(bool, legendShown);
    QFETCH(QString, startText);
    QFETCH(QString, enabled);
    QFETCH(QColor, colour);
    QFETCH(int, mark);
    QFETCH(QString, caption);
    QFETCH(QPoint, captionAt);
    QFETCH(QPoint, pointAt);

    Game game;
    Player player(game);
    // The window opens on the departments game, so rows for entry 0 start without touching the
    // selector.
    if (entry != 0)
        player.choose(entry);
    // Empty parts are dropped, so an empty script gives no steps and the window is checked as it
    // opened.
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Drops the letter and the star and reads the rest as the count: "P*95" gives "95" and 95
        // skips. A step without a star is played once.
        const int times = step.contains(u'*') ? step.mid(2).toInt() : 1;
        for (int n = 0; n < times; ++n) {
            switch (step.at(0).toLatin1()) {
            case 'S':
                player.start();
                break;
            case 'K':
                player.startByKeyboard();
                break;
            case 'R':
                player.answerRight();
                break;
            case 'W':
                player.answerWrong();
                break;
            case 'P':
                player.skip();
                break;
            default:
                player.reveal();
                break;
            }
        }
    }

    TForm1 *form = player.form;
    auto *questionLine = player.get<Caption>("question");
    auto *subjectLine = player.get<Caption>("deptmt_a_voir");
    // An empty expected text stands for a hidden line, and its text is then not compared, since a
    // hidden widget can still hold an old one.
    QCOMPARE(questionLine->isVisible(), !question.isEmpty());
    if (!question.isEmpty())
        QCOMPARE(questionLine->text(), question);
    QCOMPARE(subjectLine->isVisible(), !subject.isEmpty());
    if (!subject.isEmpty())
        QCOMPARE(subjectLine->text(), subject);
    QCOMPARE(player.text("essai"), tries);
    QCOMPARE(player.text("Nbrerreur"), errors);
    QCOMPARE(player.text("Nbrreussi"), found);
    for (const char *name : { "messageerreur", "Nbrerreur", "messagereussi", "Nbrreussi" })
        QCOMPARE(player.get(name)->isVisible(), countsShown);
    QCOMPARE(player.get("Label99")->isVisible(), legendShown);
    QCOMPARE(player.get<QPushButton>("re_commencer")->text(), startText);
    // Packs four states into one text so that a failure shows them together; a dash means
    // disabled. After a first skip the result is "ap--". Point 1 stands for the board as a whole
    // and is not the point asked first.
    const QString on
        = QString(form->point(1)->isEnabled() ? QStringLiteral("a") : QStringLiteral("-"))
        + (player.enabled("boutonPasse") ? u'p' : u'-')
        + (player.enabled("boutonVoir") ? u'v' : u'-')
        + (player.enabled("ComboBox1") ? u's' : u'-');
    QCOMPARE(on, enabled);

    MapPoint *sarthe = form->point(72);
    QCOMPARE(sarthe->brushColor(), colour);
    QCOMPARE(int(sarthe->mark()), mark);
    QCOMPARE(sarthe->pos(), pointAt);
    Caption *label = form->caption(72);
    QCOMPARE(label->isVisible(), !caption.isEmpty());
    if (!caption.isEmpty())
        QCOMPARE(label->text(), caption);
    // Compared even when the caption is hidden, so rows without a visible caption still have to
    // give its place.
    QCOMPARE(label->pos(), captionAt);
}

// Supplies main() with an application object and runs the slots. The moc file is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestMapGame)
#include "tst_mapgame.moc"
