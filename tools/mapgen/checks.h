// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Verifies the generated placements against the drawn map before anything is
// written, so a bad run never reaches the repository.
#pragma once

#include "mapdrawing.h"
#include "placer.h"

#include <QStringList>

namespace Mapgen {

struct CheckResult
{
    QStringList breaches; // rules broken: the run must stop
    QStringList notes; // soft rules and statistics, for the operator
};

CheckResult checkTables(const Tables &tables, const MapDrawing &map);

// The points' rules that depend on the picture, on a picture drawn for a
// finer density: each disc's centre pixel lies in its own department
// (breach), and a computed point stays off the outlines (note).
CheckResult checkDensePoints(const Tables &tables, const DensePicture &dense);

// The captions drawn as the board draws them on a screen of `density` pixels
// per map pixel (1, 2 or 3): side by side, or one above the other, the ink of
// two captions stays as far apart as their boxes must, in that screen's pixels.
CheckResult checkCaptionInk(const Tables &tables, int density);

// The regions' colours as pupils see them, also with protanopia, deuteranopia
// or tritanopia: neighbouring regions apart, every region apart from every
// other in normal vision, black captions readable on every fill, and the
// lines between departments and between regions visible on every fill.
CheckResult checkPalette(const MapDrawing &map, const GeoData &geo);

} // namespace Mapgen
