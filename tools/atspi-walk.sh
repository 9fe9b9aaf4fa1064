#!/bin/sh
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game as a screen reader finds it: starts it on a virtual screen with
# Qt's accessibility bridge on, prints every window, control and point of the
# accessibility bus (AT-SPI) with its role and name, then plays with the
# keyboard and prints the focus events.
#
#     tools/atspi-walk.sh [path/to/tervalis]      (default: build/tervalis)
#
# Needs, from Debian: xvfb xauth dbus at-spi2-core python3-pyatspi xdotool.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../build/tervalis}")
for tool in xvfb-run dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || {
        echo "missing $tool: apt-get install xvfb xauth dbus at-spi2-core python3-pyatspi xdotool" >&2
        exit 1
    }
done
exec xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- /usr/bin/python3 "$here/atspi_walk.py" "$game"
