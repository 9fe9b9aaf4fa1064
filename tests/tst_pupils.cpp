// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Who plays, on the main window: the pupils' selector and its question for a
// new one, every answer kept as it is given, today's review in the region
// selector, and what the player is told when the class folder misbehaves.
#include "boardsupport.h"
#include "pupilsupport.h"
#include "quiz/Unit4.h"
#include "windows/results.h"

#include <QAbstractItemView>
#include <QTest>

namespace {

constexpr int Departments = MapGames::DepartmentsGame;

QStringList entries(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// Counts the questions "Nouveau joueur..." opens, cancelling each.
struct QuestionWatcher
{
    QuestionWatcher()
    {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<NewPupilDialog *>(QApplication::activeModalWidget())) {
                ++opened;
                dialog->reject();
            }
        });
        poll.start(10);
    }
    QTimer poll;
    int opened = 0;
};

PupilProgress::Parsed kept(const Classroom &room, const char *file)
{
    return PupilProgress::fromJson(room.folder->contents.at(QString::fromUtf8(file)));
}

} // namespace

class TestPupils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { requireChosenFaces(); }
    void theClassInFrenchOrder();
    void classReadOncePaintedAndArrived_data();
    void classReadOncePaintedAndArrived();
    void newPlayerAskedOnlyWhenChosen();
    void namesRefusedThenTaken();
    void everyAnswerKeptAsItIsGiven();
    void quizEntriesKept();
    void reviewOfferedWhenDue();
    void playersChosenOnlyBetweenGames();
    void longNameElided();
    void damagedFileToldAndSetAside();
    void unwritableFolderPlaysAsGuest();
};

void TestPupils::theClassInFrenchOrder()
{
    Classroom room([](MemoryFolder &folder) {
        for (const char *name : { "Zoé", "Émile", "adam", "Eva" })
            folder.contents[PupilNames::fileName(QString::fromUtf8(name))] = pupilFile(name);
    });
    QCOMPARE(entries(room.players()),
             (QStringList { "Invité", "adam", "Émile", "Eva", "Zoé", "Nouveau joueur..." }));
    QCOMPARE(room.form()->currentPupil(), QString());
    auto *carnet = room.form()->findChild<QPushButton *>(QStringLiteral("boutonCarnet"));
    QVERIFY(!carnet->isEnabled());
    room.choosePlayer(QStringLiteral("Émile"));
    QCOMPARE(room.form()->currentPupil(), QStringLiteral("Émile"));
    QVERIFY(carnet->isEnabled());
    // Choosing a pupil changes nothing on the board.
    QVERIFY(!room.form()->game().isStarted());
    QCOMPARE(room.form()->game().jeu(), Departments);
    room.choosePlayer(QString());
    QVERIFY(!carnet->isEnabled());

    // Without a class folder there is only the guest, as before.
    Game guestOnly;
    auto *players = guestOnly.windows.Form1()->findChild<PlayerSelector *>("ComboJoueur");
    QCOMPARE(entries(players), QStringList { "Invité" });
}

// Files that come later (a browser's storage, loaded while the board comes
// up) are read once the board is painted and once they are there, whichever
// is last: until then only the guest plays, and nothing can be written.
void TestPupils::classReadOncePaintedAndArrived_data()
{
    QTest::addColumn<bool>("arrivedFirst");
    QTest::newRow("painted, then arrived") << false;
    QTest::newRow("arrived, then painted") << true;
}

void TestPupils::classReadOncePaintedAndArrived()
{
    QFETCH(bool, arrivedFirst);
    Game game;
    SetCalendar clock { FirstDay };
    auto folder = std::make_unique<MemoryFolder>();
    folder->contents[PupilNames::fileName(QStringLiteral("Tom"))] = pupilFile("Tom");
    game.windows.setClass(std::move(folder), clock);
    game.windows.awaitClass();
    auto *players = game.windows.Form1()->findChild<PlayerSelector *>("ComboJoueur");
    const QStringList guestOnly { "Invité" };
    const QStringList theClass { "Invité", "Tom", "Nouveau joueur..." };
    if (arrivedFirst) {
        game.windows.classArrived();
        QTest::qWait(50);
        QCOMPARE(entries(players), guestOnly); // not before the first paint
    }
    QVERIFY(showActive(game.windows.Form1()));
    if (!arrivedFirst) {
        QTest::qWait(50);
        QCOMPARE(entries(players), guestOnly);
        game.windows.classArrived();
    }
    QTRY_COMPARE(entries(players), theClass);
}

void TestPupils::newPlayerAskedOnlyWhenChosen()
{
    Classroom room([](MemoryFolder &folder) {
        folder.contents[QStringLiteral("eleve-tom.json")] = pupilFile("Tom");
    });
    QVERIFY(showActive(room.form()));
    PlayerSelector *players = room.players();
    players->setFocus();
    QuestionWatcher watcher;
    // The arrows pass over it: shown, not asked, and the pupil stays Tom.
    QTest::keyClick(players, Qt::Key_Down);
    QCOMPARE(room.form()->currentPupil(), QStringLiteral("Tom"));
    QTest::keyClick(players, Qt::Key_Down);
    QCOMPARE(players->currentText(), QStringLiteral("Nouveau joueur..."));
    QTest::keyClick(players, Qt::Key_Down);
    QTest::qWait(50);
    QCOMPARE(watcher.opened, 0);
    QCOMPARE(room.form()->currentPupil(), QStringLiteral("Tom"));
    // Enter on it asks.
    QTest::keyClick(players, Qt::Key_Return);
    QTRY_COMPARE(watcher.opened, 1);
    QCOMPARE(players->currentText(), QStringLiteral("Tom"));
    // Chosen from the open list, it asks.
    players->showPopup();
    QAbstractItemView *list = players->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex last = list->model()->index(players->count() - 1, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(last).center());
    QTRY_COMPARE(watcher.opened, 2);
    QCOMPARE(room.form()->currentPupil(), QStringLiteral("Tom"));
    // Leaving the box on it without Enter shows who plays.
    QVERIFY(showActive(room.form()));
    players->setFocus();
    QTRY_VERIFY(players->hasFocus());
    QTest::keyClick(players, Qt::Key_End);
    QCOMPARE(players->currentText(), QStringLiteral("Nouveau joueur..."));
    QTest::keyClick(players, Qt::Key_Tab);
    QTRY_VERIFY(!players->hasFocus());
    QCOMPARE(players->currentText(), QStringLiteral("Tom"));
    QCOMPARE(watcher.opened, 2);
    // Asked again while the question is open (a page's Enter reaching the box
    // as well as the open list): one question.
    QTimer::singleShot(0, players, [players] { emit players->newPlayerAsked(); });
    emit players->newPlayerAsked();
    QTRY_COMPARE(watcher.opened, 3);
    QTest::qWait(100);
    QCOMPARE(watcher.opened, 3);
}

void TestPupils::namesRefusedThenTaken()
{
    Classroom room;
    const QStringList refusals = room.addPupil(
        { QStringLiteral("../../etc"), QString(31, u'x'), QString(), QStringLiteral("Léa") });
    QCOMPARE(refusals.size(), 3);
    QCOMPARE(refusals[0], PupilNames::refusal(PupilNames::Verdict::Forbidden));
    QCOMPARE(refusals[1], PupilNames::refusal(PupilNames::Verdict::TooLong));
    QCOMPARE(refusals[2], PupilNames::refusal(PupilNames::Verdict::Empty));
    // Taken, written at once, and chosen.
    QCOMPARE(room.form()->currentPupil(), QStringLiteral("Léa"));
    QVERIFY(room.folder->contents.count(QStringLiteral("eleve-lea.json")));
    QCOMPARE(entries(room.players()), (QStringList { "Invité", "Léa", "Nouveau joueur..." }));
    // The same name again, case and accents aside: refused; given up, Léa plays on.
    QCOMPARE(room.addPupil({ QStringLiteral("LEA") }),
             QStringList { PupilNames::refusal(PupilNames::Verdict::Taken) });
    QCOMPARE(room.form()->currentPupil(), QStringLiteral("Léa"));
    QCOMPARE(room.folder->contents.size(), 1u);
}

void TestPupils::everyAnswerKeptAsItIsGiven()
{
    Classroom room;
    room.addPupil({ QStringLiteral("Léa") });
    TForm1 *form = room.form();
    form->re_commencerClick();
    const int first = form->game().asked();
    form->ShapeMouseUp(first);
    // Written before the game ends: a program closed now keeps it.
    QCOMPARE(*kept(room, "eleve-lea.json").progress.record(Departments, first),
             (Progress::Record { 1, Progress::dayOf(FirstDay) }));
    const int second = form->game().asked();
    form->ShapeMouseUp(wrongBluePoint(form)); // a miss
    const int third = form->game().asked();
    form->boutonPasseClick();
    const PupilProgress lea = kept(room, "eleve-lea.json").progress;
    QCOMPARE(lea.record(Departments, second)->box, 0);
    QCOMPARE(lea.record(Departments, third)->box, 0);
    QCOMPARE(int(lea.records(Departments).size()), 3);
    // The guest's answers are kept nowhere.
    room.choosePlayer(QString()); // refused while the game is under way
    QCOMPARE(form->currentPupil(), QStringLiteral("Léa"));
    while (form->game().moves().answer)
        form->boutonPasseClick();
    room.choosePlayer(QString());
    const int writes = room.folder->writes;
    room.play([](int) { return true; });
    QCOMPARE(room.folder->writes, writes);
}

void TestPupils::quizEntriesKept()
{
    Classroom room;
    room.addPupil({ QStringLiteral("Léa") });
    TForm4 *quiz = room.windows.Form4();
    emit quiz->entrySettled(101, true);
    emit quiz->entrySettled(1, false);
    const PupilProgress lea = kept(room, "eleve-lea.json").progress;
    QCOMPARE(lea.record(MapGames::QuizGame, 101)->box, 1);
    QCOMPARE(lea.record(MapGames::QuizGame, 1)->box, 0);
    QVERIFY(!lea.record(Departments, 1));
}

void TestPupils::reviewOfferedWhenDue()
{
    Classroom room;
    room.addPupil({ QStringLiteral("Léa") });
    TForm1 *form = room.form();
    auto *regions = form->findChild<QComboBox *>(QStringLiteral("ComboRegion"));
    const int offered = regions->count();
    // Bretagne: right on 22 and 29, the others skipped.
    const int bretagne = regions->findText(QStringLiteral("Bretagne"));
    regions->setCurrentIndex(bretagne);
    emit regions->activated(bretagne);
    room.play([](int department) { return department == 22 || department == 29; });
    QCOMPARE(regions->count(), offered); // nothing due today
    // The next day: the two skipped and the two found are due.
    room.clock.advance();
    choose(form, 1);
    choose(form, 0);
    QCOMPARE(regions->count(), offered + 1);
    QCOMPARE(regions->itemText(0), QStringLiteral("Toute la France"));
    QCOMPARE(regions->itemText(1), QStringLiteral("À revoir aujourd’hui (4)"));
    QCOMPARE(regions->currentText(), QStringLiteral("Bretagne"));
    regions->setCurrentIndex(1);
    emit regions->activated(1);
    form->re_commencerClick();
    QCOMPARE(form->game().departments(), (std::vector<int> { 22, 29, 35, 56 }));
    // All found: none due the same day, the entry goes, the whole country is next.
    while (form->game().moves().answer)
        form->ShapeMouseUp(form->game().asked());
    // The results name the review with its count once.
    QCOMPARE(room.windows.results()->findChild<QLabel *>(QStringLiteral("bilanEnsemble"))->text(),
             QStringLiteral("À revoir aujourd’hui (4)"));
    QCOMPARE(regions->count(), offered);
    QCOMPARE(regions->currentIndex(), 0);
    QCOMPARE(form->game().choice(), PlaySets::whole());
    // Each game has its own: nothing is due in the prefectures' game.
    choose(form, 1);
    QCOMPARE(regions->count(), offered);
}

void TestPupils::playersChosenOnlyBetweenGames()
{
    Classroom room;
    room.addPupil({ QStringLiteral("Léa") });
    TForm1 *form = room.form();
    form->re_commencerClick();
    QVERIFY(room.players()->isEnabled());
    form->ShapeMouseUp(form->game().asked());
    QVERIFY(!room.players()->isEnabled());
    QVERIFY(!form->findChild<QPushButton *>(QStringLiteral("boutonCarnet"))->isEnabled());
    while (form->game().moves().answer)
        form->boutonPasseClick();
    QVERIFY(room.players()->isEnabled());
}

void TestPupils::longNameElided()
{
    const QString name = QStringLiteral("Marie-Charlotte de la Fontaine");
    QCOMPARE(name.size(), 30);
    Classroom room;
    room.addPupil({ name });
    QVERIFY(showActive(room.form()));
    QCOMPARE(room.form()->currentPupil(), name);
    QCOMPARE(room.players()->toolTip(), name);
    QCOMPARE(room.players()->width(), 122);
    room.addPupil({ QStringLiteral("Ali") });
    QCOMPARE(room.players()->toolTip(), QString());
}

void TestPupils::damagedFileToldAndSetAside()
{
    MessageWatcher watcher;
    Classroom room([](MemoryFolder &folder) {
        folder.contents[QStringLiteral("eleve-lea.json")] = QByteArray("{\"format\": 1, \"nom");
        folder.contents[QStringLiteral("eleve-tom.json")] = pupilFile("Tom");
    });
    QVERIFY(watcher.text.contains(QStringLiteral("abime-eleve-lea.json")));
    QCOMPARE(watcher.owner, room.form());
    QCOMPARE(entries(room.players()), (QStringList { "Invité", "Tom", "Nouveau joueur..." }));
}

void TestPupils::unwritableFolderPlaysAsGuest()
{
    MessageWatcher watcher;
    Classroom room([](MemoryFolder &folder) {
        folder.writable = false;
        folder.contents[QStringLiteral("eleve-tom.json")] = pupilFile("Tom");
    });
    QVERIFY(watcher.text.contains(QStringLiteral("Invité")));
    QCOMPARE(entries(room.players()), QStringList { "Invité" });
    // Play goes on, and nothing more is said.
    watcher.text.clear();
    room.play([](int) { return true; });
    QCOMPARE(watcher.text, QString());

    // A folder that fails in the middle of a game: told once, the guest plays on.
    Classroom later;
    later.addPupil({ QStringLiteral("Léa") });
    later.folder->writable = false;
    later.form()->re_commencerClick();
    later.form()->ShapeMouseUp(later.form()->game().asked());
    QTRY_VERIFY(watcher.text.contains(QStringLiteral("Invité")));
    QCOMPARE(later.form()->currentPupil(), QString());
    watcher.text.clear();
    later.form()->ShapeMouseUp(later.form()->game().asked());
    QCOMPARE(watcher.text, QString());
}

QTEST_MAIN(TestPupils)
#include "tst_pupils.moc"
