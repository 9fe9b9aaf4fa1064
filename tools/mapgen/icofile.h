// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows program's icon file.
#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace Mapgen {

// An .ico file holding the pictures, square, 1 to 256 pixels wide, each stored
// as PNG (which Windows reads in icons since Vista), smallest first.
QByteArray icoFile(const std::vector<QImage> &pictures);

} // namespace Mapgen
