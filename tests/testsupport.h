// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tests share: a fresh window set per test with a fixed seed,
// a printer that writes a PDF, and a recorder for requests to the desktop.
#pragma once

#include "app/windowset.h"
#include "platform/desktop.h"
#include "platform/printing.h"
#include "platform/random.h"
#include "requirefaces.h"

#include <QApplication>
#include <QDesktopServices>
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

// Runs a poppler tool (pdftotext, pdfinfo) on a printed file; empty when it fails.
inline QByteArray poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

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
