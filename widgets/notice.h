// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Why a command did nothing, told to the player: left unsaid, a print or a
// help that cannot happen looks like a button that does nothing.
#pragma once

#include <QString>

class QWidget;

namespace Notice {

// A warning in a box owned by the window the command came from, waiting for
// "OK"; `name` lets tests find it.
void warn(QWidget *owner, const QString &name, const QString &title, const QString &text);

} // namespace Notice
