// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace QtTranslation {

QString install()
{
    // The game speaks French whatever the desktop's language.
    const QLocale french(QLocale::French, QLocale::France);
    const QString folders[]
        = { QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath) };
    for (const QString &folder : folders) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(french, QStringLiteral("qtbase"), QStringLiteral("_"), folder)
            && QCoreApplication::installTranslator(translator)) {
            return translator->filePath();
        }
        delete translator;
    }
    return {};
}

} // namespace QtTranslation
