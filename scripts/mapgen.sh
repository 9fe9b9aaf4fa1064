#!/bin/sh
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds tools/mapgen and runs it: redraws assets/map.png, its department mask
# assets/map-mask.png, the logo and the application icons (the map, its mask
# and the logo also at 2x and 3x for high-density screens), and regenerates
# data/placements_table.cpp, data/regions_table.cpp and data/outlines_table.cpp.
#
#     scripts/mapgen.sh [--check] [GEO_DIR]
#
# GEO_DIR holds departements.geojson and departements.csv (default: ../shared/geo
# beside the repository). The data stay outside the repository. With --check
# nothing in the repository is written: the outputs go to a temporary folder
# and must equal the committed files byte for byte. TERVALIS_WERROR=ON in the
# environment makes the generator's warnings errors, as scripts/test.sh does.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
check=
if [ "${1:-}" = "--check" ]; then
    check=1
    shift
fi
geo=${1:-$repo/../shared/geo}
build=${MAPGEN_BUILD_DIR:-$repo/build-mapgen}

if [ ! -f "$geo/departements.geojson" ] || [ ! -f "$geo/departements.csv" ]; then
    echo "mapgen.sh: no departements.geojson / departements.csv in $geo" >&2
    exit 2
fi

generator=
if command -v ninja >/dev/null 2>&1; then generator="-G Ninja"; fi
# shellcheck disable=SC2086
cmake -S "$repo/tools/mapgen" -B "$build" $generator -DCMAKE_BUILD_TYPE=Release \
    -DTERVALIS_WERROR="${TERVALIS_WERROR:-OFF}" >/dev/null
cmake --build "$build" >"$build/build.log" 2>&1 || { cat "$build/build.log" >&2; exit 1; }

if [ -z "$check" ]; then
    QT_QPA_PLATFORM=offscreen "$build/mapgen" "$geo" "$repo" ${MAPGEN_DEBUG_DIR:+"$MAPGEN_DEBUG_DIR"}
    exit 0
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir -p "$out/assets/icons" "$out/data"
QT_QPA_PLATFORM=offscreen "$build/mapgen" "$geo" "$out" >/dev/null
status=0
for made in $(cd "$out" && find . -type f | sort); do
    if ! cmp -s "$out/$made" "$repo/$made"; then
        echo "mapgen.sh: ${made#./} differs from what the generator makes" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "mapgen.sh: every output equals the committed file"
exit $status
