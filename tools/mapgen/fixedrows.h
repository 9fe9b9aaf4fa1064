// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The twelve departments whose positions are given rather than computed: they
// anchor the projection and the two insets, and the generator must reproduce
// them exactly.
#pragma once

#include <QPoint>
#include <QRect>
#include <QStringView>

#include <array>

namespace Mapgen {

inline constexpr int PlacementCount = 3; // design, department layout, prefecture layout

struct FixedPlacement
{
    QStringView text;
    QRect caption;
    QPoint point; // top-left of the 9 x 17 point box
};

struct FixedRow
{
    int index;
    std::array<FixedPlacement, PlacementCount> placements;
};

const std::array<FixedRow, 12> &fixedRows();
const FixedRow *fixedRow(int index); // nullptr when the department is computed

// Centre of a point box in continuous picture coordinates.
inline QPointF pointCentre(QPoint topLeft)
{
    return { topLeft.x() + 4.5, topLeft.y() + 8.5 };
}

} // namespace Mapgen
