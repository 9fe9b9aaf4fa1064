// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exportfile.h"

#include <QDir>
#include <QStandardPaths>

QString ExportFile::suggestedPath(const QString &fileName)
{
    // A dialog given a folder that does not exist falls back to the working one.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}
