// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What a start takes from the account's preferences, and what the class's
// menu leaves there: the size last chosen (a size on the command line wins)
// and the class folder a teacher chose.
#include "app/remembered.h"
#include "app/restart.h"
#include "platform/preferences.h"
#include "pupilsupport.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

class Restarts final : public Restarter
{
public:
    bool restart(const QStringList &arguments) override
    {
        asked.append(arguments);
        return starts;
    }
    QList<QStringList> asked;
    bool starts = true;
};

// Answers the next size question with "&Relancer".
void restartWhenAsked()
{
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box)
            box->findChild<QPushButton *>(QStringLiteral("relancer"))->click();
    });
}

} // namespace

class TestRemembered : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { requireChosenFaces(); }
    void startSize_data();
    void startSize();
    void pageStartSize_data();
    void pageStartSize();
    void sizeChosenIsKept();
    void folderChosenIsKept();
    void sizeKeptInTheAccountsFile();

private:
    TestAccount m_account;
};

void TestRemembered::startSize_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<WindowSize>("expected");
    QTest::newRow("nothing kept") << QStringList() << QString() << WindowSize::Normal;
    QTest::newRow("kept large") << QStringList() << "grande" << WindowSize::Large;
    QTest::newRow("kept screen") << QStringList() << "grand-ecran" << WindowSize::Projector;
    QTest::newRow("kept normal") << QStringList() << "normale" << WindowSize::Normal;
    QTest::newRow("unknown word") << QStringList() << "géante" << WindowSize::Normal;
    QTest::newRow("command line wins")
        << QStringList { "--grand-ecran" } << "normale" << WindowSize::Projector;
    QTest::newRow("restart's own")
        << QStringList { "--grande-taille" } << "grand-ecran" << WindowSize::Large;
}

void TestRemembered::startSize()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, kept);
    QFETCH(WindowSize, expected);
    MemoryPreferences preferences;
    if (!kept.isEmpty())
        preferences.setValue(Preferences::Size, kept);
    QCOMPARE(Remembered::startSize(arguments, preferences), expected);
}

// In the browser the page's address says it first, then the size last chosen
// there; with neither, the largest that fits the page.
void TestRemembered::pageStartSize_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<WindowSize>("expected");
    QTest::newRow("nothing") << QString() << QString() << WindowSize::Projector;
    QTest::newRow("kept normal") << QString() << "normale" << WindowSize::Normal;
    QTest::newRow("kept large") << QString() << "grande" << WindowSize::Large;
    QTest::newRow("unknown word kept") << QString() << "géante" << WindowSize::Projector;
    QTest::newRow("address wins") << "grande"
                                  << "normale" << WindowSize::Large;
    QTest::newRow("address asks the normal") << "normale"
                                             << "grand-ecran" << WindowSize::Normal;
    QTest::newRow("unknown word asked") << "immense"
                                        << "normale" << WindowSize::Projector;
}

void TestRemembered::pageStartSize()
{
    QFETCH(QString, asked);
    QFETCH(QString, kept);
    QFETCH(WindowSize, expected);
    MemoryPreferences preferences;
    if (!kept.isEmpty())
        preferences.setValue(Preferences::Size, kept);
    QCOMPARE(Remembered::pageStartSize(asked, preferences), expected);
}

void TestRemembered::sizeChosenIsKept()
{
    for (const bool starts : { true, false }) {
        Classroom room;
        MemoryPreferences preferences;
        Restarts restarter;
        restarter.starts = starts;
        room.windows.setPreferences(preferences);
        room.windows.setSize(WindowSize::Normal, restarter);
        restartWhenAsked();
        if (!starts) // then told so, and the size stays
            QTimer::singleShot(50, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->accept();
            });
        room.windows.changeSize(WindowSize::Projector);
        QCOMPARE(restarter.asked.size(), 1);
        QCOMPARE(Remembered::startSize({}, preferences),
                 starts ? WindowSize::Projector : WindowSize::Normal);
    }
}

void TestRemembered::folderChosenIsKept()
{
    QTemporaryDir dir;
    Classroom room;
    MemoryPreferences preferences;
    room.windows.setPreferences(preferences);
    room.windows.askClassFolder = [&dir](QWidget *, const QString &) {
        return dir.path();
    };
    room.windows.chooseClassFolder();
    QCOMPARE(Remembered::classFolder(preferences), dir.path());
    QCOMPARE(room.book().location(), QDir::toNativeSeparators(dir.path()));
    // A pupil added now has a file there.
    room.addPupil({ QStringLiteral("Léa") });
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("eleve-lea.json"))));
    // Cancelled: nothing changes.
    room.windows.askClassFolder = [](QWidget *, const QString &) {
        return QString();
    };
    room.windows.chooseClassFolder();
    QCOMPARE(Remembered::classFolder(preferences), dir.path());
    // Nothing kept: the default folder.
    QCOMPARE(Remembered::classFolder(MemoryPreferences()), ClassFolders::defaultPath());
}

// The account's own file, as the game writes it: what one start keeps, the
// next reads from the file alone, whatever the application's names.
void TestRemembered::sizeKeptInTheAccountsFile()
{
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QStringLiteral("Une autre école"));
    QCoreApplication::setApplicationName(QStringLiteral("Autre"));
    const std::pair<WindowSize, WindowSize> changes[]
        = { { WindowSize::Normal, WindowSize::Projector },
            { WindowSize::Projector, WindowSize::Normal } };
    for (const auto &[from, to] : changes) {
        AccountPreferences preferences;
        QVERIFY2(m_account.holds(preferences.fileName()), qPrintable(preferences.fileName()));
        Classroom room;
        Restarts restarter;
        room.windows.setPreferences(preferences);
        room.windows.setSize(from, restarter);
        restartWhenAsked();
        room.windows.changeSize(to);
        QCOMPARE(restarter.asked.size(), 1);
        QCOMPARE(Remembered::startSize({}, AccountPreferences()), to);
    }
    const QString name = AccountPreferences().fileName();
    QVERIFY2(name.endsWith(QStringLiteral("/Tervalis/Tervalis.ini")), qPrintable(name));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().contains("taille=normale"), qPrintable(name));
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
}

QTEST_MAIN(TestRemembered)
#include "tst_remembered.moc"
