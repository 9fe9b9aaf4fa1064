// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Requests to the desktop: the help document and the About window's links.
// The result is not looked at: a missing viewer is the desktop's business.
// Tests capture the requests with QDesktopServices::setUrlHandler.
#pragma once

#include <QString>

namespace Desktop {

// The help document "Tervalis.pdf" for a program in programDir: the one in the
// current directory when there is one there, else the copy that comes with the
// program, beside it in a build folder or in its data folder once installed.
// Empty when there is none.
QString helpDocument(const QString &programDir);

// Opens the help document found from this program's own folder; asks nothing
// of the desktop when there is none.
void openHelp();
void openLink(const QString &target);

} // namespace Desktop
