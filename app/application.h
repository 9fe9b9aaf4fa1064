// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// How the program presents itself to the desktop it runs on.
#pragma once

namespace Application {

// The window system to ask Qt for, set before the application object exists
// and taken back once it does: the programs the desktop starts for the game
// (the PDF viewer, the browser) make their own choice.
class PlatformChoice
{
public:
    PlatformChoice();
    void made();

private:
    bool m_set = false;
};

// Once it exists: the names the desktop knows the game by, its icon, the font
// of the toolkit's own windows (menus, tooltips, message boxes) and their
// texts in French.
void present();

} // namespace Application
