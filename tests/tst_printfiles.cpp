// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Every print command that writes a PDF file puts it in place only when it is
// whole: a print that cannot be written, or is cut short, is told, and the file
// that was there before stays as it was.
#include "game/playsets.h"
#include "platform/pdffile.h"
#include "testsupport.h"
#include "widgets/listbox.h"
#include "windows/Unit3.h"
#include "windows/blankmap.h"
#include "windows/results.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>

namespace {

using Command = std::function<void(PrinterSource &)>;

// The print commands that reach a PDF file, each on its own window.
Command printCommand(const QString &name)
{
    if (name == QLatin1String("list"))
        return [](PrinterSource &printers) {
            TForm3 list(printers);
            list.RichEdit1->Imprimer1Click();
        };
    if (name == QLatin1String("results"))
        return [](PrinterSource &printers) {
            ResultsWindow results(printers);
            results.imprimerBilanClick();
        };
    const BlankMap::Sheet sheet
        = name == QLatin1String("answer key") ? BlankMap::Sheet::Key : BlankMap::Sheet::Map;
    return [sheet](PrinterSource &printers) {
        QWidget owner;
        BlankMap::printFor(&owner, printers, PlaySets::wholeCountry(), sheet);
    };
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What else than the target the print left in its folder.
QStringList leftBeside(const QString &target)
{
    const QFileInfo info(target);
    QStringList names
        = QDir(info.absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(info.fileName());
    return names;
}

const QByteArray previous = "%PDF-1.4\n% the pupil's earlier print\n%%EOF\n";

} // namespace

class TestPrintFiles : public QObject
{
    Q_OBJECT

private slots:
    void wholeFilesOnly_data();
    void wholeFilesOnly();
    void wholeness_data();
    void wholeness();
};

void TestPrintFiles::wholeFilesOnly_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("how"); // written, replaces, no folder, cut short
    for (const char *name : { "list", "results", "blank map", "answer key" })
        for (const char *how :
             { "written", "replaces", "no folder", "cut short", "cut to nothing" })
            QTest::newRow(
                qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(how))))
                << QString::fromLatin1(name) << QString::fromLatin1(how);
}

void TestPrintFiles::wholeFilesOnly()
{
    QFETCH(QString, command);
    QFETCH(QString, how);

    PdfPrinters printers;
    QVERIFY(printers.dir.isValid());
    const bool hadOne = how != QLatin1String("written") && how != QLatin1String("no folder");
    if (how == QLatin1String("no folder"))
        printers.target = printers.dir.filePath(QStringLiteral("gone/print.pdf"));
    if (how == QLatin1String("cut short"))
        printers.cutTo = 2000;
    if (how == QLatin1String("cut to nothing"))
        printers.cutTo = 0;
    const QString target = printers.outputFile();
    if (hadOne) {
        QFile earlier(target);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(previous);
    }

    MessageWatcher watcher;
    printCommand(command)(printers);
    QCoreApplication::processEvents();

    const bool fails = printers.cutTo >= 0 || how == QLatin1String("no folder");
    if (fails) {
        QVERIFY2(watcher.text.contains(QStringLiteral("«\u00a0print.pdf\u00a0»"))
                     && watcher.text.contains(QStringLiteral("n’a pas pu être écrit")),
                 qPrintable(watcher.text));
        QCOMPARE(contents(target), hadOne ? previous : QByteArray());
        QCOMPARE(QFileInfo::exists(target), hadOne);
    } else {
        QVERIFY2(watcher.text.isEmpty(), qPrintable(watcher.text));
        const QByteArray printed = contents(target);
        QVERIFY(printed.size() > previous.size());
        QVERIFY(PdfFileReplacement::isWhole(printed));
    }
    if (QFileInfo::exists(QFileInfo(target).absolutePath()))
        QCOMPARE(leftBeside(target), QStringList());
}

void TestPrintFiles::wholeness_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole") << QByteArray("%PDF-1.4\nbody\n%%EOF\n") << true;
    QTest::newRow("no line's end") << QByteArray("%PDF-1.4\nbody\n%%EOF") << true;
    QTest::newRow("Windows' line ends") << QByteArray("%PDF-1.4\r\nbody\r\n%%EOF\r\n") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("cut before its end") << QByteArray("%PDF-1.4\nbody\n%%EO") << false;
    QTest::newRow("not a PDF") << QByteArray("<html>%%EOF\n") << false;
    QTest::newRow("zeros after a full disk")
        << QByteArray("%PDF-1.4\nbody\n%%EOF\n") + QByteArray(64, '\0') << false;
}

void TestPrintFiles::wholeness()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, whole);
    QCOMPARE(PdfFileReplacement::isWhole(bytes), whole);
}

QTEST_MAIN(TestPrintFiles)
#include "tst_printfiles.moc"
