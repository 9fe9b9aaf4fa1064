#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs all tests headless:
# once as built for players (with the benchmarks built too), once with
# AddressSanitizer, UndefinedBehaviorSanitizer and assertions on; then builds
# the map generator and checks that it still makes exactly the committed
# pictures and tables. Warnings are errors in every build here
# (TERVALIS_WERROR). Exits non-zero on any failure.
#
#     scripts/test.sh [--players | --clang] [CTEST_ARGUMENTS...]
#
# --players: the players' build and its tests only (CI's Debian 13 leg).
# --clang: a build with Clang instead of GCC and its tests only, in
# build-clang/, unoptimised and without the benchmarks: it proves that the
# code and the warnings hold with the other compiler, cheaply.
# The other arguments go to ctest (for example -R mapgame).
set -euo pipefail
cd "$(dirname "$0")/.."

players_only=
clang=
case "${1:-}" in
--players) players_only=1; shift ;;
--clang) clang=1; shift ;;
esac

scripts/install-deps.sh $([ -z "$clang" ] || echo --clang)
export QT_QPA_PLATFORM=offscreen

if [ -n "$clang" ]; then
    echo "== Tests in build-clang (Clang $(clang++ -dumpversion))"
    # Unoptimised, the quickest to build; assertions on, as in the sanitizer build.
    CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Debug -DTERVALIS_WERROR=ON \
        -DTERVALIS_SANITIZE=OFF -DTERVALIS_BENCH=OFF
    cmake --build build-clang --parallel "$(nproc)"
    ctest --test-dir build-clang --output-on-failure --parallel "$(nproc)" "$@"
    exit 0
fi

run_suite() {
    local build_dir=$1 sanitize=$2
    shift 2
    echo "== Tests in $build_dir (sanitizers and assertions: $sanitize)"
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERVALIS_WERROR=ON \
        -DTERVALIS_SANITIZE="$sanitize" \
        -DTERVALIS_BENCH="$([ "$sanitize" = OFF ] && echo ON || echo OFF)"
    cmake --build "$build_dir" --parallel "$(nproc)"
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@"
}

run_suite build-tests OFF "$@"
[ -z "$players_only" ] || exit 0
run_suite build-sanitize ON "$@"

echo "== Map generator"
if [ -f ../shared/geo/departements.geojson ]; then
    TERVALIS_WERROR=ON scripts/mapgen.sh --check ../shared/geo
else
    echo "no geographic data in ../shared/geo: the generator's check is skipped"
fi
