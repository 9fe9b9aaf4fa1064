// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tests share: a fresh window set per test with a fixed seed,
// a printer that writes a PDF, and a recorder for requests to the desktop.
#pragma once

#include "app/windowset.h"
#include "platform/desktop.h"
#include "platform/printing.h"
#include "platform/random.h"
#include "printedpages.h"
#include "requirefaces.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPrinter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

// How long a test waits for something to come on screen (a window shown or active, a tooltip, a
// menu, a message): long, since a loaded machine or Wine can be slow, and spent only when the thing
// never comes.
inline constexpr int onScreenTimeout = 30000;

namespace PrintedPages {

struct Verdict
{
    bool skip = false;
    QString message; // why it skips, or what the pages show wrongly
};

inline QString currentTest()
{
    return QString::fromLatin1(QTest::currentTestFunction()) + u'/'
        + QString::fromUtf8(QTest::currentDataTag());
}
// The test whose printed pages were last handed over to be read elsewhere.
inline QString &handedOverBy()
{
    static QString test;
    return test;
}

// Checks a printed file against what its pages must show (printedpages.h). A Windows build hands
// the file and its description over to the folder TERVALIS_PRINTS names, for the building machine
// to read back: `part` tells apart the prints of one test.
inline Verdict verify(const QString &pdf, const Expected &expected, const QString &part)
{
#ifdef Q_OS_WIN
    const QString folder = qEnvironmentVariable("TERVALIS_PRINTS");
    if (folder.isEmpty())
        return { true,
                 QStringLiteral(
                     "poppler's tools do not run here: with TERVALIS_PRINTS naming a "
                     "folder, scripts/windows-test.sh reads the pages back on the host") };
    QString name = QStringList { QCoreApplication::applicationName(),
                                 QString::fromLatin1(QTest::currentTestFunction()),
                                 QString::fromUtf8(QTest::currentDataTag()), part,
                                 QGuiApplication::platformName() }
                       .join(u'-');
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("-"));
    const QString base = QDir(folder).filePath(name);
    QFile::remove(base + QStringLiteral(".pdf"));
    if (!QFile::copy(pdf, base + QStringLiteral(".pdf")))
        return { false, QStringLiteral("%1 could not be copied to %2.pdf").arg(pdf, base) };
    QFile description(base + QStringLiteral(".json"));
    if (!description.open(QIODevice::WriteOnly) || description.write(toJson(expected)) < 0)
        return { false, QStringLiteral("%1 could not be written").arg(description.fileName()) };
    handedOverBy() = currentTest();
    return {};
#else
    Q_UNUSED(part)
    const QStringList missing = missingTools();
    if (!missing.isEmpty())
        return { true,
                 QStringLiteral("poppler-utils is not installed (no %1)")
                     .arg(missing.join(QStringLiteral(", "))) };
    return { false, mismatch(pdf, expected) };
#endif
}

} // namespace PrintedPages

#define VERIFY_PRINTED(pdf, expected, part)                                                        \
    do {                                                                                           \
        const PrintedPages::Verdict verdict_ = PrintedPages::verify((pdf), (expected), (part));    \
        if (verdict_.skip)                                                                         \
            QSKIP(qPrintable(verdict_.message));                                                   \
        QVERIFY2(verdict_.message.isEmpty(), qPrintable(verdict_.message));                        \
    } while (false)

// At the end of a print test: its pages were handed over, not read here.
#define SKIP_IF_READ_ELSEWHERE()                                                                   \
    do {                                                                                           \
        if (PrintedPages::handedOverBy() == PrintedPages::currentTest())                           \
            QSKIP("the printed pages are read back on the host by scripts/windows-test.sh");       \
    } while (false)

class PdfPrinters final : public PrinterSource
{
public:
    std::unique_ptr<QPrinter> printer() override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputFile());
        ++jobs;
        return printer;
    }
    QString outputFile() const
    {
        return target.isEmpty() ? dir.filePath(QStringLiteral("print.pdf")) : target;
    }
    // A print written and not yet checked, cut to `cutTo` bytes when set: what
    // a killed print or a full disk leaves.
    void pdfWritten(const QString &part) override
    {
        if (cutTo >= 0)
            QFile::resize(part, cutTo);
    }

    QTemporaryDir dir;
    QString target; // the file printed into, print.pdf in `dir` when empty
    qint64 cutTo = -1;
    int jobs = 0;
};

// Captures QDesktopServices::openUrl for the schemes the game uses.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder()
    {
        for (const QString &scheme : schemes())
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlRecorder() override
    {
        for (const QString &scheme : schemes())
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }

private:
    static QStringList schemes()
    {
        return { QStringLiteral("file"), QStringLiteral("mailto"), QStringLiteral("http"),
                 QStringLiteral("https") };
    }
};

// No printer installed.
class NoPrinters final : public PrinterSource
{
public:
    std::unique_ptr<QPrinter> printer() override { return nullptr; }
};

// Closes whatever message box a command opens, and says what it read.
class MessageWatcher : public QObject
{
public:
    MessageWatcher()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            owner = box->parentWidget();
            box->accept();
        });
        m_poll.start(20);
    }

    QString text;
    QWidget *owner = nullptr;

private:
    QTimer m_poll;
};

// One game's worth of windows, built afresh for every test.
struct Game
{
    explicit Game(std::uint64_t seed = 20261216, DocumentOpener &opener = Desktop::servicesOpener())
        : random([seed] { return seed; })
        , windows(random, printers, opener)
    {
    }

    SeededRandom random;
    PdfPrinters printers;
    WindowSet windows;
};

// Shortcuts and accelerators work in the active window only.
inline bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, onScreenTimeout);
}
