// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop session the game runs in. The windows stand relative to one
// another, which only a window system that lets a program place its windows
// can show: X11 does, Wayland leaves every place to the compositor. GNOME and
// KDE on Wayland also serve X11 programs (XWayland), and that is what the game
// asks for first there.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringView>

namespace Session {

// What QT_QPA_PLATFORM must say before the application object exists, or
// empty to leave Qt's own choice alone: the player's own setting always wins;
// where an X display is offered, X11 first and Wayland second. On Windows,
// nothing.
QString platformRequest(const QProcessEnvironment &environment);

// Whether windows on this Qt platform stand where the program puts them.
bool placesWindows(QStringView platformName);
// The same for the running application.
bool placesWindows();
// Whether the screen is a web page's area (the browser's program), in whose
// middle the game stands at every size.
bool isWebPage();

} // namespace Session
