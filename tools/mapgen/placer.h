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
    QSize extent; // of the text in the caption font

    // The box the board shows: it keeps the caption's top left corner and
    // takes the extent of the text, also where a fixed row gives another size.
    QRect shown() const { return { caption.topLeft(), extent }; }
    // The room the caption takes, in the table and on the board.
    QRect footprint() const { return caption.united(shown()); }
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

// How far a caption box lies from a point box's centre.
double distanceFromPoint(const QRect &caption, QPoint point);

// Captions whose lines stand flush left on the board; the others are centred.
inline bool captionFlushLeft(int index)
{
    return index <= 3 || (index >= 7 && index <= 16) || index == 18 || index == 19;
}

// Caption text of a department in a placement, from the catalogue.
QString captionText(Placement placement, int index);

// How far right a caption may reach in this placement (the prefecture caption
// of 67 may run past the picture onto the window's background).
int captionRightLimit(Placement placement, int index);

// Throws std::runtime_error if some department finds no room.
Tables placeAll(const GeoData &geo, const MapDrawing &map);

} // namespace Mapgen
