#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the installed Windows game under Wine at the display scalings Windows sets by
# default: 100 % on 1366 x 768, 125 % and 150 % on 1920 x 1080, 200 % on 3840 x 2160. After
# `scripts/windows.sh`, by hand:
#
#     tools/windows-screens.sh [SCALING...]        (100 125 150 200 by default)
#
# For each scaling, in a fresh Wine prefix (build-windows/wine-screens) whose desktop has that
# size and density, installs build-windows/Tervalis-*.msi for the user and shoots: the main
# window; the About window (its button); the list window (the numbers game, chosen in the
# selector) and what "Imprimer" in its menu says with no printer; the quiz window (chosen in
# the selector) and what F1 says with no program for PDF files. The pictures go to
# build-windows/screenshots/<scaling>-<what>.png; look at them beside Linux's.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$repo/build-windows
msis=("$out"/Tervalis-*[0-9].msi) # the per-user package
msi=${msis[0]}
shots=$out/screenshots
mkdir -p "$shots"

if [ -z "${TERVALIS_IN_XVFB:-}" ]; then
    # shellcheck source=scripts/apt.sh
    . "$repo/scripts/apt.sh"
    for need in xdotool:xdotool import:imagemagick xvfb-run:xvfb wine:wine; do
        command -v "${need%%:*}" >/dev/null || apt_get install -y -q --no-install-recommends "${need#*:}"
    done
    TERVALIS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 3840x2160x24 -nolisten tcp" "$0" "$@"
fi

export WINEPREFIX=$out/wine-screens WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
user=${USER:-$(id -un)}
game="C:\\users\\$user\\AppData\\Local\\Programs\\Tervalis\\Tervalis.exe"

# The main window's design place and the controls clicked, in the design's pixels.
main_x=99 main_y=9
about_button=(47 456)  # "À propos..."
selector=(533 17)      # the game selector
main_centre=(332 273)  # the list window stands centred on the main window

# import, not xwd: Wine draws some windows in X windows of a depth of their own, which xwd
# shows black.
shot() { import -window root -crop "$geometry+0+0" +repage "$shots/$1.png"; }
# A point of the design, in the screen's pixels at this scaling.
at() { echo "$(((main_x + $1) * dpi / 96)) $(((main_y + $2) * dpi / 96))"; }
click() { # x y [button]
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$1" "$2") sleep 0.3 click "${3:-1}"
    sleep 1.5
}
keys() {
    xdotool key --delay 200 "$@"
    sleep 1.5
}

for scaling in "${@:-100 125 150 200}"; do
    for s in $scaling; do
        case $s in
        100) geometry=1366x768 dpi=96 ;;
        125) geometry=1920x1080 dpi=120 ;;
        150) geometry=1920x1080 dpi=144 ;;
        200) geometry=3840x2160 dpi=192 ;;
        *)
            echo "unknown scaling $s (100, 125, 150 or 200)" >&2
            exit 2
            ;;
        esac
        echo "== $s % ($geometry, $dpi dpi)"
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wineserver -w
        cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
        # A Windows without a program for PDF files: Wine's prefix hands them to the host.
        wine reg delete 'HKCR\.pdf' /f >/dev/null 2>&1 || true
        wine reg delete 'HKCR\pdffile' /f >/dev/null 2>&1 || true
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$geometry" /f >/dev/null
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
        wineserver -w
        wine msiexec /i "$(printf 'Z:%s' "${msi//\//\\}")" /qn >/dev/null 2>&1
        wineserver -w
        wineserver -p
        wine "$game" >/dev/null 2>&1 </dev/null &
        sleep 8
        shot "$s-main"
        click "${about_button[@]}"
        shot "$s-about"
        keys alt+r
        # The numbers game, third in the selector's list: its list window comes with it.
        click "${selector[@]}"
        keys Down Down Return
        shot "$s-list"
        click "${main_centre[@]}" 3
        keys Up Return
        shot "$s-print"
        keys Return
        # The quiz, fourth.
        click "${selector[@]}"
        keys Down Return
        shot "$s-quiz"
        keys F1
        shot "$s-help"
        keys Return
        wine taskkill /im Tervalis.exe >/dev/null 2>&1 || true
        sleep 2
        wineserver -k 2>/dev/null || true
    done
done
ls "$shots"
