// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Which "Tervalis.pdf" the help opens: the current directory's first, then the
// copy beside the program (a build folder), then the one in the data folder of
// an installed tree, found from the program's folder whatever the prefix.
#include "platform/desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestHelpDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void found_data();
    void found();

private:
    QString m_startDir;
};

namespace {

enum Place { Current = 1, BesideProgram = 2, DataFolder = 4 };

} // namespace

void TestHelpDocument::init()
{
    m_startDir = QDir::currentPath();
}

void TestHelpDocument::cleanup()
{
    QDir::setCurrent(m_startDir);
}

void TestHelpDocument::found_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("expected"); // 0: none
    QTest::newRow("only in the current directory") << int(Current) << int(Current);
    QTest::newRow("current directory before an installed copy")
        << (Current | DataFolder) << int(Current);
    QTest::newRow("current directory before a copy beside the program")
        << (Current | BesideProgram) << int(Current);
    QTest::newRow("beside the program, as in a build folder")
        << int(BesideProgram) << int(BesideProgram);
    QTest::newRow("beside the program before the data folder")
        << (BesideProgram | DataFolder) << int(BesideProgram);
    QTest::newRow("installed, started from elsewhere") << int(DataFolder) << int(DataFolder);
    QTest::newRow("nowhere") << 0 << 0;
}

void TestHelpDocument::found()
{
    QFETCH(int, copies);
    QFETCH(int, expected);

    // An installed tree under a prefix that is not the one the program was
    // configured for, and a home folder outside it to start from.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir top(root.path());
    const QString home = top.filePath(QStringLiteral("home"));
    const QString program = top.filePath(QStringLiteral("prefix/" TERVALIS_INSTALL_BINDIR));
    const QString data = top.filePath(QStringLiteral("prefix/" TERVALIS_INSTALL_DATADIR));
    for (const QString &dir : { home, program, data })
        QVERIFY(QDir().mkpath(dir));
    const QList<QPair<Place, QString>> places
        = { { Current, home }, { BesideProgram, program }, { DataFolder, data } };
    QString expectedPath;
    for (const auto &[place, dir] : places) {
        const QString path = QDir(dir).filePath(QStringLiteral("Tervalis.pdf"));
        if (copies & place) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4\n");
        }
        if (expected == place)
            expectedPath = path;
    }

    QVERIFY(QDir::setCurrent(home));
    QCOMPARE(QDir::cleanPath(Desktop::helpDocument(program)), expectedPath);
}

QTEST_APPLESS_MAIN(TestHelpDocument)
#include "tst_helpdocument.moc"
