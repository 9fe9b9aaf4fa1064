#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tervalis for the browser (WebAssembly) with Debian 13's emscripten and a Qt 6.8.2 built
# for it, and makes in build-web/:
#
#     Tervalis/                  the page and everything it loads, for any static web server
#     Tervalis-web-<version>.zip that folder
#
#     scripts/web.sh [--test]
#
# On Debian 13 it builds here. On Debian 12, whose emscripten is far too old for Qt 6, it builds
# in a Debian 13 root kept between runs ($TERVALIS_ROOTS/trixie-web, default
# /var/tmp/tervalis-roots, made from the bare trixie root that CI's Debian 13 leg uses), with
# this folder and ../shared mounted into it: what it makes lands here all the same. As root.
#
# The Qt for the browser is unpacked from ../shared/web/qt6-wasm-6.8.2.tar.xz when it is there,
# its sha256 checked, else built from Debian 13's source package by scripts/web-qt.sh; either way
# it is kept in $TERVALIS_WEB_QT (default ~/.cache/tervalis/qt6-wasm-6.8.2) for the next time.
#
# --test builds the same page with the test hook in build-web/test/ instead (it tells the page
# where the board's points are; no zip is made of it) and plays it in headless Chromium
# (tests/web/play.mjs). Exits non-zero on any failure.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

test=
case "${1:-}" in
--test) test=1 ;;
"") ;;
*)
    echo "usage: scripts/web.sh [--test]" >&2
    exit 2
    ;;
esac
step() { echo "== $*"; }

# shellcheck disable=SC1091
. /etc/os-release
if [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ]; then
    [ "$(id -u)" -eq 0 ] || { echo "scripts/web.sh: on Debian 12, as root (it works in a Debian 13 root)" >&2; exit 2; }
    step "Une racine Debian 13"
    scripts/install-deps.sh --roots
    roots=$(realpath -m "${TERVALIS_ROOTS:-/var/tmp/tervalis-roots}")
    release=trixie
    mirror=${MIRROR:-http://deb.debian.org/debian}
    base=$roots/$release-base
    root=$roots/$release-web
    logs=$roots/$release-web-logs
    # shellcheck source=tools/debian-root.sh
    source tools/debian-root.sh
    trap root_unmount EXIT
    mkdir -p "$roots" "$logs"
    # One build at a time in this root.
    exec {lock}>"$root.lock"
    flock "$lock"
    root_base
    if [ -f "$root/.tervalis-web" ]; then
        root_mount
    else
        root_fresh
        touch "$root/.tervalis-web"
    fi
    echo "Debian $(cat "$root/etc/debian_version") in $root"
    mkdir -p "$root/root/tervalis" "$root/root/shared"
    mount --bind "$repo" "$root/root/tervalis"
    [ ! -d "$repo/../shared" ] || mount --bind "$repo/../shared" "$root/root/shared"
    # The host's trusted authorities, for npm behind a network that inspects TLS.
    mkdir -p "$root/etc/ssl"
    cp /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl/host-ca-certificates.crt"
    status=0
    in_root env OMP_NUM_THREADS="${OMP_NUM_THREADS:-}" TERVALIS_JOBS="${TERVALIS_JOBS:-}" \
        NODE_EXTRA_CA_CERTS=/etc/ssl/host-ca-certificates.crt \
        bash -c 'cd /root/tervalis && scripts/web.sh "$@"' web.sh "$@" || status=$?
    exit "$status"
fi
if [ "${ID:-}" != debian ] || [ "${VERSION_ID:-}" != 13 ]; then
    echo "scripts/web.sh: Debian 12 or 13 only; this is ${PRETTY_NAME:-another system}." >&2
    exit 2
fi

out=$repo/build-web
if [ -n "$test" ]; then
    build=$out/test/build
    stage=$out/test/Tervalis
else
    build=$out/build
    stage=$out/Tervalis
fi
jobs=${TERVALIS_JOBS:-$(nproc)}
qt=${TERVALIS_WEB_QT:-${XDG_CACHE_HOME:-${HOME:-$repo}/.cache}/tervalis/qt6-wasm-6.8.2}
qt_archive=$repo/../shared/web/qt6-wasm-6.8.2.tar.xz
qt_sha256=b6a742a607d4d0125afe34777a76cfc8a07b21823ba6dba3df4dcb630100075b
version=$(sed -n 's/^project(Tervalis VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

step "Paquets"
scripts/install-deps.sh
packages=(
    emscripten                  # the compiler, its C and C++ libraries
    qt6-base-dev-tools          # moc, rcc, uic of the same Qt (6.8.2), for the host
    ninja-build xz-utils zip
)
[ -n "$test" ] && packages+=(
    nodejs npm                  # the test driver and its one package
    chromium                    # the browser it drives, headless
    poppler-utils               # reads the PDF the page downloads
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installation de : ${missing[*]}"
    # shellcheck source=scripts/apt.sh
    . scripts/apt.sh
    apt_get update -q
    apt_get install -y -q --no-install-recommends "${missing[@]}"
fi

# Qt's toolchain file wants an emsdk: a folder with emscripten/ and an .emscripten in it. Debian's
# emscripten is all in /usr/share/emscripten, so a stand-in is enough.
export EMSDK=$out/emsdk
mkdir -p "$EMSDK"
ln -sfn /usr/share/emscripten "$EMSDK/emscripten"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/emscripten'" >"$EMSDK/.emscripten"

step "Qt 6.8.2 pour le navigateur dans $qt"
# shellcheck source=scripts/qt.sh
. scripts/qt.sh
qt_take "$qt" "$qt_archive" "$qt_sha256" qt-wasm scripts/web-qt.sh

step "Construction"
# The tests are the desktop builds': Qt Test programs do not link for the browser.
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DTERVALIS_WEB_TEST_HOOK="$([ -n "$test" ] && echo ON || echo OFF)" >/dev/null
cmake --build "$build" --parallel "$jobs"

step "La page : $stage"
rm -rf "$stage"
mkdir -p "$stage/licences"
cp "$build/tervalis.js" "$build/tervalis.wasm" "$build/qtloader.js" "$build/Tervalis.pdf" \
    "$stage/"
cp dist/web/index.html "$stage/index.html"
cp assets/tervalis.png "$stage/tervalis.png"
cp "$build"/licences/*.txt "$stage/licences/"
# Qt (built from Debian's qt6-base) and the C and C++ libraries emscripten links in, under their
# Debian licences.
cp /usr/share/doc/qt6-base-dev/copyright "$stage/licences/Qt-6.8.2.txt"
cp /usr/share/doc/emscripten/copyright "$stage/licences/emscripten.txt"
ls -l "$stage"

if [ -z "$test" ]; then
    zip=$out/Tervalis-web-$version.zip
    step "Archive : $zip"
    rm -f "$zip"
    (cd "$out" && zip -q -r -9 "$zip" Tervalis)
    ls -l "$zip"
    exit 0
fi

step "Essai dans Chromium"
(cd tests/web && npm ci --no-audit --no-fund --ignore-scripts)
node tests/web/play.mjs "$stage" "$out/test/screens"
