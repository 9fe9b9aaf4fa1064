// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the placements as the C++ source data/placements_table.cpp.
#pragma once

#include "placer.h"

#include <QByteArray>

namespace Mapgen {

QByteArray placementsSource(const Tables &tables);

} // namespace Mapgen
