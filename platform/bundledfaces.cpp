// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bundledfaces.h"

#include <QDirIterator>
#include <QFontDatabase>

#include <utility>

namespace BundledFaces {

QStringList load()
{
    static bool loaded = false;
    static QStringList failed;
    if (std::exchange(loaded, true))
        return failed;
    QDirIterator faces(QStringLiteral(":/faces"), { QStringLiteral("*.ttf") }, QDir::Files);
    bool any = false;
    while (faces.hasNext()) {
        const QString face = faces.next();
        any = true;
        if (QFontDatabase::addApplicationFont(face) < 0)
            failed.append(face);
    }
    // A program built without them draws with whatever stands in.
    if (!any)
        failed.append(faces.path());
    return failed;
}

} // namespace BundledFaces
