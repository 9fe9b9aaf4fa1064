// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "restart.h"

#include <QCoreApplication>
#include <QDir>
#if QT_CONFIG(process)
#include <QProcess>
#endif
#ifdef Q_OS_WASM
#include "app/scaling.h"
#include "platform/browser.h"
#endif

#if QT_CONFIG(process)
bool ProcessRestarter::restart(const QStringList &arguments)
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments,
                                   QDir::currentPath());
}
#endif

#ifdef Q_OS_WASM
bool PageRestarter::restart(const QStringList &arguments)
{
    Browser::reload(Scaling::PageSizeKey,
                    Scaling::pageValueFor(Scaling::sizeFromArguments(arguments)));
    return true;
}
#endif
