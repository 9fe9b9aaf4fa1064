#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever the build, the game and its tests
# still lack. Runs as root, or through sudo.
set -euo pipefail

packages=(
    g++ make cmake            # compiler and build
    qt6-base-dev              # Qt 6 Widgets, Print Support, Test
    fonts-freefont-ttf        # FreeSans, the windows' face (text/faces.h)
    fonts-dejavu-core         # DejaVu Sans, the map captions' and the quiz's face
    fonts-liberation2         # Liberation Serif, the quiz's answer box
)
case "${1:-}" in
--play)
    packages+=(
        xdg-utils             # opens the help document and the links
        qt6-wayland           # the game on a Wayland desktop as well as X11
    )
    ;;
--package)
    packages+=(
        dpkg-dev file         # dpkg-shlibdeps, for the package's dependencies
        lintian               # checks the package
    )
    ;;
*)
    packages+=(
        poppler-utils         # pdftotext and pdffonts, used by the printing tests
        desktop-file-utils    # desktop-file-validate, checks the installed menu entry
        appstream             # appstreamcli, checks the installed metainfo
        qt6-base-private-dev  # Qt's accessibility switch, which the accessibility tests turn on
        fonts-noto-core       # the face a desktop most likely serves instead: the
                              # tests must pass with it present
    )
    ;;
esac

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
