#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt 6.4.2 for 64-bit Windows from Debian 12's own qt6-base source package with the
# mingw-w64 compilers, and installs it into PREFIX, which later builds keep using:
#
#     scripts/windows-qt.sh PREFIX
#
# scripts/windows.sh runs it when no ready-made Qt is at hand. Slow: about 30 CPU-minutes
# (22 minutes on 2 cores).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:?usage: scripts/windows-qt.sh PREFIX}
work=${TERVALIS_QT_WORK:-$repo/build-windows/qt-source}
jobs=${TERVALIS_JOBS:-$(nproc)}

# shellcheck source=scripts/apt.sh
. "$repo/scripts/apt.sh"
# shellcheck source=scripts/qt.sh
. "$repo/scripts/qt.sh"
apt_get install -y -q --no-install-recommends \
    dpkg-dev xz-utils g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools ninja-build cmake

mkdir -p "$work"
cd "$work"
qt_base_source bookworm 6.4.2

sed "s|@QT_PREFIX@|$prefix|" >toolchain.cmake <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER /usr/bin/x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER /usr/bin/x86_64-w64-mingw32-windres)
set(CMAKE_AR /usr/bin/x86_64-w64-mingw32-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/x86_64-w64-mingw32-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 @QT_PREFIX@)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/wine)
EOF

cd build
../source/configure -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr -release -shared \
    -nomake tests -nomake examples -no-opengl -no-dbus -no-pkg-config -no-icu -no-vulkan \
    -qt-zlib -qt-pcre -qt-harfbuzz -qt-freetype -qt-libpng -qt-libjpeg \
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml \
    -no-feature-tabletevent -no-feature-direct2d1_1 \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel "$jobs"
cmake --install .
