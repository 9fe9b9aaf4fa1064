// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil's progress without a window: the boxes and the days, what today's
// review deals, the names a pupil may take, and the files of the class
// folder: written, read back, damaged, of a newer format, refused by the
// folder, and written by two PCs at once.
#include "game/classbook.h"
#include "game/classsummary.h"
#include "game/mapgames.h"
#include "game/progress.h"
#include "game/pupilnames.h"
#include "platform/calendar.h"
#include "platform/classfolder.h"
#include "rulesupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using Progress::Record;

namespace {

constexpr int Departments = MapGames::DepartmentsGame;
constexpr int Quiz = MapGames::QuizGame;
constexpr Progress::Day Monday = 2461393; // a day like any other
const QDate MondayDate = QDate::fromJulianDay(Monday);

// A record given as a box, or none: "never asked".
std::optional<Record> recordOf(int box, int daysBefore)
{
    if (box < 0)
        return std::nullopt;
    return Record { box, Monday - daysBefore };
}

struct Book
{
    MemoryFolder folder;
    SetCalendar clock { MondayDate };
    ClassBook book { &folder, clock };
};

} // namespace

class ProgressRules : public QObject
{
    Q_OBJECT

private slots:
    void answerMovesTheBox_data();
    void answerMovesTheBox();
    void dueAfterTheBoxesWait_data();
    void dueAfterTheBoxesWait();
    void knownAfterThreeDaysRightSinceTheLastMiss();
    void clockSetBackLosesNothingAndDealsNothingTwice();
    void reviewDeals_data();
    void reviewDeals();
    void namesAcceptedAndRefused_data();
    void namesAcceptedAndRefused();
    void fileNamesAreTheProgramsOwn();
    void pupilsInFrenchOrder();
    void filesWrittenAndReadBack();
    void damagedFilesSetAside_data();
    void damagedFilesSetAside();
    void newerFormatIsReadNotWritten();
    void unwritableFolderIsToldOnce();
    void writeMergesWhatAnotherPcWrote();
    void twoProcessesOnOnePupilKeepEveryAnswer();
    void classSummary();
};

void ProgressRules::answerMovesTheBox_data()
{
    QTest::addColumn<int>("box"); // -1: never asked
    QTest::addColumn<int>("daysBefore"); // when it was last asked
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("expectedBox");
    QTest::addColumn<int>("expectedDaysBefore");

    QTest::newRow("never asked, right") << -1 << 0 << true << 1 << 0;
    QTest::newRow("never asked, missed") << -1 << 0 << false << 0 << 0;
    QTest::newRow("box 0, right the next day") << 0 << 1 << true << 1 << 0;
    QTest::newRow("box 2, right") << 2 << 2 << true << 3 << 0;
    QTest::newRow("box 4, right") << 4 << 8 << true << 5 << 0;
    QTest::newRow("top box stays top") << 5 << 16 << true << 5 << 0;
    QTest::newRow("top box, missed") << 5 << 20 << false << 0 << 0;
    QTest::newRow("box 3, missed early") << 3 << 1 << false << 0 << 0;
    QTest::newRow("once a day: right again today") << 1 << 0 << true << 1 << 0;
    QTest::newRow("once a day: missed today, then right") << 0 << 0 << true << 0 << 0;
    QTest::newRow("clock set back: right") << 2 << -1 << true << 2 << -1;
    QTest::newRow("clock set back: missed") << 2 << -1 << false << 0 << -1;
}

void ProgressRules::answerMovesTheBox()
{
    QFETCH(int, box);
    QFETCH(int, daysBefore);
    QFETCH(bool, right);
    QFETCH(int, expectedBox);
    QFETCH(int, expectedDaysBefore);
    const std::optional<Record> before = recordOf(box, daysBefore);
    const Record after = Progress::answered(before ? &*before : nullptr, right, Monday);
    QCOMPARE(after.box, expectedBox);
    QCOMPARE(after.day, Monday - expectedDaysBefore);
}

void ProgressRules::dueAfterTheBoxesWait_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("wait");
    QTest::newRow("box 0") << 0 << 1;
    QTest::newRow("box 1") << 1 << 1;
    QTest::newRow("box 2") << 2 << 2;
    QTest::newRow("box 3") << 3 << 4;
    QTest::newRow("box 4") << 4 << 8;
    QTest::newRow("box 5") << 5 << 16;
}

void ProgressRules::dueAfterTheBoxesWait()
{
    QFETCH(int, box);
    QFETCH(int, wait);
    const Record kept { box, Monday };
    QCOMPARE(Progress::dueDay(kept), Monday + wait);
    QVERIFY(!Progress::isDue(kept, Monday + wait - 1));
    QVERIFY(Progress::isDue(kept, Monday + wait));
    QVERIFY(Progress::isDue(kept, Monday + wait + 30)); // still due, however late
    QCOMPARE(Progress::isKnown(kept), box >= 3);
}

void ProgressRules::knownAfterThreeDaysRightSinceTheLastMiss()
{
    PupilProgress pupil(QStringLiteral("Léa"));
    pupil.answer(Departments, 29, true, Monday);
    pupil.answer(Departments, 29, true, Monday); // the same day: counts once
    pupil.answer(Departments, 29, true, Monday + 1);
    QCOMPARE(Progress::shade(pupil.record(Departments, 29)), Progress::Shade::Learning);
    pupil.answer(Departments, 29, true, Monday + 3);
    QCOMPARE(pupil.record(Departments, 29)->box, 3);
    QCOMPARE(Progress::shade(pupil.record(Departments, 29)), Progress::Shade::Known);
    QCOMPARE(pupil.knownCount(Departments), 1);
    pupil.answer(Departments, 29, false, Monday + 7);
    QCOMPARE(Progress::shade(pupil.record(Departments, 29)), Progress::Shade::ToLearn);
    QCOMPARE(pupil.knownCount(Departments), 0);
    QCOMPARE(Progress::shade(pupil.record(Departments, 30)), Progress::Shade::NeverAsked);
    // Each game keeps its own: the prefectures' 29 was never asked.
    QVERIFY(!pupil.record(MapGames::PrefecturesGame, 29));
    // Out of range: nothing kept.
    pupil.answer(Departments, 97, true, Monday);
    pupil.answer(Quiz, 103, true, Monday);
    QVERIFY(!pupil.record(Departments, 97));
    pupil.answer(Quiz, 102, true, Monday);
    QVERIFY(pupil.record(Quiz, 102));
}

void ProgressRules::clockSetBackLosesNothingAndDealsNothingTwice()
{
    PupilProgress pupil(QStringLiteral("Léa"));
    pupil.answer(Departments, 1, true, Monday); // box 1, due Tuesday
    pupil.answer(Departments, 1, true, Monday + 1); // box 2, due Thursday
    QCOMPARE(pupil.due(Departments, Monday + 1), std::vector<int> {});
    // The clock goes back to Monday: box 2 is kept and nothing comes due.
    pupil.answer(Departments, 1, true, Monday);
    QCOMPARE(*pupil.record(Departments, 1), (Record { 2, Monday + 1 }));
    QCOMPARE(pupil.due(Departments, Monday), std::vector<int> {});
    // Back on the right day, it is due when its box says, once.
    QCOMPARE(pupil.due(Departments, Monday + 3), std::vector<int> { 1 });
    pupil.answer(Departments, 1, true, Monday + 3);
    QCOMPARE(pupil.due(Departments, Monday + 3), std::vector<int> {});
    QCOMPARE(pupil.lastPlayed(), Monday + 3);
}

void ProgressRules::reviewDeals_data()
{
    // The pupil's records as "item:box:daysBefore", then what is due and dealt.
    QTest::addColumn<QString>("records");
    QTest::addColumn<QList<int>>("due"); // the longest overdue first
    QTest::addColumn<int>("dealtDue"); // how many of them the review deals
    QTest::addColumn<int>("dealtKnown"); // how many known ones not due on top

    QTest::newRow("nothing asked") << "" << QList<int> {} << 0 << 0;
    QTest::newRow("missed yesterday, learning, one not due")
        << "5:0:1 6:1:3 7:2:1" << QList<int> { 6, 5 } << 2 << 0;
    QTest::newRow("longest overdue first, ties by department")
        << "40:3:10 12:0:1 13:0:1 50:5:16" << QList<int> { 40, 12, 13, 50 } << 4 << 0;
    QTest::newRow("known and not due are drawn on top")
        << "1:0:1 2:3:1 3:4:1 4:5:1 8:3:0 9:4:2 10:5:3" << QList<int> { 1 } << 1 << 4;
    QTest::newRow("fewer known than four") << "1:0:1 2:3:1" << QList<int> { 1 } << 1 << 1;
    QTest::newRow("no due: only known ones") << "2:3:1 3:3:1" << QList<int> {} << 0 << 2;
}

void ProgressRules::reviewDeals()
{
    QFETCH(QString, records);
    QFETCH(QList<int>, due);
    QFETCH(int, dealtDue);
    QFETCH(int, dealtKnown);
    PupilProgress pupil(QStringLiteral("Léa"));
    for (const QString &entry : records.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(u':');
        pupil.set(Departments, parts[0].toInt(), { parts[1].toInt(), Monday - parts[2].toInt() });
    }
    const std::vector<int> dueNow = pupil.due(Departments, Monday);
    QCOMPARE(QList<int>(dueNow.begin(), dueNow.end()), due);
    ScriptedRandom random;
    const std::vector<int> deal = Progress::reviewDeal(pupil, Departments, Monday, random);
    QCOMPARE(int(deal.size()), dealtDue + dealtKnown);
    QVERIFY(std::is_sorted(deal.begin(), deal.end()));
    int known = 0;
    for (int department : deal) {
        const Record *kept = pupil.record(Departments, department);
        QVERIFY(kept);
        if (!Progress::isDue(*kept, Monday)) {
            QVERIFY(Progress::isKnown(*kept));
            ++known;
        }
    }
    QCOMPARE(known, dealtKnown);
    // The quiz has no sets: nothing to deal.
    QVERIFY(Progress::reviewDeal(pupil, Quiz, Monday, random).empty());
}

void ProgressRules::namesAcceptedAndRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<PupilNames::Verdict>("verdict");
    using V = PupilNames::Verdict;
    QTest::newRow("first name") << "Inès"
                                << "Inès" << V::Accepted;
    QTest::newRow("blanks trimmed and made one") << "  Jean   Paul "
                                                 << "Jean Paul" << V::Accepted;
    QTest::newRow("hyphen, digits") << "Marie-Ange 2"
                                    << "Marie-Ange 2" << V::Accepted;
    QTest::newRow("straight apostrophe made typographic")
        << "N'Golo" << QString::fromUtf8("N’Golo") << V::Accepted;
    QTest::newRow("decomposed accent composed")
        << QString::fromUtf8("Zoe\u0301") << QString::fromUtf8("Zoé") << V::Accepted;
    QTest::newRow("one character") << "Z"
                                   << "Z" << V::Accepted;
    QTest::newRow("30 characters") << QString(30, u'a') << QString(30, u'a') << V::Accepted;
    QTest::newRow("31 characters") << QString(31, u'a') << QString(31, u'a') << V::TooLong;
    QTest::newRow("empty") << ""
                           << "" << V::Empty;
    QTest::newRow("blanks only") << "   "
                                 << "" << V::Empty;
    QTest::newRow("a path") << "../eleve"
                            << "../eleve" << V::Forbidden;
    QTest::newRow("a slash") << "a/b"
                             << "a/b" << V::Forbidden;
    QTest::newRow("a dot") << "Léa."
                           << "Léa." << V::Forbidden;
    QTest::newRow("an emoji") << QString::fromUtf8("Léa 😀") << QString::fromUtf8("Léa 😀")
                              << V::Forbidden;
    QTest::newRow("taken, case aside") << "TOM"
                                       << "TOM" << V::Taken;
    QTest::newRow("taken, accents aside") << "Lea"
                                          << "Lea" << V::Taken;
    QTest::newRow("taken, apostrophe either way")
        << "Ma'ël" << QString::fromUtf8("Ma’ël") << V::Taken;
}

void ProgressRules::namesAcceptedAndRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(PupilNames::Verdict, verdict);
    const QStringList existing { QStringLiteral("Tom"), QStringLiteral("Léa"),
                                 QString::fromUtf8("Ma’ël") };
    QCOMPARE(PupilNames::cleaned(typed), kept);
    QCOMPARE(PupilNames::check(kept, existing), verdict);
    QCOMPARE(PupilNames::refusal(verdict).isEmpty(), verdict == PupilNames::Verdict::Accepted);

    // Through the book: a refused name makes no file.
    Book shelf;
    shelf.book.load();
    for (const QString &name : existing)
        QCOMPARE(shelf.book.add(name), PupilNames::Verdict::Accepted);
    const int files = int(shelf.folder.contents.size());
    QCOMPARE(shelf.book.add(typed), verdict);
    QCOMPARE(int(shelf.folder.contents.size()),
             files + (verdict == PupilNames::Verdict::Accepted ? 1 : 0));
}

void ProgressRules::fileNamesAreTheProgramsOwn()
{
    const QStringList names { QStringLiteral("Léa"),       QStringLiteral("Jean Paul"),
                              QStringLiteral("Jean-Paul"), QString::fromUtf8("N’Golo"),
                              QString::fromUtf8("Æsa"),    QStringLiteral("Con"),
                              QStringLiteral("Nul 2") };
    QSet<QString> seen;
    for (const QString &name : names) {
        const QString file = PupilNames::fileName(name);
        QVERIFY2(file.startsWith(QLatin1String("eleve-")) && file.endsWith(QLatin1String(".json")),
                 qPrintable(file));
        for (QChar c : file)
            QVERIFY2(c.unicode() < 128 && QStringLiteral("/\\:*?\"<>| ").indexOf(c) < 0,
                     qPrintable(file));
        QVERIFY2(!seen.contains(file), qPrintable(file));
        seen.insert(file);
    }
    QCOMPARE(PupilNames::fileName(QStringLiteral("Léa")), QStringLiteral("eleve-lea.json"));
    QCOMPARE(PupilNames::fileName(QStringLiteral("LEA")), PupilNames::fileName("Léa"));
}

void ProgressRules::pupilsInFrenchOrder()
{
    QStringList names { QStringLiteral("Zoé"),    QStringLiteral("émile"), QStringLiteral("Eva"),
                        QStringLiteral("Élodie"), QStringLiteral("adam"),  QStringLiteral("Ève") };
    PupilNames::sort(names);
    QCOMPARE(
        names,
        (QStringList { QStringLiteral("adam"), QStringLiteral("Élodie"), QStringLiteral("émile"),
                       QStringLiteral("Eva"), QStringLiteral("Ève"), QStringLiteral("Zoé") }));
}

void ProgressRules::filesWrittenAndReadBack()
{
    QTemporaryDir dir;
    DiskFolder folder(dir.filePath(QStringLiteral("classe")));
    SetCalendar clock(MondayDate);
    {
        ClassBook book(&folder, clock);
        book.load();
        QVERIFY(book.isWritable());
        QCOMPARE(book.add(QStringLiteral("Léa")), PupilNames::Verdict::Accepted);
        QVERIFY(book.record(QStringLiteral("Léa"), Departments, 20, true));
        QVERIFY(book.record(QStringLiteral("lea"), Departments, 96, false));
        clock.advance();
        QVERIFY(book.record(QStringLiteral("Léa"), Departments, 20, true));
        QVERIFY(book.record(QStringLiteral("Léa"), Quiz, 101, true));
        QVERIFY(book.takeNotices().empty());
    }
    // Read back by another run: every answer, as written at the time.
    ClassBook again(&folder, clock);
    again.load();
    QCOMPARE(again.names(), QStringList { QStringLiteral("Léa") });
    const PupilProgress *lea = again.pupil(QStringLiteral("Léa"));
    QVERIFY(lea);
    QCOMPARE(*lea->record(Departments, 20), (Record { 2, Monday + 1 }));
    QCOMPARE(*lea->record(Departments, 96), (Record { 0, Monday }));
    QCOMPARE(*lea->record(Quiz, 101), (Record { 1, Monday + 1 }));
    // A readable document: the format, the name, codes and days, nothing else.
    QFile file(dir.filePath(QStringLiteral("classe/eleve-lea.json")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close(); // Windows removes no file that is still open
    QCOMPARE(root.keys(), (QStringList { "format", "jeux", "nom" }));
    QCOMPARE(root["format"].toInt(), Progress::FormatVersion);
    const QJsonObject places = root["jeux"]["departements"].toObject();
    QCOMPARE(places.keys(), (QStringList { "2A", "2B" }));
    QCOMPARE(places["2A"]["jour"].toString(), MondayDate.addDays(1).toString(Qt::ISODate));
    QCOMPARE(root["jeux"]["quiz"].toObject().keys(), QStringList { "975" });
    // Removed, then all erased: the files go.
    QVERIFY(again.add(QStringLiteral("Tom")) == PupilNames::Verdict::Accepted);
    QVERIFY(again.remove(QStringLiteral("LÉA")));
    QVERIFY(!file.exists());
    QCOMPARE(again.names(), QStringList { QStringLiteral("Tom") });
    QVERIFY(again.eraseAll());
    QVERIFY(again.names().isEmpty());
    QVERIFY(folder.files(QStringLiteral("eleve-*.json")).isEmpty());
}

void ProgressRules::damagedFilesSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = [] {
        PupilProgress pupil(QStringLiteral("Léa"));
        pupil.answer(Departments, 1, true, Monday);
        return pupil.toJson();
    }();
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("JSON but no name") << QByteArray(R"({"format": 1, "jeux": {}})");
    QTest::newRow("a box out of range") << QByteArray(
        R"({"format":1,"nom":"Léa","jeux":{"departements":{"01":{"boite":9,"jour":"2026-12-14"}}}})");
    QTest::newRow("a code unknown") << QByteArray(
        R"({"format":1,"nom":"Léa","jeux":{"departements":{"977":{"boite":1,"jour":"2026-12-14"}}}})");
}

void ProgressRules::damagedFilesSetAside()
{
    QFETCH(QByteArray, bytes);
    Book shelf;
    shelf.folder.contents[QStringLiteral("eleve-lea.json")] = bytes;
    shelf.folder.contents[QStringLiteral("eleve-tom.json")] = PupilProgress("Tom").toJson();
    shelf.book.load();
    // Set aside under a name that says so, kept byte for byte; play goes on.
    QCOMPARE(shelf.book.names(), QStringList { QStringLiteral("Tom") });
    QCOMPARE(shelf.folder.contents.count(QStringLiteral("eleve-lea.json")), 0u);
    QCOMPARE(shelf.folder.contents.at(QStringLiteral("abime-eleve-lea.json")), bytes);
    const std::vector<ClassBook::Notice> notices = shelf.book.takeNotices();
    QCOMPARE(notices.size(), 1u);
    QCOMPARE(notices[0].kind, ClassBook::Notice::Kind::Damaged);
    QVERIFY(notices[0].text().contains(QLatin1String("abime-eleve-lea.json")));
    // The pupil starts again; a second damage is set aside beside the first.
    QCOMPARE(shelf.book.add(QStringLiteral("Léa")), PupilNames::Verdict::Accepted);
    shelf.folder.contents[QStringLiteral("eleve-lea.json")] = bytes;
    QVERIFY(shelf.book.record(QStringLiteral("Léa"), Departments, 2, true));
    QCOMPARE(shelf.folder.contents.at(QStringLiteral("abime-2-eleve-lea.json")), bytes);
    const auto reread = PupilProgress::fromJson(shelf.folder.contents.at("eleve-lea.json"));
    QCOMPARE(reread.status, PupilProgress::Parse::Read);
    QVERIFY(reread.progress.record(Departments, 2));
}

void ProgressRules::newerFormatIsReadNotWritten()
{
    Book shelf;
    const QByteArray newer = R"({"format": 2, "nom": "Léa", "couleur": "bleu",
        "jeux": {"departements": {"01": {"boite": 4, "jour": "2026-12-14"},
                                  "01-bis": {"boite": 1}}}})";
    shelf.folder.contents[QStringLiteral("eleve-lea.json")] = newer;
    shelf.book.load();
    QCOMPARE(shelf.book.names(), QStringList { QStringLiteral("Léa") });
    QVERIFY(shelf.book.isReadOnly(QStringLiteral("Léa")));
    QCOMPARE(shelf.book.pupil(QStringLiteral("Léa"))->record(Departments, 1)->box, 4);
    const std::vector<ClassBook::Notice> notices = shelf.book.takeNotices();
    QCOMPARE(notices.size(), 1u);
    QCOMPARE(notices[0].kind, ClassBook::Notice::Kind::Newer);
    // Played on, but never written over.
    QVERIFY(shelf.book.record(QStringLiteral("Léa"), Departments, 2, true));
    QCOMPARE(shelf.folder.contents.at(QStringLiteral("eleve-lea.json")), newer);
    QCOMPARE(shelf.folder.writes, 0);

    // Found newer only when writing (another PC upgraded meanwhile).
    Book later;
    later.book.load();
    later.book.add(QStringLiteral("Tom"));
    later.folder.contents[QStringLiteral("eleve-tom.json")] = R"({"format": 3, "nom": "Tom"})";
    QVERIFY(later.book.record(QStringLiteral("Tom"), Departments, 2, true));
    QVERIFY(later.book.isReadOnly(QStringLiteral("Tom")));
    QCOMPARE(later.folder.contents.at(QStringLiteral("eleve-tom.json")),
             QByteArray(R"({"format": 3, "nom": "Tom"})"));
}

void ProgressRules::unwritableFolderIsToldOnce()
{
    // In memory, a folder that refuses every write.
    Book shelf;
    shelf.folder.writable = false;
    shelf.book.load();
    QVERIFY(!shelf.book.isWritable());
    QVERIFY(shelf.book.add(QStringLiteral("Léa")) == PupilNames::Verdict::Accepted);
    QVERIFY(!shelf.book.record(QStringLiteral("Léa"), Departments, 1, true));
    std::vector<ClassBook::Notice> notices = shelf.book.takeNotices();
    QCOMPARE(notices.size(), 1u);
    QCOMPARE(notices[0].kind, ClassBook::Notice::Kind::Unwritable);
    QVERIFY(!shelf.book.record(QStringLiteral("Léa"), Departments, 2, true));
    QVERIFY(shelf.book.takeNotices().empty());

    // On disk, a folder that cannot exist: its place is a file (whoever runs
    // the test, even with every right).
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("fichier")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DiskFolder folder(dir.filePath(QStringLiteral("fichier/classe")));
    SetCalendar clock(MondayDate);
    ClassBook book(&folder, clock);
    book.load();
    QVERIFY(!book.isWritable());
    notices = book.takeNotices();
    QCOMPARE(notices.size(), 1u);
    QVERIFY(notices[0].text().contains(QStringLiteral("Invité")));
    book.add(QStringLiteral("Tom"));
    QVERIFY(!book.record(QStringLiteral("Tom"), Departments, 1, true));
    QVERIFY(book.takeNotices().empty());
}

void ProgressRules::writeMergesWhatAnotherPcWrote()
{
    Book shelf;
    shelf.book.load();
    shelf.book.add(QStringLiteral("Léa"));
    shelf.book.record(QStringLiteral("Léa"), Departments, 1, true);
    shelf.book.record(QStringLiteral("Léa"), Departments, 2, true);
    // Meanwhile another PC, the same day: 2 missed, 3 found; and yesterday's 4.
    PupilProgress other(QStringLiteral("Léa"));
    other.set(Departments, 2, { 0, Monday });
    other.set(Departments, 3, { 1, Monday });
    other.set(Departments, 4, { 2, Monday - 1 });
    other.set(Departments, 1, { 4, Monday - 3 }); // older than this PC's
    shelf.folder.contents[QStringLiteral("eleve-lea.json")] = other.toJson();
    shelf.book.record(QStringLiteral("Léa"), Departments, 5, false);
    const auto merged = PupilProgress::fromJson(shelf.folder.contents.at("eleve-lea.json"));
    QCOMPARE(merged.status, PupilProgress::Parse::Read);
    const PupilProgress &kept = merged.progress;
    QCOMPARE(*kept.record(Departments, 1), (Record { 1, Monday })); // the later day
    QCOMPARE(*kept.record(Departments, 2), (Record { 0, Monday })); // same day: lower box
    QCOMPARE(*kept.record(Departments, 3), (Record { 1, Monday }));
    QCOMPARE(*kept.record(Departments, 4), (Record { 2, Monday - 1 }));
    QCOMPARE(*kept.record(Departments, 5), (Record { 0, Monday }));
    // And this PC now knows what the other wrote.
    QCOMPARE(*shelf.book.pupil(QStringLiteral("Léa")), kept);
}

void ProgressRules::twoProcessesOnOnePupilKeepEveryAnswer()
{
    QTemporaryDir dir;
    const QString day = MondayDate.toString(Qt::ISODate);
    {
        // Léa is one of the class already, as when two PCs of a room play her.
        DiskFolder folder(dir.path());
        SetCalendar clock(MondayDate);
        ClassBook book(&folder, clock);
        book.load();
        QVERIFY(book.add(QStringLiteral("Léa")) == PupilNames::Verdict::Accepted);
    }
    auto pc = [&](const QString &first, const QString &last, const char *answer) {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(TERVALIS_PROGRESS_PROBE),
                       { dir.path(), QStringLiteral("Léa"), QString::number(Departments), first,
                         last, QLatin1String(answer), day });
        return process;
    };
    // Each answer is written as it is given, both at once; 37..60 by both.
    auto first = pc(QStringLiteral("1"), QStringLiteral("60"), "right");
    auto second = pc(QStringLiteral("37"), QStringLiteral("96"), "wrong");
    for (QProcess *process : { first.get(), second.get() }) {
        QVERIFY(process->waitForFinished(120000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }
    DiskFolder folder(dir.path());
    SetCalendar clock(MondayDate);
    ClassBook book(&folder, clock);
    book.load();
    QCOMPARE(book.names(), QStringList { QStringLiteral("Léa") });
    const PupilProgress *lea = book.pupil(QStringLiteral("Léa"));
    QCOMPARE(int(lea->records(Departments).size()), 96);
    for (int department = 1; department <= 96; ++department) {
        // Found by one and missed by the other the same day: the lower box.
        const int box = department <= 36 ? 1 : 0;
        QCOMPARE(*lea->record(Departments, department), (Record { box, Monday }));
    }
    QVERIFY(folder.files(QStringLiteral("*.lock")).isEmpty());
}

void ProgressRules::classSummary()
{
    Book shelf;
    shelf.book.load();
    for (const char *name : { "Zoé", "Adam", "Léa" })
        shelf.book.add(QString::fromUtf8(name));
    // Adam misses 13 and 2B, Léa 13, 2B and 21, Zoé 2A and 21.
    const std::pair<const char *, std::vector<int>> misses[]
        = { { "Adam", { 13, 96 } }, { "Léa", { 13, 96, 21 } }, { "Zoé", { 20, 21 } } };
    for (const auto &[name, departments] : misses)
        for (int department : departments)
            shelf.book.record(QString::fromUtf8(name), Departments, department, false);
    for (int day = 0; day < 8; ++day) { // Zoé knows 1 after three days
        shelf.book.record(QString::fromUtf8("Zoé"), Departments, 1, true);
        shelf.book.record(QString::fromUtf8("Zoé"), Quiz, 100, true);
        shelf.clock.advance();
    }
    const std::vector<ClassSummary::ToLearn> top = shelf.book.pupil("Adam")
        ? ClassSummary::mostToLearn(shelf.book, Departments)
        : std::vector<ClassSummary::ToLearn> {};
    QCOMPARE(top.size(), 4u);
    // Two pupils each for 13, 2B, 21 (2B before 21), then 2A.
    const int order[] = { 13, 96, 21, 20 };
    const int pupils[] = { 2, 2, 2, 1 };
    for (std::size_t i = 0; i < top.size(); ++i) {
        QCOMPARE(top[i].item, order[i]);
        QCOMPARE(top[i].pupils, pupils[i]);
    }
    const std::vector<ClassSummary::Row> rows = ClassSummary::rows(shelf.book);
    QCOMPARE(rows.size(), 3u);
    QCOMPARE(rows[2].name, QString::fromUtf8("Zoé"));
    QCOMPARE(rows[2].known[Departments], 1);
    QCOMPARE(rows[2].known[Quiz], 1);
    QCOMPARE(rows[2].lastPlayed, Monday + 7);
    QCOMPARE(rows[0].due, 2); // Adam's misses, due since the next day
    QCOMPARE(ClassSummary::knownText(Departments, 54), QStringLiteral("54 / 96 connus"));
    QCOMPARE(ClassSummary::knownText(Quiz, 3), QStringLiteral("3 / 102 connus"));
    // One is singular; none and more are plural, as the carnet says them.
    QCOMPARE(ClassSummary::knownSentence(Departments, 1),
             QStringLiteral("Tu connais 1 département sur 96."));
    QCOMPARE(ClassSummary::knownSentence(Departments, 0),
             QStringLiteral("Tu connais 0 départements sur 96."));
    QCOMPARE(ClassSummary::knownSentence(Quiz, 1), QStringLiteral("Tu connais 1 numéro sur 102."));
    QCOMPARE(ClassSummary::knownSentence(Quiz, 54),
             QStringLiteral("Tu connais 54 numéros sur 102."));

    const QByteArray csv = ClassSummary::csv(rows);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5); // the header, three pupils, and the last line's end
    QCOMPARE(lines[0].split(u';').size(), 7);
    QVERIFY(lines[0].startsWith(QString::fromUtf8("Élève;Localiser les départements;")));
    QCOMPARE(lines[3],
             QString::fromUtf8("Zoé;1 / 96 connus;0 / 96 connus;0 / 96 connus;"
                               "1 / 102 connus;%1;2")
                 .arg(MondayDate.addDays(7).toString(QStringLiteral("dd/MM/yyyy"))));
    QVERIFY(lines[4].isEmpty());
}

QTEST_GUILESS_MAIN(ProgressRules)
#include "tst_progressrules.moc"
