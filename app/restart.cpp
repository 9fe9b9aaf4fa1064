// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "restart.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

bool ProcessRestarter::restart(const QStringList &arguments)
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments,
                                   QDir::currentPath());
}
