// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed game: "cmake --install" into a staging folder under more than
// one prefix puts every file where the desktop looks for it, the desktop's
// validators accept the menu entry and the metainfo, and the installed program
// starts from another folder and finds its help there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString AppId = QStringLiteral("fr.tervalis.Tervalis");
const QString BinDir = QStringLiteral(TERVALIS_INSTALL_BINDIR);
const QString DataDir = QStringLiteral(TERVALIS_INSTALL_DATADIR);
const QString ShareDir = QStringLiteral(TERVALIS_INSTALL_SHAREDIR);
const QString ManDir = QStringLiteral(TERVALIS_INSTALL_MANDIR);

struct Run
{
    int exitCode = -1;
    QString output; // standard output and error together
};

Run run(const QString &program, const QStringList &arguments, const QString &workingDir = {},
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        result.output = QStringLiteral("did not finish: ") + program;
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void installedTree_data();
    void installedTree();

private:
    void checkFiles(const QDir &prefix);
    void checkDesktopFiles(const QDir &prefix);
    void checkStartsAndFindsHelp(const QDir &prefix);
};

void TestInstall::installedTree_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("/usr, as packaged") << QStringLiteral("/usr");
    QTest::newRow("another prefix") << QStringLiteral("/opt/tervalis-test");
}

void TestInstall::installedTree()
{
#ifdef Q_OS_WIN
    QSKIP("the Linux install tree (bin/, share/, menu entry): Windows installs from the MSI");
#endif
    QFETCH(QString, prefix);
    QTemporaryDir destdir;
    QVERIFY(destdir.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), destdir.path());
    const Run install = run(QStringLiteral(TERVALIS_CMAKE),
                            { QStringLiteral("--install"), QStringLiteral(TERVALIS_BUILD_DIR),
                              QStringLiteral("--prefix"), prefix },
                            {}, environment);
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));

    const QDir tree(destdir.path() + prefix);
    checkFiles(tree);
    if (QTest::currentTestFailed())
        return;
    checkDesktopFiles(tree);
    if (QTest::currentTestFailed())
        return;
    checkStartsAndFindsHelp(tree);
}

void TestInstall::checkFiles(const QDir &prefix)
{
    const QFileInfo program(prefix.filePath(BinDir + QStringLiteral("/tervalis")));
    QVERIFY2(program.isFile() && program.isExecutable(), qPrintable(program.filePath()));

    QFile help(prefix.filePath(DataDir + QStringLiteral("/Tervalis.pdf")));
    QVERIFY2(help.open(QIODevice::ReadOnly), qPrintable(help.fileName()));
    QVERIFY(help.read(5) == "%PDF-");

    for (const QString &file :
         { ShareDir + QStringLiteral("/applications/") + AppId + QStringLiteral(".desktop"),
           ShareDir + QStringLiteral("/metainfo/") + AppId + QStringLiteral(".metainfo.xml"),
           ShareDir + QStringLiteral("/icons/hicolor/scalable/apps/") + AppId
               + QStringLiteral(".svg"),
           ManDir + QStringLiteral("/man6/tervalis.6.gz"),
           ShareDir + QStringLiteral("/doc/tervalis/copyright"),
           ShareDir + QStringLiteral("/doc/tervalis/changelog.gz") })
        QVERIFY2(QFileInfo(prefix.filePath(file)).isFile(), qPrintable(file));

    // Each theme size holds a picture of that very size: a file put in the
    // wrong folder is drawn blurred, or not at all, by the desktop.
    for (int size : { 16, 24, 32, 48, 64, 128, 256 }) {
        const QString file
            = ShareDir + QStringLiteral("/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
        QImageReader reader(prefix.filePath(file));
        QVERIFY2(reader.canRead(), qPrintable(file));
        QCOMPARE(reader.size(), QSize(size, size));
    }
}

void TestInstall::checkDesktopFiles(const QDir &prefix)
{
    const QString desktopFile = prefix.filePath(ShareDir + QStringLiteral("/applications/") + AppId
                                                + QStringLiteral(".desktop"));
    const QString metainfo = prefix.filePath(ShareDir + QStringLiteral("/metainfo/") + AppId
                                             + QStringLiteral(".metainfo.xml"));

    // The menu entry starts the installed program by the name installed, and
    // names an icon the theme has. (QSettings would split values at commas.)
    QFile entryFile(desktopFile);
    QVERIFY(entryFile.open(QIODevice::ReadOnly | QIODevice::Text));
    // Keys by group: the entry's own, and its action for the big screen.
    QHash<QString, QHash<QString, QString>> groups;
    QString group;
    for (const QString &line : QString::fromUtf8(entryFile.readAll()).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (line.startsWith(u'['))
            group = line.mid(1, line.size() - 2);
        else if (equals > 0)
            groups[group].insert(line.left(equals), line.mid(equals + 1));
    }
    const QHash<QString, QString> entry = groups.value(QStringLiteral("Desktop Entry"));
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("tervalis"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), AppId);
    // The class of the game's X11 windows (its application name): through
    // XWayland the desktop finds this entry, its name and icon, by it.
    QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), QStringLiteral("Tervalis"));
    QVERIFY(!entry.value(QStringLiteral("Name[fr]")).isEmpty());
    QVERIFY(!entry.value(QStringLiteral("Comment[fr]")).isEmpty());
    // A second entry in the menu starts the game as large as the screen allows.
    QCOMPARE(entry.value(QStringLiteral("Actions")), QStringLiteral("grand-ecran;"));
    const QHash<QString, QString> screen
        = groups.value(QStringLiteral("Desktop Action grand-ecran"));
    QCOMPARE(screen.value(QStringLiteral("Name[fr]")), QStringLiteral("Tervalis – grand écran"));
    QCOMPARE(screen.value(QStringLiteral("Exec")), QStringLiteral("tervalis --grand-ecran"));

    QFile xml(metainfo);
    QVERIFY(xml.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(xml.readAll());
    QVERIFY(text.contains(QStringLiteral("<launchable type=\"desktop-id\">") + AppId
                          + QStringLiteral(".desktop</launchable>")));
    QVERIFY2(!text.contains(u'@'), "a value was left unconfigured");

    const Run desktopCheck = run(QStringLiteral("desktop-file-validate"), { desktopFile });
    QVERIFY2(desktopCheck.exitCode == 0 && desktopCheck.output.trimmed().isEmpty(),
             qPrintable(QStringLiteral("desktop-file-validate: ") + desktopCheck.output));

    const Run metainfoCheck
        = run(QStringLiteral("appstreamcli"),
              { QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo });
    static const QRegularExpression complaint(QStringLiteral("^[EW]: "),
                                              QRegularExpression::MultilineOption);
    QVERIFY2(metainfoCheck.exitCode == 0 && !metainfoCheck.output.contains(complaint),
             qPrintable(QStringLiteral("appstreamcli: ") + metainfoCheck.output));
}

void TestInstall::checkStartsAndFindsHelp(const QDir &prefix)
{
    // Started as the menu starts it: from a home folder without any help.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // That home is the account's: the game keeps its class and settings
    // there, never in the account that runs the test.
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char *own : { "XDG_DATA_HOME", "XDG_CONFIG_HOME" })
        environment.remove(QLatin1String(own));

    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(home.path());
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(prefix.filePath(BinDir + QStringLiteral("/tervalis")), {});
    QVERIFY2(game.waitForStarted(), qPrintable(game.errorString()));
    // Still up after a while: it found its libraries and its pictures and
    // waits for the player.
    QVERIFY2(!game.waitForFinished(2000),
             qPrintable(QStringLiteral("the installed game stopped: ")
                        + QString::fromLocal8Bit(game.readAll())));
    game.kill();
    game.waitForFinished();
    // Its class folder, made once the window was on the screen, where the
    // account's application data is.
    QVERIFY(QFileInfo(home.filePath(QStringLiteral(".local/share/Tervalis"))).isDir());

    // The same lookup as the game's, from the program folder of the tree.
    const QString probe = prefix.filePath(BinDir + QStringLiteral("/helpprobe"));
    QVERIFY(QFile::copy(QStringLiteral(TERVALIS_HELP_PROBE), probe));
    // In a sanitized build, Qt's caches left at exit must not count as the answer.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    const Run asked = run(probe, {}, home.path(), environment);
    QFile::remove(probe);
    QCOMPARE(asked.exitCode, 0);
    const QString expected
        = QUrl::fromLocalFile(prefix.filePath(DataDir + QStringLiteral("/Tervalis.pdf")))
              .toString();
    QVERIFY2(asked.output.split(u'\n').contains(expected),
             qPrintable(QStringLiteral("asked: ") + asked.output + QStringLiteral("\nexpected: ")
                        + expected));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
