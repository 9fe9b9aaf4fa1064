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

} // namespace Mapgen
