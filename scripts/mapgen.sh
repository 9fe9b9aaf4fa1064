#!/bin/sh
# Builds tools/mapgen and runs it: redraws assets/map.png, the logo and the
# application icons (the map and the logo also at 2x and 3x for high-density
# screens), and regenerates data/placements_table.cpp.
#
#     scripts/mapgen.sh [GEO_DIR]
#
# GEO_DIR holds departements.geojson and departements.csv (default: ../shared/geo
# beside the repository). The data stay outside the repository.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
geo=${1:-$repo/../shared/geo}
build=${MAPGEN_BUILD_DIR:-$repo/build-mapgen}

if [ ! -f "$geo/departements.geojson" ] || [ ! -f "$geo/departements.csv" ]; then
    echo "mapgen.sh: no departements.geojson / departements.csv in $geo" >&2
    exit 2
fi

generator=
if command -v ninja >/dev/null 2>&1; then generator="-G Ninja"; fi
# shellcheck disable=SC2086
cmake -S "$repo/tools/mapgen" -B "$build" $generator -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >"$build/build.log" 2>&1 || { cat "$build/build.log" >&2; exit 1; }

QT_QPA_PLATFORM=offscreen "$build/mapgen" "$geo" "$repo" ${MAPGEN_DEBUG_DIR:+"$MAPGEN_DEBUG_DIR"}
