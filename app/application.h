// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// How the program presents itself to the desktop it runs on.
#pragma once

namespace Application {

// Before the application object exists: the window system to ask Qt for.
void choosePlatform();

// Once it exists: the names the desktop knows the game by, its icon, and the
// font of the toolkit's own windows (menus, tooltips, message boxes).
void present();

} // namespace Application
