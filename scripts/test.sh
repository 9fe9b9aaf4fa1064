#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests headless:
# once as built for players, once with AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero on any failure. Arguments go to
# ctest (for example -R mapgame).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

run_suite() {
    local build_dir=$1 sanitize=$2
    shift 2
    echo "== Tests in $build_dir (sanitizers: $sanitize)"
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERVALIS_SANITIZE="$sanitize"
    cmake --build "$build_dir" --parallel "$(nproc)"
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@"
}

run_suite build-tests OFF "$@"
run_suite build-sanitize ON "$@"
