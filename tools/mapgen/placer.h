// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Computes where every point and caption stands in the three placements, on
// the drawn map, keeping the fixed rows as they are.
#pragma once

#include "fixedrows.h"
#include "geodata.h"
#include "mapdrawing.h"
#include "placements.h"

#include <QRect>
#include <QString>

#include <array>

namespace Mapgen {

enum class Placement { Design, Department, Prefecture };

struct Spot
{
    QString text;
    QRect caption;
    QPoint point; // top-left of the point box
};

// Position 0 holds department index 1.
using Table = std::array<Spot, DepartmentCount>;
using Tables = std::array<Table, PlacementCount>;

inline constexpr int PointWidth = Placements::PointWidth;
inline constexpr int PointHeight = Placements::PointHeight;

inline QRect pointBox(QPoint topLeft)
{
    return { topLeft, QSize(PointWidth, PointHeight) };
}
// The drawn disc: the middle 9 x 9 of the box.
inline QRect pointDisc(QPoint topLeft)
{
    return { topLeft + QPoint(0, 4), QSize(PointWidth, PointWidth) };
}

// Caption text of a department in a placement, from the catalogue.
QString captionText(Placement placement, int index);

// How far right a caption may reach in this placement (the prefecture caption
// of 67 may run past the picture onto the window's background).
int captionRightLimit(Placement placement, int index);

// Throws std::runtime_error if some department finds no room.
Tables placeAll(const GeoData &geo, const MapDrawing &map);

} // namespace Mapgen
