// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "remembered.h"

#include "platform/classfolder.h"
#include "platform/preferences.h"
#include "scaling.h"

#include <optional>

namespace {

struct SizeName
{
    WindowSize size;
    const char *name;
};

// As the file writes them.
constexpr SizeName sizeNames[] = { { WindowSize::Normal, "normale" },
                                   { WindowSize::Large, "grande" },
                                   { WindowSize::Projector, "grand-ecran" } };

std::optional<WindowSize> keptSize(const Preferences &preferences)
{
    const QString kept = preferences.value(Preferences::Size);
    for (const SizeName &entry : sizeNames)
        if (kept == QLatin1String(entry.name))
            return entry.size;
    return std::nullopt;
}

} // namespace

WindowSize Remembered::startSize(const QStringList &arguments, const Preferences &preferences)
{
    // The command line (the menu entry "grand écran", a restart) says it first.
    if (!Scaling::argumentsFor(Scaling::sizeFromArguments(arguments)).isEmpty())
        return Scaling::sizeFromArguments(arguments);
    return keptSize(preferences).value_or(WindowSize::Normal);
}

WindowSize Remembered::pageStartSize(const QString &asked, const Preferences &preferences)
{
    if (!asked.isEmpty())
        return Scaling::sizeFromPage(asked);
    return keptSize(preferences).value_or(Scaling::sizeFromPage(asked));
}

void Remembered::keepSize(Preferences &preferences, WindowSize size)
{
    for (const SizeName &entry : sizeNames)
        if (entry.size == size)
            preferences.setValue(Preferences::Size, QLatin1String(entry.name));
}

QString Remembered::classFolder(const Preferences &preferences)
{
    const QString chosen = preferences.value(Preferences::ClassFolder);
    return chosen.isEmpty() || !ClassFolders::choiceOffered() ? ClassFolders::defaultPath()
                                                              : chosen;
}

void Remembered::keepClassFolder(Preferences &preferences, const QString &path)
{
    preferences.setValue(Preferences::ClassFolder, path);
}
