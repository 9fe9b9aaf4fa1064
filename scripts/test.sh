#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests headless.
# Exits non-zero on any failure. TERVALIS_SANITIZE=ON builds with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build_dir=build-tests
sanitize=${TERVALIS_SANITIZE:-OFF}
if [ "$sanitize" = "ON" ]; then
    build_dir=build-sanitize
fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERVALIS_SANITIZE="$sanitize"
cmake --build "$build_dir" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@"
