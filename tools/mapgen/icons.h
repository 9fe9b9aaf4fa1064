// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The logo and the application icon.
#pragma once

#include "geodata.h"

#include <QByteArray>
#include <QImage>

namespace Mapgen {

// 32 x 32, two colours: the author's mark "TV" in yellow on a blue square;
// at density 2 or 3 the same logo drawn for a screen of that many pixels per
// pixel (64 x 64, 96 x 96).
QImage logoImage(int density = 1);

// Mainland France in horizontal bands of blue, white and red, with a thin dark
// outline, transparent around it.
QImage applicationIcon(const GeoData &geo, int size);

// The same picture as an SVG document, for the desktop's scalable icon.
QByteArray applicationIconSvg(const GeoData &geo);

} // namespace Mapgen
