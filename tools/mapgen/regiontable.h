// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The regions and their departments, from the data, written as the C++ source
// data/regions_table.cpp.
#pragma once

#include "checks.h"
#include "geodata.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Mapgen {

struct RegionRow
{
    QString code;
    QString name;
    QList<int> members; // department indexes, ascending
};

// In the alphabetical order of the names, accents aside. Throws
// std::runtime_error where the data give one region two names.
QList<RegionRow> regionRows(const GeoData &geo);

QByteArray regionsSource(const QList<RegionRow> &rows);

// The rows against the data they come from and against the table the program
// holds now (data/regions_table.cpp, compiled in): thirteen regions, every
// department in exactly one, each region's set the data's. A committed table
// that differs is named; it is the one written anew.
CheckResult checkRegions(const GeoData &geo, const QList<RegionRow> &rows);

} // namespace Mapgen
