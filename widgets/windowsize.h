// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The sizes the game runs at, and the main window's own size at the normal
// one: the window is made at it, and the factor of a larger size is reckoned
// from it.
#pragma once

#include <QSize>

// The sizes the class's menu offers: today's window, larger where it fits, as
// large as the screen allows.
enum class WindowSize { Normal, Large, Projector };

// The main window at normal size, the largest of the windows.
inline constexpr QSize MainWindowSize(665, 547);
