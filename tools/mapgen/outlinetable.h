// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The departments' outlines as the map draws them, simplified, for the C++
// source data/outlines_table.cpp: vectors for drawing the map at any size.
#pragma once

#include "checks.h"
#include "geodata.h"
#include "mapdrawing.h"
#include "placer.h"

#include <QByteArray>
#include <QList>
#include <QPolygon>

#include <array>

namespace Mapgen {

// Points in tenths of a map pixel.
inline constexpr int OutlineUnits = 10;

struct DepartmentOutline
{
    QList<QPolygon> board; // where its points stand (the insets for 75, 92, 93, 94, 2A, 2B)
    QList<QPolygon> mainland; // 75, 92, 93, 94 also as the patch on the mainland
};

// Index 1..96 (position 0 unused).
using Outlines = std::array<DepartmentOutline, DepartmentCount + 1>;

// Each of the three drawings (mainland, Paris inset, Corsica) is cut into the
// stretches of border between two departments, or of coast, and each stretch
// simplified once, so neighbours share their simplified border exactly.
Outlines simplifiedOutlines(const GeoData &geo, const Fits &fits);

QByteArray outlinesSource(const Outlines &outlines);

// Every point of the three placements inside its department's outline, and
// each outline, filled, covering nearly the pixels the mask gives it.
CheckResult checkOutlines(const Outlines &outlines, const MapDrawing &map, const Tables &tables);

} // namespace Mapgen
