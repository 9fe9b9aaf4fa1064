#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt 6.8.2 for the browser (WebAssembly: static, single-threaded, release) from Debian
# 13's own qt6-base source package with Debian's emscripten, and installs it into PREFIX, which
# later builds keep using:
#
#     scripts/web-qt.sh PREFIX
#
# scripts/web.sh runs it, on Debian 13, when no ready-made Qt is at hand. Slow: about 2.5
# CPU-hours. EMSDK must name an emsdk-shaped folder (scripts/web.sh makes one).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:?usage: scripts/web-qt.sh PREFIX}
work=${TERVALIS_QT_WORK:-$repo/build-web/qt-source}
jobs=${TERVALIS_JOBS:-$(nproc)}
: "${EMSDK:?EMSDK must name the emsdk-shaped folder}"

# shellcheck source=scripts/apt.sh
. "$repo/scripts/apt.sh"
# shellcheck source=scripts/qt.sh
. "$repo/scripts/qt.sh"
apt_get install -y -q --no-install-recommends \
    dpkg-dev xz-utils emscripten qt6-base-dev qt6-base-dev-tools ninja-build cmake python3

mkdir -p "$work"
cd "$work"
qt_base_source trixie 6.8.2

cd build
../source/configure -platform wasm-emscripten -qt-host-path /usr -prefix "$prefix" \
    -nomake examples -nomake tests -no-feature-sql -no-feature-network -release \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel "$jobs"
cmake --install .
