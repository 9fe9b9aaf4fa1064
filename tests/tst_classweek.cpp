// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil's week: one game a day for five days, the program started afresh
// each morning on the same class folder, the carnet and the class's summary
// read back every evening. Then the carnet's shades, what the two windows
// print, the table exported for a spreadsheet, and a pupil removed and the
// class erased as the teacher does it.
#include "boardsupport.h"
#include "pupilsupport.h"
#include "windows/blankmap.h"
#include "windows/carnet.h"
#include "windows/classwindow.h"
#include "windows/results.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <set>

namespace {

constexpr int Departments = MapGames::DepartmentsGame;
const QString Lea = QStringLiteral("Léa");

// Keeps a class folder from one program's run to the next: in memory, or a
// folder of the disk that each morning's program reads afresh.
struct Week
{
    QString path; // empty: in memory
    std::map<QString, QByteArray> folder;
    int day = 0;

    std::unique_ptr<Classroom> morning()
    {
        auto room = path.isEmpty()
            ? std::make_unique<Classroom>([this](MemoryFolder &own) { own.contents = folder; })
            : std::make_unique<Classroom>(std::make_unique<DiskFolder>(path));
        room->clock.set(FirstDay.addDays(day));
        return room;
    }
    void evening(const Classroom &room)
    {
        if (room.folder)
            folder = room.folder->contents;
        ++day;
    }
};

QString regionLine(const CarnetWindow &carnet, const char *region)
{
    for (const QString &line : carnet.regionLines())
        if (line.startsWith(QString::fromUtf8(region)))
            return line;
    return {};
}

} // namespace

class TestClassWeek : public QObject
{
    Q_OBJECT

private:
    TestAccount m_account;

private slots:
    void initTestCase() { requireChosenFaces(); }
    void aWeekOfPlay_data();
    void aWeekOfPlay();
    void carnetShadesToldApartInGrey();
    void carnetStandsBesideTheResults();
    void carnetAndSummaryPrinted();
    void summaryExportedForASpreadsheet();
    void exportOfferedInTheAccountsDocuments();
    void teacherRemovesAndErases();
};

void TestClassWeek::aWeekOfPlay_data()
{
    QTest::addColumn<bool>("onDisk");
    QTest::newRow("class folder in memory") << false;
    // Where the game keeps the class unless a teacher chose another folder.
    QTest::newRow("class folder at its default place") << true;
}

void TestClassWeek::aWeekOfPlay()
{
    QFETCH(bool, onDisk);
    // Each day, Bretagne's four (22, 29, 35, 56): what is due in the morning,
    // which are found, and what the carnet and the summary say at night.
    struct Day
    {
        int dueInTheMorning;
        std::set<int> missed;
        int knownAtNight;
    };
    const Day days[] = {
        { 0, { 35, 56 }, 0 }, // Monday, Bretagne itself: two skipped
        { 4, {}, 0 }, // Tuesday's review: the four, all found
        { 2, { 56 }, 0 }, // 35 and 56 are due; 56 missed again
        { 3, {}, 2 }, // 22 and 29 right on a third day: known
        { 2, {}, 3 }, // 35 and 56 due, 22 and 29 dealt as known ones
    };
    Week week;
    if (onDisk) {
        week.path = ClassFolders::defaultPath();
        QVERIFY2(m_account.holds(week.path), qPrintable(week.path));
        // Léa starts the week unknown, whatever a run before left.
        QFile::remove(QDir(week.path).filePath(PupilNames::fileName(Lea)));
    }
    for (const Day &day : days) {
        std::unique_ptr<Classroom> room = week.morning();
        TForm1 *form = room->form();
        if (week.day == 0)
            room->addPupil({ Lea });
        else
            room->choosePlayer(Lea);
        QCOMPARE(form->currentPupil(), Lea);
        auto *regions = form->findChild<QComboBox *>(QStringLiteral("ComboRegion"));
        if (day.dueInTheMorning == 0) {
            QVERIFY(!regions->itemText(1).startsWith(QStringLiteral("À revoir")));
            const int bretagne = regions->findText(QStringLiteral("Bretagne"));
            regions->setCurrentIndex(bretagne);
            emit regions->activated(bretagne);
        } else {
            QCOMPARE(regions->itemText(1),
                     QStringLiteral("À revoir aujourd’hui (%1)").arg(day.dueInTheMorning));
            regions->setCurrentIndex(1);
            emit regions->activated(1);
        }
        room->play([&day](int department) { return !day.missed.count(department); });
        // Today's set was Bretagne's: every department dealt is one of them.
        const QStringList brittany { QStringLiteral("22"), QStringLiteral("29"),
                                     QStringLiteral("35"), QStringLiteral("56") };
        for (int department : form->game().departments())
            QVERIFY2(brittany.contains(Catalogue::code(department)),
                     qPrintable(Catalogue::code(department)));

        // The carnet, as the pupil opens it at the end of the day.
        form->boutonCarnetClick();
        CarnetWindow *carnet = room->windows.carnet();
        QVERIFY(carnet->isVisible());
        QCOMPARE(carnet->windowTitle(), QStringLiteral("Carnet de Léa"));
        QCOMPARE(carnet->knownLine(),
                 QStringLiteral("Tu connais %1 départements sur 96.").arg(day.knownAtNight));
        QCOMPARE(carnet->dueLine(), QStringLiteral("À revoir aujourd’hui\u00a0: 0."));
        QCOMPARE(regionLine(*carnet, "Bretagne"),
                 QStringLiteral("Bretagne\u00a0: %1 / 4").arg(day.knownAtNight));
        QCOMPARE(regionLine(*carnet, "Normandie"), QStringLiteral("Normandie\u00a0: 0 / 5"));

        // The teacher's summary.
        room->windows.showClassSummary();
        ClassSummaryWindow *summary = room->windows.classSummary();
        QVERIFY(summary->isVisible());
        QTableWidget *table = summary->tableauClasse;
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), Lea);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("%1 / 96 connus").arg(day.knownAtNight));
        QCOMPARE(table->item(0, 5)->text(),
                 FirstDay.addDays(week.day).toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("0"));
        QStringList toLearn;
        for (int row = 0; row < summary->aApprendre->count(); ++row)
            toLearn.append(summary->aApprendre->item(row)->text());
        if (day.missed.count(56))
            QVERIFY2(toLearn.contains(QStringLiteral("56 Morbihan\u00a0: 1 élève")),
                     qPrintable(toLearn.join(u'|')));
        else
            QVERIFY2(!toLearn.join(u'|').contains(QStringLiteral("56 ")),
                     qPrintable(toLearn.join(u'|')));
        week.evening(*room);
    }
    // And the next Monday, from the files alone.
    std::unique_ptr<Classroom> room = week.morning();
    const PupilProgress *lea = room->book().pupil(Lea);
    QCOMPARE(lea->knownCount(Departments), 3);
    QCOMPARE(lea->lastPlayed(), Progress::dayOf(FirstDay.addDays(4)));
    if (!onDisk)
        return;
    // Her file alone is left there: no lock, no half-written copy, no probe.
    const QStringList left = QDir(week.path).entryList(
        { QStringLiteral("eleve-*"), QStringLiteral("*.lock"), QStringLiteral("*.tmp") },
        QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList { QStringLiteral("eleve-lea.json") });
}

void TestClassWeek::carnetShadesToldApartInGrey()
{
    PupilProgress pupil(Lea);
    pupil.set(Departments, 29, { 0, 1 }); // to learn
    pupil.set(Departments, 22, { 2, 1 }); // on its way
    pupil.set(Departments, 35, { 4, 1 }); // known; 56 never asked
    QImage image(1066, 1210, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CarnetMap::paint(painter, QRectF(0, 0, 1066, 1210), pupil, Departments);
    painter.end();
    // At each department's number place (inside it), twice the map's size.
    auto greyAt = [&](int department) {
        const QPointF at = BlankMap::numberPlace(department) * 2;
        int sum = 0;
        int samples = 0;
        for (int dx = -6; dx <= 6; ++dx)
            for (int dy = -6; dy <= 6; ++dy, ++samples)
                sum += qGray(image.pixel(int(at.x()) + dx, int(at.y()) + dy));
        return sum / samples;
    };
    const int never = greyAt(56);
    const int toLearn = greyAt(29);
    const int learning = greyAt(22);
    const int known = greyAt(35);
    // Four greys in order, each well apart from the next.
    QVERIFY2(
        never - toLearn >= 25 && toLearn - learning >= 25 && learning - known >= 25,
        qPrintable(QStringLiteral("%1 %2 %3 %4").arg(never).arg(toLearn).arg(learning).arg(known)));
    // And the legend names them.
    QCOMPARE(CarnetMap::legend(Progress::Shade::ToLearn), QStringLiteral("à apprendre"));
}

void TestClassWeek::carnetStandsBesideTheResults()
{
    Classroom room;
    room.addPupil({ Lea });
    QVERIFY(showActive(room.form()));
    room.play([](int) { return false; });
    ResultsWindow *results = room.windows.results();
    QTRY_VERIFY(results->isVisible());
    room.form()->boutonCarnetClick();
    CarnetWindow *carnet = room.windows.carnet();
    QTRY_VERIFY(carnet->isVisible());
    QVERIFY(carnet->windowTitle() == QStringLiteral("Carnet de Léa"));
    // Clear of the results wherever the screen can hold both, side by side or
    // one above the other (the results moved if need be), and both on it.
    const QRect screen = room.form()->screen()->availableGeometry();
    const QRect shown = results->frameGeometry();
    const QRect own = carnet->frameGeometry();
    const bool roomForBoth = shown.width() + own.width() <= screen.width()
        || shown.height() + own.height() <= screen.height();
    if (roomForBoth) {
        QVERIFY2(!own.intersects(shown),
                 qPrintable(QStringLiteral("the carnet at %1,%2 covers the results at %3,%4")
                                .arg(own.x())
                                .arg(own.y())
                                .arg(shown.x())
                                .arg(shown.y())));
        QVERIFY(screen.contains(own));
        QVERIFY(screen.contains(shown));
    }
    QVERIFY(own.intersected(shown).width() < shown.width());
    // Not blocking: the main window plays on while it is open.
    QVERIFY(!carnet->isModal());
    room.form()->re_commencerClick();
    QVERIFY(room.form()->game().moves().answer);
    // Another pupil: the carnet was the one before's, it goes.
    room.form()->ShapeMouseUp(room.form()->game().asked());
    while (room.form()->game().moves().answer)
        room.form()->boutonPasseClick();
    room.choosePlayer(QString());
    QVERIFY(!carnet->isVisible());
}

void TestClassWeek::carnetAndSummaryPrinted()
{
    Classroom room;
    room.addPupil({ Lea });
    room.play([](int department) { return department != 13; });
    room.form()->boutonCarnetClick();
    room.windows.carnet()->imprimerCarnetClick();
    QCOMPARE(room.printers.jobs, 1);
    PrintedPages::Expected carnet;
    carnet.title = room.windows.carnet()->windowTitle();
    for (const char *line :
         { "Carnet de Léa", "Localiser les départements", "Tu connais 0 départements sur 96.",
           "Bretagne : 0 / 4", "connu", "à apprendre" })
        carnet.phrases.append(QString::fromUtf8(line));
    VERIFY_PRINTED(room.printers.outputFile(), carnet, QStringLiteral("carnet"));

    room.windows.showClassSummary();
    room.windows.classSummary()->imprimerSuiviClick();
    QCOMPARE(room.printers.jobs, 2);
    PrintedPages::Expected summary;
    summary.title = QStringLiteral("Suivi de la classe");
    for (const char *line :
         { "Suivi de la classe", "Léa", "0 / 96 connus", "13 Bouches-du-Rhône : 1 élève" })
        summary.phrases.append(QString::fromUtf8(line));
    VERIFY_PRINTED(room.printers.outputFile(), summary, QStringLiteral("summary"));
    SKIP_IF_READ_ELSEWHERE();
}

void TestClassWeek::summaryExportedForASpreadsheet()
{
    Classroom room;
    for (const char *name : { "Zoé", "Léa" })
        room.addPupil({ QString::fromUtf8(name) });
    room.play([](int) { return true; }); // Léa, chosen last
    room.windows.showClassSummary();
    ClassSummaryWindow *summary = room.windows.classSummary();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("suivi.csv"));
    summary->askExportFile = [&path](QWidget *) {
        return path;
    };
    summary->exporterSuiviClick();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes, ClassSummary::csv(summary->rows()));
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    QVERIFY(lines[1].startsWith(QStringLiteral("Léa;0 / 96 connus;")));
    QVERIFY(lines[2].startsWith(QStringLiteral("Zoé;0 / 96 connus;")));
    // Cancelled: nothing written.
    QVERIFY(file.remove());
    summary->askExportFile = [](QWidget *) {
        return QString();
    };
    summary->exporterSuiviClick();
    QVERIFY(!QFile::exists(path));
}

// The save dialog opens in the account's documents, else its home, never in the
// program's working folder (from the Start menu, the install folder).
void TestClassWeek::exportOfferedInTheAccountsDocuments()
{
#ifndef Q_OS_LINUX
    QSKIP("the account's folders come from the system here, not from HOME");
#else
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    const QString documents = QDir(home.path()).filePath(QStringLiteral("Documents"));
    QVERIFY(QDir::current().absolutePath() != home.path());

    Classroom room;
    room.addPupil({ Lea });
    room.windows.showClassSummary();
    ClassSummaryWindow *summary = room.windows.classSummary();
    const auto offered = [summary] {
        QString folder, name;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            folder = dialog->directory().absolutePath();
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name = edit->text();
            dialog->reject();
        });
        summary->askExportFile(summary);
        return std::pair(folder, name);
    };

    // No documents folder yet: the home folder.
    QCOMPARE(offered(), std::pair(home.path(), QStringLiteral("suivi-de-la-classe.csv")));
    QVERIFY(QDir().mkpath(documents));
    QCOMPARE(offered(), std::pair(documents, QStringLiteral("suivi-de-la-classe.csv")));
#endif
}

void TestClassWeek::teacherRemovesAndErases()
{
    Classroom room;
    for (const char *name : { "Zoé", "Léa", "Tom" })
        room.addPupil({ QString::fromUtf8(name) });
    room.windows.showClassSummary();
    ClassSummaryWindow *summary = room.windows.classSummary();
    QStringList asked;
    bool answer = false;
    summary->confirm = [&](QWidget *, const QString &question, const QString &) {
        asked.append(question);
        return answer;
    };
    // Tom, who plays now, is chosen in the table; the teacher says no first.
    summary->tableauClasse->selectRow(1);
    QCOMPARE(summary->tableauClasse->currentRow(), 1);
    summary->retirerEleveClick();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0].contains(QStringLiteral("Tom")));
    QVERIFY(asked[0].contains(QStringLiteral("ne peut pas être annulé")));
    QCOMPARE(room.folder->contents.size(), 3u);
    answer = true;
    summary->retirerEleveClick();
    QCOMPARE(room.folder->contents.count(QStringLiteral("eleve-tom.json")), 0u);
    QCOMPARE(summary->tableauClasse->rowCount(), 2);
    QCOMPARE(room.form()->currentPupil(), QString()); // the guest plays on
    QCOMPARE(room.players()->count(), 4); // Invité, Léa, Zoé, Nouveau joueur...
    // Everything, asked first too.
    summary->toutEffacerClick();
    QCOMPARE(asked.size(), 3);
    QVERIFY(asked[2].contains(QStringLiteral("ne peut pas être annulé")));
    QVERIFY(room.folder->contents.empty());
    QCOMPARE(summary->tableauClasse->rowCount(), 0);
    QVERIFY(!summary->toutEffacer->isEnabled());
    QCOMPARE(room.players()->count(), 2);
}

QTEST_MAIN(TestClassWeek)
#include "tst_classweek.moc"
