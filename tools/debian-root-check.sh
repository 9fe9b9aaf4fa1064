#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the project as a newcomer would on a fresh, minimal Debian system, before
# a release: the README's test and play commands, then the package's build,
# install, start from the menu entry by a new user, that user's own files
# written, and removal (which leaves them). Prints one line per step; each
# step's output is kept in a log.
#
#     tools/debian-root-check.sh RELEASE [ROOTS_DIR]
#
# Runs as root, on a Debian machine (it installs debootstrap and git). RELEASE
# is a Debian code name (bookworm, trixie, ...). ROOTS_DIR (default
# /var/tmp/tervalis-roots) receives:
#   RELEASE-base  debootstrap's minbase root, made once and never changed after;
#   RELEASE       a fresh copy of it for this run, with /proc, /sys and /dev
#                 mounted while the run lasts;
#   RELEASE-logs  one log per step, the screenshots, and summary.txt.
# The project is cloned from this repository's checked-out branch, so only
# committed work is tried; the geographic data (../shared beside the repository,
# or $SHARED) is copied beside the clone, where the tests look for it.
# Environment: MIRROR (default http://deb.debian.org/debian), BRANCH, SHARED.
set -euo pipefail

release=${1:?usage: tools/debian-root-check.sh RELEASE [ROOTS_DIR]}
roots=$(realpath -m "${2:-/var/tmp/tervalis-roots}")
repo=$(cd "$(dirname "$0")/.." && pwd)
mirror=${MIRROR:-http://deb.debian.org/debian}
branch=${BRANCH:-$(git -C "$repo" rev-parse --abbrev-ref HEAD)}
shared=$(realpath "${SHARED:-$repo/../shared}")

base=$roots/$release-base
root=$roots/$release
logs=$roots/$release-logs
user=eleve

[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 2; }
[ -f "$shared/geo/departements.geojson" ] || { echo "no geographic data in $shared/geo" >&2; exit 2; }
"$repo/scripts/install-deps.sh" --roots >/dev/null

# The steps' lines and the root's making, shared with CI's Debian 13 leg.
# shellcheck source=tools/debian-root.sh
source "$repo/tools/debian-root.sh"
trap root_unmount EXIT

# --- the README's commands ----------------------------------------------------

test_command() {
    local status=0 summary
    in_root bash -c 'cd /root/tervalis && scripts/test.sh' || status=$?
    summary=$(grep -E 'tests passed|tests failed' "$step_log" | tr '\n' ';' || true)
    echo "exit $status; ${summary:-no ctest summary}" >"$detail"
    return "$status"
}

# What the check itself needs to see and drive a display; installed after the
# test command so that it cannot hide a package the project forgets.
display_tools() {
    in_root apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends \
        xvfb xauth xdotool imagemagick
    echo "xvfb xauth xdotool imagemagick" >"$detail"
}

# Written into the root: under xvfb-run, starts COMMAND..., waits for its main
# window, takes screenshots into OUT_DIR, optionally presses a key, then ends it.
write_window_probe() {
    cat >"$root/usr/local/bin/window-probe" <<'EOF'
#!/bin/bash
# window-probe TIMEOUT OUT_DIR KEY COMMAND...
set -u
timeout=$1 out=$2 key=$3
shift 3
"$@" &
game=$!
window=
for ((waited = 0; waited < timeout; waited += 2)); do
    window=$(xdotool search --onlyvisible --name '^Tervalis' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || { echo "the command ended without a window"; exit 1; }
    sleep 2
done
[ -n "$window" ] || { echo "no window after ${timeout}s"; kill "$game"; exit 1; }
sleep 3 # let it paint
xdotool getwindowname "$window"
xdotool getwindowgeometry "$window"
import -window root "$out/screen.png"
import -window "$window" "$out/window.png"
if [ "$key" != none ]; then
    timeout 20 xdotool windowfocus --sync "$window"
    xdotool key "$key"
    sleep 3
fi
kill "$game"
wait "$game" 2>/dev/null
exit 0
EOF
    chmod +x "$root/usr/local/bin/window-probe"
}

geometry_of() { # LOG: "665x547 at 99,9" from xdotool's report
    local size at
    size=$(sed -n 's/^ *Geometry: //p' "$1" | head -n 1)
    at=$(sed -n 's/^ *Position: \([0-9]*,[0-9]*\).*/\1/p' "$1" | head -n 1)
    echo "$size at $at"
}

play_command() {
    write_window_probe
    mkdir -p "$root/root/shots"
    in_root xvfb-run -a -s '-screen 0 1024x768x24' \
        window-probe 1800 /root/shots none bash -c 'cd /root/tervalis && scripts/play.sh'
    cp "$root/root/shots/window.png" "$logs/main-window.png"
    cp "$root/root/shots/screen.png" "$logs/play-screen.png"
    echo "window $(geometry_of "$step_log"), screenshot main-window.png" >"$detail"
}

# --- the package --------------------------------------------------------------

package_build() {
    in_root bash -c 'cd /root/tervalis && scripts/package.sh'
    local deb
    deb=$(cd "$root/root/tervalis/build-package" && ls tervalis_*.deb)
    echo "$deb; lintian: $(grep -cE '^E: ' "$step_log" || true) errors," \
        "$(grep -cE '^W: ' "$step_log" || true) warnings" >"$detail"
}

package_install() {
    in_root bash -c 'cd /root/tervalis && apt-get -o DPkg::Lock::Timeout=900 install -y ./build-package/tervalis_*.deb'
    in_root dpkg-query -L tervalis >"$logs/package-files.txt"
    # shellcheck disable=SC2016 # dpkg's own format
    echo "$(wc -l <"$logs/package-files.txt") paths;" \
        "Depends: $(in_root dpkg-query -W -f='${Depends}' tervalis)" >"$detail"
}

# A new user starts the game from the menu entry's command in their home
# folder, and presses F1: the help must be found where the package put it. The
# desktop's opener is replaced, for that user, by one that notes what it was
# asked to open.
menu_start() {
    local entry=$root/usr/share/applications/fr.tervalis.Tervalis.desktop
    local exec_line
    exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1 | sed 's/ *%[fFuUick]//g')
    in_root useradd --create-home --shell /bin/bash "$user"
    local home=/home/$user
    mkdir -p "$root$home/probe" "$root$home/shots"
    cat >"$root$home/probe/xdg-open" <<EOF
#!/bin/sh
echo "\$@" >>$home/opened.txt
EOF
    chmod +x "$root$home/probe/xdg-open"
    in_root chown -R "$user:$user" "$home"
    chroot --userspec="$user:$user" "$root" /usr/bin/env -i HOME="$home" USER="$user" \
        LANG=C.UTF-8 PATH="$home/probe:/usr/local/bin:/usr/bin:/bin" \
        bash -c "cd ~ && xvfb-run -a -s '-screen 0 1024x768x24' \
                 window-probe 120 $home/shots F1 $exec_line"
    cp "$root$home/shots/window.png" "$logs/installed-window.png"
    local opened
    opened=$(cat "$root$home/opened.txt" 2>/dev/null || true)
    echo "opened: ${opened:-nothing}" >>"$step_log"
    # Qt asks the opener for the file's path (Qt 6.4 and 6.8 alike); a file://
    # address for it would do as well.
    local document=${opened#file://}
    case "$document" in
    /usr/*/Tervalis.pdf) [ -f "$root$document" ] ;;
    *) false ;;
    esac || { echo "Exec=$exec_line from $home: help asked for: ${opened:-nothing}" >"$detail"; return 1; }
    echo "Exec=$exec_line from $home, window $(geometry_of "$step_log"), F1 opens $opened" >"$detail"
}

# What the game keeps for that user, written by the game's own code in the user's account: Léa's
# week of play in the class folder and the size chosen in the settings (two test programs of the
# test command's build, told to write where the game does). The removal must leave both as they are.
pupil_files() {
    local home=/home/$user tests=/root/tervalis/build-tests/tests
    cp "$root$tests/tst_classweek" "$root$tests/tst_remembered" "$root$home/probe/"
    in_root chown -R "$user:$user" "$home/probe"
    chroot --userspec="$user:$user" "$root" /usr/bin/env -i HOME="$home" USER="$user" \
        LANG=C.UTF-8 PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen TERVALIS_TEST_ACCOUNT=1 \
        bash -c 'cd ~ && probe/tst_classweek aWeekOfPlay && probe/tst_remembered sizeKeptInTheAccountsFile'
    kept_files=("$home/.local/share/Tervalis/eleve-lea.json" "$home/.config/Tervalis/Tervalis.ini")
    (cd "$root" && sha256sum "${kept_files[@]#/}") >"$logs/kept-files.sha256"
    grep -q '"nom": "Léa"' "$root${kept_files[0]}"
    grep -qx 'taille=normale' "$root${kept_files[1]}"
    echo "${kept_files[*]}" >"$detail"
}

package_remove() {
    in_root apt-get -o DPkg::Lock::Timeout=900 remove -y tervalis
    local status left=()
    # shellcheck disable=SC2016 # dpkg's own format
    status=$(in_root dpkg-query -W -f='${db:Status-Abbrev}' tervalis 2>/dev/null || true)
    while read -r path; do
        if [ -e "$root$path" ] && [ ! -d "$root$path" ]; then left+=("$path"); fi
    done <"$logs/package-files.txt"
    # Directories of the package's own, not shared with anything else.
    [ ! -e "$root/usr/share/tervalis" ] || left+=(/usr/share/tervalis)
    [ ! -e "$root/usr/share/doc/tervalis" ] || left+=(/usr/share/doc/tervalis)
    status=${status% }
    # The user's own files stay, unchanged.
    local kept=kept
    (cd "$root" && sha256sum --check "$logs/kept-files.sha256") || kept="CHANGED OR GONE"
    echo "package ${status:-not installed}, files left: ${left[*]:-none}; the pupil's file and" \
        "the settings: $kept" >"$detail"
    [ ${#left[@]} -eq 0 ] && [[ $status != ii* ]] && [ "$kept" = kept ]
}

# --- the run ------------------------------------------------------------------

mkdir -p "$roots"
root_unmount
rm -rf "$logs"
mkdir -p "$logs"
report "Tervalis on Debian $release ($(date -u '+%Y-%m-%d %H:%M UTC'))"
step "root base" root_base
step "fresh root" root_fresh
[ "$failures" -eq 0 ] || exit 1
step "clone" root_clone "$repo" "$shared" "$branch"
step "test command" test_command
step "display tools" display_tools
step "play command" play_command
step "package build" package_build
step "package install" package_install
step "menu start" menu_start
step "pupil files" pupil_files
step "package remove" package_remove
root_unmount
report "$([ "$failures" -eq 0 ] && echo "all steps passed" || echo "$failures step(s) failed")"
[ "$failures" -eq 0 ]
