// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#if QT_CONFIG(process)
#include <QProcess>
#endif
#ifdef Q_OS_WASM
#include "platform/browser.h"
#endif

#include <memory>
#include <utility>

namespace {

const QString HelpFile = QStringLiteral("Tervalis.pdf");

} // namespace

void ServicesOpener::open(const QUrl &document, Failure failed)
{
    if (!QDesktopServices::openUrl(document) && failed)
        failed();
}

#if QT_CONFIG(process)
CommandOpener::CommandOpener(const QString &program)
    : m_program(program)
{
}

// An opener still running is one that keeps its viewer in the foreground;
// stopping it leaves the viewer open.
CommandOpener::~CommandOpener() = default;

void CommandOpener::open(const QUrl &document, Failure failed)
{
    auto *process = new QProcess(this);
    // The viewer's own words are for a terminal, not for the game.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    // Answered once: a program that cannot start reports an error and no end.
    auto answered = std::make_shared<bool>(false);
    auto answer = [process, failed, answered](bool opened) {
        if (std::exchange(*answered, true))
            return;
        process->deleteLater();
        if (!opened && failed)
            failed();
    };
    connect(process, &QProcess::errorOccurred, this, [answer](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            answer(false);
    });
    connect(process, &QProcess::finished, this,
            [answer](int exitCode, QProcess::ExitStatus status) {
                answer(status == QProcess::NormalExit && exitCode == 0);
            });
    process->start(m_program,
                   { document.isLocalFile() ? document.toLocalFile() : document.toString() });
}
#endif

namespace Desktop {

QString helpDocument(const QString &programDir)
{
    // The data folder is found from the program's own place, never from the
    // prefix it was built for, so that a package or a moved tree still finds it.
    const QDir program(programDir);
    const QString candidates[] = {
        QDir::current().absoluteFilePath(HelpFile),
        program.absoluteFilePath(HelpFile),
        QDir::cleanPath(program.absoluteFilePath(QStringLiteral(TERVALIS_DATA_FROM_PROGRAM)) + u'/'
                        + HelpFile),
    };
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

QString bundledHelpDocument(const QString &programDir)
{
    return QDir::cleanPath(
        QDir(programDir).absoluteFilePath(QStringLiteral(TERVALIS_DATA_FROM_PROGRAM)) + u'/'
        + HelpFile);
}

void openHelp(DocumentOpener &opener, const std::function<void(const QString &)> &failed,
              const std::function<void(const QString &)> &missing)
{
#ifdef Q_OS_WASM
    Q_UNUSED(missing); // the server holds it, or the browser's tab says it does not
    opener.open(Browser::pageUrl().resolved(QUrl(HelpFile)), [failed] {
        if (failed)
            failed(HelpFile);
    });
#else
    const QString document = helpDocument(QCoreApplication::applicationDirPath());
    if (document.isEmpty()) {
        if (missing)
            missing(bundledHelpDocument(QCoreApplication::applicationDirPath()));
        return;
    }
    opener.open(QUrl::fromLocalFile(document), [failed, document] {
        if (failed)
            failed(document);
    });
#endif
}

QString displayPath(const QString &path)
{
    QString shown = QDir::toNativeSeparators(path);
    if (shown.size() >= 2 && shown.at(0).isLetter() && shown.at(1) == u':')
        shown.insert(2, QChar(0x2060));
    return shown;
}

void openLink(const QString &target)
{
    QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
}

DocumentOpener &servicesOpener()
{
    static ServicesOpener opener;
    return opener;
}

} // namespace Desktop
