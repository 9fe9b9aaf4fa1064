#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tervalis for 64-bit Windows (10 and 11) on Debian 12, with Debian's mingw-w64 cross
# compilers and a Qt 6.4.2 built for Windows, and makes in build-windows/:
#
#     Tervalis/                    the program with everything it needs beside it
#     Tervalis-<version>.msi       the installer (per user by default; ALLUSERS=1 for all users)
#     Tervalis-<version>-portable.zip
#
#     scripts/windows.sh [--test]
#
# The Qt for Windows is unpacked from ../shared/windows/qt6-mingw-6.4.2.tar.xz when it is there,
# else built from Debian's source package by scripts/windows-qt.sh; either way it is kept in
# $TERVALIS_WINDOWS_QT (default ~/.cache/tervalis/qt6-mingw-6.4.2) for the next time.
#
# --test also builds the test programs and runs them under Wine (ctest), installs the MSI
# silently under Wine for the current user and then for all users, starts the installed game,
# takes a screenshot of its window and uninstalls it to nothing; it also makes the packages that
# the upgrades are tried with (the same version rebuilt, one older, one newer). Exits non-zero on
# any failure.
#
# Signing (Authenticode, with osslsigncode): Tervalis.exe and both MSIs are signed when
# TERVALIS_SIGN_PFX names a PKCS#12 certificate with its private key and TERVALIS_SIGN_PASS_FILE
# a file holding its password (never given on a command line, never written to the log);
# TERVALIS_SIGN_TIMESTAMP, an RFC 3161 time-stamp address, has the signatures time-stamped so that
# they stay valid after the certificate expires. Without a certificate the packages are unsigned,
# and one line says so; --test then signs with a self-signed certificate made for the test.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

test=
case "${1:-}" in
--test) test=1 ;;
"") ;;
*)
    echo "usage: scripts/windows.sh [--test]" >&2
    exit 2
    ;;
esac

# shellcheck disable=SC1091
. /etc/os-release
if [ "${ID:-}" != debian ] || [ "${VERSION_ID:-}" != 12 ]; then
    echo "scripts/windows.sh: Debian 12 (bookworm) only: its mingw-w64 compilers and Qt host" \
        "tools (6.4.2) are the ones the Qt for Windows was built with; this is" \
        "${PRETTY_NAME:-another system}." >&2
    exit 2
fi

out=$repo/build-windows
build=$out/build
stage=$out/Tervalis
jobs=${TERVALIS_JOBS:-$(nproc)}
qt=${TERVALIS_WINDOWS_QT:-${XDG_CACHE_HOME:-${HOME:-$repo}/.cache}/tervalis/qt6-mingw-6.4.2}
qt_archive=$repo/../shared/windows/qt6-mingw-6.4.2.tar.xz
qt_sha256=98d462802716120f22e22da14915f55308c5230c144d2b031d37e9e4de1e4d0f
mingw_runtime=(
    /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll
    /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll
)
step() { echo "== $*"; }

step "Paquets"
scripts/install-deps.sh
packages=(
    g++-mingw-w64-x86-64-posix  # the cross compilers, POSIX threads
    qt6-base-dev-tools          # moc, rcc, uic of the same Qt, for the host
    ninja-build xz-utils zip unzip
    wixl                        # the MSI
    msitools                    # msibuild: the Upgrade rows wixl cannot write
    osslsigncode openssl        # Authenticode signatures
)
[ -n "$test" ] && packages+=(
    wine wine64 fonts-wine      # runs the tests and the installer
    xvfb xauth                  # an X server for Wine
    imagemagick                 # the screenshots
    poppler-utils               # reads back the pages printed under Wine
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    # shellcheck source=scripts/apt.sh
    . scripts/apt.sh
    echo "Installation de : ${missing[*]}"
    apt_get update -q
    apt_get install -y -q --no-install-recommends "${missing[@]}"
fi

# Qt's French texts, compiled into the program, must be those of the same Qt.
translations=$(dpkg-query -W -f='${Version}' qt6-translations-l10n)
case $translations in
6.4.2-*) ;;
*)
    echo "scripts/windows.sh: qt6-translations-l10n $translations is not Qt 6.4.2's" >&2
    exit 2
    ;;
esac

step "Qt 6.4.2 pour Windows dans $qt"
# shellcheck source=scripts/qt.sh
. scripts/qt.sh
qt_take "$qt" "$qt_archive" "$qt_sha256" qt6-mingw scripts/windows-qt.sh

step "Construction"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING="$([ -n "$test" ] && echo ON || echo OFF)" \
    >/dev/null
cmake --build "$build" --parallel "$jobs"

sign_pfx=${TERVALIS_SIGN_PFX:-}
sign_pass=${TERVALIS_SIGN_PASS_FILE:-}
sign_ca=
if [ -z "$sign_pfx" ] && [ -n "$test" ]; then
    # A certificate of the test's own, so that signing and its check run at every test.
    sign_dir=$out/test-signing
    rm -rf "$sign_dir"
    mkdir -p "$sign_dir"
    (
        umask 077
        openssl rand -hex 24 >"$sign_dir/password"
    )
    openssl req -x509 -newkey rsa:3072 -sha256 -days 7 -nodes -keyout "$sign_dir/key.pem" \
        -out "$sign_dir/certificate.pem" -subj "/CN=Tervalis (certificat de test)" \
        -addext keyUsage=critical,digitalSignature -addext extendedKeyUsage=codeSigning 2>/dev/null
    openssl pkcs12 -export -inkey "$sign_dir/key.pem" -in "$sign_dir/certificate.pem" \
        -out "$sign_dir/test.pfx" -passout "file:$sign_dir/password"
    sign_pfx=$sign_dir/test.pfx sign_pass=$sign_dir/password sign_ca=$sign_dir/certificate.pem
fi
if [ -n "$sign_pfx" ]; then
    [ -r "$sign_pfx" ] || { echo "TERVALIS_SIGN_PFX: $sign_pfx cannot be read" >&2; exit 2; }
    if [ -z "$sign_pass" ] || [ ! -r "$sign_pass" ]; then
        echo "TERVALIS_SIGN_PASS_FILE: the file holding the certificate's password is needed" \
            "beside TERVALIS_SIGN_PFX" >&2
        exit 2
    fi
fi
# Signs each file in place (Authenticode, SHA-256), time-stamped when an address is given.
sign() { # file...
    [ -n "$sign_pfx" ] || return 0
    local file more=()
    [ -z "$homepage" ] || more+=(-i "$homepage")
    [ -z "${TERVALIS_SIGN_TIMESTAMP:-}" ] || more+=(-ts "$TERVALIS_SIGN_TIMESTAMP")
    for file in "$@"; do
        osslsigncode sign -pkcs12 "$sign_pfx" -readpass "$sign_pass" -h sha256 -n Tervalis "${more[@]}" \
            -in "$file" -out "$file.signed" >/dev/null
        mv "$file.signed" "$file"
        echo "signé : $(basename "$file")"
    done
}

step "Le dossier du programme : $stage"
rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licences"
cp "$build/Tervalis.exe" "$build/Tervalis.pdf" "$stage/"
for module in Core Gui Widgets PrintSupport; do
    cp "$qt/bin/Qt6$module.dll" "$stage/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "${mingw_runtime[@]}" "$stage/"
cp "$build"/licences/*.txt "$stage/licences/"
# Qt (built from Debian's qt6-base) and the compiler's runtime, under their Debian licences.
cp /usr/share/doc/libqt6core6/copyright "$stage/licences/Qt-6.4.2.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/libstdc++-libgcc.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licences/libwinpthread.txt"
find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
x86_64-w64-mingw32-strip --strip-unneeded "$stage/Tervalis.exe"
homepage=$(sed -n 's/^TERVALIS_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")
# The program is ours to sign; every DLL beside it is Qt's or the compiler's.
sign "$stage/Tervalis.exe"

version=$(sed -n 's/^project(Tervalis VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
msi=$out/Tervalis-$version.msi
msi_all=$out/Tervalis-$version-allusers.msi
zip=$out/Tervalis-$version-portable.zip

step "MSI : $msi, $msi_all"
manufacturer=$(sed -n 's/^inline constexpr char authorCredit\[\] = "\(.*\)";/\1/p' "$build/aboutsettings.h")
cp assets/icons/tervalis.ico "$out/"
# A component per folder, its GUID drawn from the package's scope and the folder's name, so that
# it stays the same from one build to the next and differs between the two packages.
guid() {
    local h
    h=$(printf 'tervalis-component:%s' "$1" | md5sum)
    echo "${h:0:8}-${h:8:4}-${h:12:4}-${h:16:4}-${h:20:12}" | tr a-f A-F
}
package() { # scope (perUser, perMachine), MSI [, version]
    local scope=$1 target=$2 version=${3:-$version} files_xml='' refs_xml='' folder line code
    component() { # folder (relative to the stage, "." for the top), id, key file
        local folder=$1 id=$2 key=$3 file name keyattr
        files_xml+="<Component Id=\"$id\" Guid=\"$(guid "$scope:$folder")\" Win64=\"yes\">"
        for file in "$stage/$folder"/*; do
            [ -f "$file" ] || continue
            name=$(basename "$file")
            keyattr=
            [ "$name" = "$key" ] && keyattr=' KeyPath="yes"'
            # wixl takes the files' paths relative to the package's folder.
            files_xml+="<File Id=\"f_${id}_$(printf %s "$name" | md5sum | cut -c1-12)\" Name=\"$name\" Source=\"${file#"$out"/}\"$keyattr/>"
        done
        files_xml+="</Component>"
        refs_xml+="<ComponentRef Id=\"$id\"/>"
    }
    component . Program Tervalis.exe
    for folder in platforms styles licences; do
        files_xml+="<Directory Id=\"d_$folder\" Name=\"$folder\">"
        component "$folder" "c_$folder" "$(basename "$(ls "$stage/$folder"/* | head -n 1)")"
        files_xml+="</Directory>"
    done
    while IFS= read -r line; do
        case "$line" in
        @FILES@) printf '%s\n' "$files_xml" ;;
        @REFS@) printf '%s\n' "$refs_xml" ;;
        *)
            line=${line//@VERSION@/$version}
            line=${line//@MANUFACTURER@/$manufacturer}
            line=${line//@HOMEPAGE@/$homepage}
            line=${line//@ICON@/tervalis.ico}
            printf '%s\n' "$line"
            ;;
        esac
    done <dist/windows/tervalis.wxs.in >"$out/tervalis-$scope.wxs"
    (cd "$out" && wixl -a x64 -D Scope="$scope" -o "$target" "tervalis-$scope.wxs")
    # The Upgrade rows by hand: every version up to this one included (0x100 | 0x200), its
    # features carried over (0x1), so that a rebuild of the same version replaces the installed
    # one; a newer one only found (0x2), which the launch condition refuses.
    code=$(msiinfo export "$target" Upgrade | awk -F '\t' 'NR > 3 { print $1; exit }')
    local t=$'\t'
    printf '%s\r\n' "UpgradeCode${t}VersionMin${t}VersionMax${t}Language${t}Attributes${t}Remove${t}ActionProperty" \
        "s38${t}S20${t}S20${t}S255${t}i4${t}S255${t}s72" \
        "Upgrade${t}UpgradeCode${t}VersionMin${t}VersionMax${t}Language${t}Attributes" \
        "$code${t}0.0.0${t}$version${t}${t}769${t}${t}TERVALIS_OLDER" \
        "$code${t}$version${t}${t}${t}2${t}${t}TERVALIS_NEWER" >"$out/Upgrade.idt"
    (cd "$out" && msibuild "$target" -i Upgrade.idt)
    rm "$out/Upgrade.idt"
    sign "$target"
}
package perUser "$msi"
package perMachine "$msi_all"
[ -z "$sign_ca" ] || echo "Signés avec un certificat de test, fait pour cet essai : $sign_ca"
[ -n "$sign_pfx" ] || echo "Paquets non signés (ni Tervalis.exe ni les MSI) : aucun certificat" \
    "donné (TERVALIS_SIGN_PFX et TERVALIS_SIGN_PASS_FILE)."

step "Zip portable : $zip"
rm -f "$zip"
(cd "$out" && zip -qr9 "$zip" Tervalis)
ls -l "$msi" "$msi_all" "$zip"

[ -n "$test" ] || exit 0

step "Paquets pour essayer les mises à jour : $out/upgrades"
# Each differs from the real one by its version alone (and its package code, as every build).
major=${version%%.*} minor=${version#*.}
minor=${minor%%.*}
newer=$major.$((minor + 1))
if [ "$minor" -gt 0 ]; then older=$major.$((minor - 1)); else older=$((major - 1)).9; fi
upgrades=$out/upgrades
rm -rf "$upgrades"
mkdir -p "$upgrades"
for scope in perUser perMachine; do
    for v in "$version" "$older" "$newer"; do
        package "$scope" "$upgrades/$scope-$v.msi" "$v"
    done
done >/dev/null
TERVALIS_SIGN_CA=$sign_ca TERVALIS_SIGNED=$([ -n "$sign_pfx" ] && echo 1) \
    TERVALIS_VERSIONS="$older $version $newer" \
    exec "$repo/scripts/windows-test.sh" "$out" "$qt" "$msi" "$msi_all"
