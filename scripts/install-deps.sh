#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the game and its tests
# still lack. Runs as root, or through sudo.
set -euo pipefail

packages=(
    g++ make cmake            # compiler and build
    qt6-base-dev              # Qt 6 Widgets, Print Support, Test
    fonts-dejavu-core         # served by fontconfig for Verdana and MS Sans Serif
    poppler-utils             # pdftotext, used by the printing tests
    desktop-file-utils        # desktop-file-validate, checks the installed menu entry
    appstream                 # appstreamcli, checks the installed metainfo
)
if [ "${1:-}" = "--package" ]; then
    packages+=(
        dpkg-dev file         # dpkg-shlibdeps, for the package's dependencies
        lintian               # checks the package
    )
fi
if [ "${1:-}" = "--play" ]; then
    packages+=(
        xdg-utils             # opens the help document and the links
        qt6-wayland           # the game on a Wayland desktop as well as X11
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installation de : ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
