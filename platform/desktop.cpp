// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace Desktop {

namespace {

const QString HelpFile = QStringLiteral("Tervalis.pdf");

} // namespace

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

void openHelp()
{
    const QString document = helpDocument(QCoreApplication::applicationDirPath());
    if (!document.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(document));
}

void openLink(const QString &target)
{
    QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
}

} // namespace Desktop
