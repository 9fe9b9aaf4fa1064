// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The 13 administrative regions of metropolitan France and their departments,
// generated from open data by tools/mapgen (see regions_table.cpp). Regions
// are numbered 1..13 in the alphabetical order of their names, as a list of
// them reads.
#pragma once

#include "catalogue.h"

#include <QStringView>

#include <array>
#include <span>

namespace Regions {

inline constexpr int RegionCount = 13; // region numbers 1..13

struct Region
{
    QStringView code; // INSEE region code: "53"
    QStringView name; // today's name: "Bretagne"
    int firstMember; // into the generated list of members
    int memberCount;
};

// The generated rows (regions_table.cpp): the regions in their order, then
// their members one region after another.
extern const std::array<Region, RegionCount> regions;
extern const std::array<int, Catalogue::DepartmentCount> memberIndexes;

int count();
// region 1..13
QStringView name(int region);
QStringView code(int region);
// Department indexes 1..96, ascending (so Corse is 20, 96: 2A, 2B).
std::span<const int> members(int region);

} // namespace Regions
