// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Where each department's point and caption stand on the map, in the design
// placement and in the two game layouts. The rows are generated from open
// geographic data by tools/mapgen (see placements_table.cpp).
#pragma once

#include "catalogue.h"

#include <QStringView>

#include <array>

namespace Placements {

enum class Layout { Design, Department, Prefecture };

struct Row
{
    int index; // department index 1..96
    QStringView text; // caption text in this layout
    int captionLeft;
    int captionTop;
    int captionWidth; // the caption's box in the layout
    int captionHeight; // 12 per line
    // The text's own width in the caption face, the width the board shows:
    // the box's but in a few rows given by hand.
    int textWidth;
    int pointLeft;
    int pointTop;
};

inline constexpr int PointWidth = 9;
inline constexpr int PointHeight = 17;
inline constexpr int MapWidth = 533;
inline constexpr int MapHeight = 527;

using Table = std::array<Row, Catalogue::DepartmentCount>;

extern const Table designPlacement;
extern const Table departmentLayout;
extern const Table prefectureLayout;

// index 1..96
const Row &row(Layout layout, int index);

} // namespace Placements
