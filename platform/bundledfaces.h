// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The chosen faces compiled into the Windows program. Windows has none of them
// and serves other faces under their names, so the program brings its own and
// draws with exactly the faces its windows were laid out with, reading no file.
#pragma once

#include <QStringList>

namespace BundledFaces {

// Adds every face the program carries to the application's fonts, once; the
// application object must exist. Returns the faces that could not be added.
QStringList load();

} // namespace BundledFaces
