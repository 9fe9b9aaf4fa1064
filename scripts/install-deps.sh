#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever the build, the game and its tests
# still lack. Runs as root, or through sudo, on Debian 12 or 13. With --play or
# --package, also what playing or packaging needs; with --clang, what the tests
# need and the other compiler; with --roots, only what making a fresh Debian
# root needs.
set -euo pipefail

# "a|b" names one need that different releases meet under different names: the
# first that apt offers as a real package (not a transitional one kept for
# upgrades) is taken, so the order says which is preferred.
packages=(
    g++ make cmake            # compiler and build
    qt6-base-dev              # Qt 6 Widgets, Print Support, Test
    fonts-freefont-ttf        # FreeSans, the windows' face (text/faces.h)
    fonts-dejavu-core         # DejaVu Sans, the map captions' and the quiz's face
    # Liberation Serif 2, the quiz's answer box: its own package up to Debian 12,
    # part of fonts-liberation from Debian 13 (whose 12 version holds the old 1.x).
    'fonts-liberation2|fonts-liberation'
    qt6-translations-l10n     # Qt's own dialogs and buttons in French (and, on
                              # Debian 12, the Windows program's copy of them)
)
case "${1:-}" in
--roots)
    # Not the game's needs but those of the fresh Debian roots that CI and
    # tools/debian-root-check.sh try the project in: making them, cloning into them.
    packages=(
        debootstrap debian-archive-keyring
        git
        util-linux            # mountpoint, flock, taskset
    )
    ;;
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
--clang)
    packages+=(clang)         # the other compiler (scripts/test.sh --clang)
    ;&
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

# shellcheck source=scripts/apt.sh
. "$(dirname "$0")/apt.sh"
updated=
update() {
    [ -n "$updated" ] && return 0
    apt_get update -q
    updated=1
}

# Whether apt offers NAME as a package of its own: known, and not a
# transitional package.
offered() {
    local description
    description=$(apt-cache show --no-all-versions "$1" 2>/dev/null |
        sed -n 's/^Description\(-[a-zA-Z_]*\)\?: //p' | head -n 1)
    [ -n "$description" ] && [[ $description != *transitional* ]]
}

# The name to install for "a|b": the first one offered.
choose() {
    local -a names
    IFS='|' read -r -a names <<<"$1"
    [ ${#names[@]} -gt 1 ] || { echo "$1"; return; }
    local attempt name
    for attempt in 1 2; do
        for name in "${names[@]}"; do
            if offered "$name"; then
                echo "$name"
                return
            fi
        done
        # apt's lists may be empty on a fresh system: fetch them once and ask again.
        [ "$attempt" -eq 1 ] && update >&2
    done
    echo "${names[0]}" # apt-get will say what is wrong with it
}

missing=()
for need in "${packages[@]}"; do
    package=$(choose "$need")
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installation de : ${missing[*]}"
update
apt_get install -y -q --no-install-recommends "${missing[@]}"
