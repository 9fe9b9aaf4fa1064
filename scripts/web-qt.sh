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

packages=(xz-utils emscripten qt6-base-dev qt6-base-dev-tools ninja-build cmake python3)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
fi
# The mirror this system's apt uses (a school's network may allow no other), else Debian's.
mirror=${MIRROR:-$(sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\(https\{0,1\}:[^ ]*\) .*/\2/p' \
    /etc/apt/sources.list 2>/dev/null | head -n 1)}
mirror=${mirror:-http://deb.debian.org/debian}

mkdir -p "$work"
cd "$work"
# The source package, from a source list of this script's own: the system's apt setup is left
# as it is.
mkdir -p apt/lists/partial apt/archives/partial apt/parts apt/cache
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror trixie main" \
    >apt/sources.list
apt_own=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts="$work/apt/parts"
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
    -o Dir::Cache::Archives="$work/apt/archives")
apt-get "${apt_own[@]}" update -q
# The original tarball alone: no Debian patch applied.
apt-get "${apt_own[@]}" source --download-only qt6-base
tarball=$(ls qt6-base_6.8.2*.orig.tar.xz | head -n 1)
rm -rf source build
mkdir source build
tar -xJf "$tarball" -C source --strip-components=1

cd build
../source/configure -platform wasm-emscripten -qt-host-path /usr -prefix "$prefix" \
    -nomake examples -nomake tests -no-feature-sql -no-feature-network -release \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel "$jobs"
cmake --install .
