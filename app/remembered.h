// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What a start takes from the account's preferences: the size last chosen in
// the class's menu, unless the command line names one, and the class folder
// a teacher chose, or the default one.
#pragma once

#include "board/Unit1.h"

#include <QString>
#include <QStringList>

class Preferences;

namespace Remembered {

WindowSize startSize(const QStringList &arguments, const Preferences &preferences);
// In the browser: the size the page's address asks for ("grande"), else the
// size last chosen in this browser, else the largest that fits the page.
WindowSize pageStartSize(const QString &asked, const Preferences &preferences);
void keepSize(Preferences &preferences, WindowSize size);

QString classFolder(const Preferences &preferences);
void keepClassFolder(Preferences &preferences, const QString &path);

} // namespace Remembered
