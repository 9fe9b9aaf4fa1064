#!/bin/bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Plays the installed game in a nested GNOME-like Wayland session, inside
# Xvfb, as a pupil on Debian's default desktop gets it: first as it starts by
# itself (through XWayland), then forced to native Wayland. Each step is a
# screenshot, and the places of the windows are measured: by the X server for
# X windows, from the screenshot's colours for Wayland ones.
#
#   tools/nested-session/run.sh [build folder] [output folder]
#
# With TERVALIS_NESTED_SCALE=2 the screen is one of twice the density, set up
# as GNOME sets it (Xft.dpi 192 for X programs), and only the start is shown:
# to compare how sharp the game is through XWayland and natively.
#
# The compositor is gnome-shell --nested when it is installed (top bar and
# all), else mutter --nested. Needs xvfb, xwayland, mutter or gnome-shell,
# dbus, xdotool, x11-utils, imagemagick, and Debian's python3 with python3-pil
# and python3-numpy.
set -eu

here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TERVALIS_NESTED_PREFIX:-}" ]; then
    repo=$(cd "$here/../.." && pwd)
    build=$(cd "${1:-$repo/build}" && pwd)
    out=${2:-$build/nested-session}
    missing=""
    for tool in xvfb-run Xwayland dbus-run-session xdotool xwininfo xprop xrdb import cmake; do
        command -v "$tool" >/dev/null || missing="$missing $tool"
    done
    command -v gnome-shell >/dev/null || command -v mutter >/dev/null || missing="$missing mutter"
    /usr/bin/python3 -c 'import numpy, PIL' 2>/dev/null || missing="$missing python3-numpy/python3-pil"
    if [ -n "$missing" ]; then
        echo "missing:$missing" >&2
        exit 1
    fi
    mkdir -p "$out"
    rm -f "$out"/*.png "$out"/*.txt "$out"/*.log
    # Installed as a player has it: the program, its menu entry and icons.
    prefix=$(mktemp -d)
    trap 'rm -rf "$prefix"' EXIT
    cmake --install "$build" --prefix "$prefix/usr" >/dev/null
    scale=${TERVALIS_NESTED_SCALE:-1}
    TERVALIS_NESTED_PREFIX="$prefix/usr" TERVALIS_NESTED_OUT=$(cd "$out" && pwd) \
        xvfb-run -a -s "-screen 0 $((1280 * scale))x$((1024 * scale))x24" \
        dbus-run-session -- "$0"
    echo "screenshots and places in $out"
    exit 0
fi

# --- Inside Xvfb and a D-Bus session ---------------------------------------
out=$TERVALIS_NESTED_OUT
host=$DISPLAY
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
export XDG_DATA_DIRS="$TERVALIS_NESTED_PREFIX/share:/usr/local/share:/usr/share"
# The desktop lists a menu entry only when its command is on the PATH.
export PATH="$TERVALIS_NESTED_PREFIX/bin:$PATH"
scale=${TERVALIS_NESTED_SCALE:-1}
export MUTTER_DEBUG_DUMMY_MODE_SPECS=$((1280 * scale))x$((1024 * scale))
export MUTTER_DEBUG_DUMMY_MONITOR_SCALES=$scale
# GNOME Shell asks the system bus for the login manager where systemd runs: a
# bus of our own answers, with nobody on it, and the machine's stays untouched.
dbus-daemon --session --address="unix:path=$runtime/system-bus" --nofork --nopidfile \
    >/dev/null 2>&1 &
system_bus_pid=$!
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$runtime/system-bus"
wayland=tervalis-nested
if command -v gnome-shell >/dev/null; then
    compositor=gnome-shell
else
    compositor=mutter
fi
"$compositor" --nested --wayland --wayland-display="$wayland" >"$out/compositor.log" 2>&1 &
compositor_pid=$!
game_pid=""
finish() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    kill "$compositor_pid" "$system_bus_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap finish EXIT

# The compositor's own X server, for X programs: XWayland.
xwayland=""
for _ in $(seq 60); do
    xwayland=$(pgrep -a -P "$compositor_pid" Xwayland || true)
    [ -n "$xwayland" ] && [ -S "$runtime/$wayland" ] && break
    sleep 1
done
[ -n "$xwayland" ] || { echo "the compositor started no XWayland" >&2; exit 1; }
xdisplay=$(echo "$xwayland" | grep -o ' :[0-9]*' | tr -d ' ')
xauth=$(echo "$xwayland" | sed -n 's/.* -auth \([^ ]*\).*/\1/p')

# Where the nested screen stands on Xvfb's, for the pointer and the places.
read -r ox oy < <(xwininfo -root -children -display "$host" |
    sed -n 's/.* [0-9]*x[0-9]*+\([0-9-]*\)+\([0-9-]*\) .*/\1 \2/p' | head -1)

at() { xdotool mousemove --sync $(($1 + ox)) $(($2 + oy)); }
click() { at "$1" "$2"; xdotool click 1; sleep 2; }
key() { xdotool key "$@"; sleep 2; }

# What GNOME's settings daemon tells X programs of the screen's density.
echo "Xft.dpi: $((96 * scale))" | DISPLAY=$xdisplay XAUTHORITY=$xauth xrdb -merge

# GNOME Shell opens on its overview, with a notice for root: both are gone
# once the desktop is left alone a while.
sleep 35
at 640 600
key Escape
sleep 12

# The X windows of the game, as XWayland knows them: place and name.
x_places() {
    DISPLAY=$xdisplay XAUTHORITY=$xauth xdotool search --onlyvisible --class Tervalis 2>/dev/null |
        while read -r id; do
            name=$(DISPLAY=$xdisplay XAUTHORITY=$xauth xdotool getwindowname "$id")
            place=$(DISPLAY=$xdisplay XAUTHORITY=$xauth xdotool getwindowgeometry "$id" |
                sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p')
            echo "$name @ $place"
        done | sort
}

# What the window manager knows of each X window: its kind, its owner, its class.
x_roles() {
    DISPLAY=$xdisplay XAUTHORITY=$xauth xdotool search --class Tervalis 2>/dev/null |
        while read -r id; do
            echo "== $(DISPLAY=$xdisplay XAUTHORITY=$xauth xdotool getwindowname "$id")"
            DISPLAY=$xdisplay XAUTHORITY=$xauth xprop -id "$id" WM_CLASS _NET_WM_WINDOW_TYPE \
                WM_TRANSIENT_FOR _NET_WM_STATE
        done
}

shot() {
    local run=$1 step=$2
    import -display "$host" -window root "$out/$run-$step.png"
    {
        echo "# $run, $step"
        if [ "$run" = x11 ]; then
            x_places
        else
            /usr/bin/python3 "$here/places.py" "$out/$run-$step.png" "$ox" "$oy"
        fi
    } >>"$out/places.txt"
}

# The main window's top-left, measured on the screen: all clicks are made
# relative to where it really is.
main_place() {
    import -display "$host" -window root "$out/measure.png"
    /usr/bin/python3 "$here/places.py" "$out/measure.png" "$ox" "$oy" | sed -n 's/^main \(.*\),\(.*\)/\1 \2/p'
    rm -f "$out/measure.png"
}

play() {
    local run=$1
    shift
    env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR \
        XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland XDG_SESSION_DESKTOP=gnome \
        DESKTOP_SESSION=gnome WAYLAND_DISPLAY="$wayland" DISPLAY="$xdisplay" XAUTHORITY="$xauth" \
        "$@" "$TERVALIS_NESTED_PREFIX/bin/tervalis" >"$out/$run-game.log" 2>&1 &
    game_pid=$!
    # Until the main window shows, or for a minute at most.
    mx=""
    for _ in $(seq 30); do
        sleep 2
        read -r mx my < <(main_place) && break
    done
    sleep 2
    shot "$run" 1-start
    if [ -z "$mx" ]; then
        echo "$run: no main window on the screen" >>"$out/places.txt"
        kill "$game_pid"
        game_pid=""
        return
    fi
    echo "$run: main window measured at $mx,$my" >>"$out/places.txt"
    if [ "$scale" != 1 ]; then
        kill "$game_pid"
        wait "$game_pid" 2>/dev/null || true
        game_pid=""
        return
    fi

    # "Associer départements et numéros": the selector, two entries down.
    click $((mx + 533)) $((my + 17))
    key Down Down Return
    shot "$run" 2-game3-list
    # A click on the main window, on its right-hand strip: the list stays above.
    click $((mx + 560)) $((my + 200))
    shot "$run" 3-click-main-with-list
    # "À propos...", then a click on the main window: the About window stays above.
    click $((mx + 47)) $((my + 456))
    shot "$run" 4-about
    click $((mx + 560)) $((my + 200))
    shot "$run" 5-click-main-with-about
    # "&Retour", then the quiz from the selector.
    read -r ax ay < <(/usr/bin/python3 "$here/places.py" "$out/$run-5-click-main-with-about.png" "$ox" "$oy" |
        sed -n 's/^about \(.*\),\(.*\)/\1 \2/p')
    [ -n "${ax:-}" ] && click $((ax + 184)) $((ay + 214))
    click $((mx + 533)) $((my + 17))
    key Down Return
    shot "$run" 6-quiz
    [ "$run" = x11 ] && x_roles >"$out/x11-roles.txt"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    sleep 1
}

# As it starts by itself, then forced to Wayland (naming itself in the log).
play x11
play wayland env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
grep -o 'set_app_id("[^"]*")' "$out/wayland-game.log" | sort -u >"$out/wayland-app-id.txt" || true
grep -o 'set_parent([^)]*)' "$out/wayland-game.log" | sort | uniq -c >>"$out/wayland-app-id.txt" || true
