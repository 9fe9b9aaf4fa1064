#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the game's accessibility tree and follows the focus; run through
tools/atspi-walk.sh, which gives it a screen and a session bus."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

GAME = sys.argv[1]


def describe(node):
    states = node.getState()
    notes = []
    if states.contains(pyatspi.STATE_FOCUSED):
        notes.append("focused")
    if not states.contains(pyatspi.STATE_SHOWING):
        notes.append("hidden")
    if not states.contains(pyatspi.STATE_SENSITIVE):
        notes.append("disabled")
    name = node.name
    text = f"[{node.getRoleName()}] {name!r}" if name else f"[{node.getRoleName()}] (no name)"
    return text + (f"  ({', '.join(notes)})" if notes else "")


def walk(node, depth, counts):
    counts["nodes"] += 1
    if node.name:
        counts["named"] += 1
    print("  " * depth + describe(node))
    for child in node:
        if child is not None:
            walk(child, depth + 1, counts)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == "tervalis":
            return app
    return None


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    game = subprocess.Popen([GAME], cwd=os.path.dirname(GAME), env=env)
    app = None
    for _ in range(100):
        time.sleep(0.2)
        app = find_app()
        if app is not None and app.childCount > 0:
            break
    if app is None:
        game.kill()
        sys.exit("the game did not show up on the accessibility bus")
    time.sleep(1)

    print("== The tree ==")
    counts = {"nodes": 0, "named": 0}
    walk(app, 0, counts)
    print(f"== {counts['nodes']} nodes, {counts['named']} named ==")

    def on_event(event):
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return
        source = event.source
        what = describe(source) if source is not None else "?"
        if event.type.startswith("object:property-change:accessible-name"):
            print(f"   name changed: {what}")
        else:
            print(f"   {event.type}: {what}")

    pyatspi.Registry.registerEventListener(
        on_event, "focus:", "object:state-changed:focused",
        "object:property-change:accessible-name")

    # Keys, with what they are meant to do; "dump" prints the windows shown
    # since the first walk.
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Tervalis"],
                            capture_output=True, text=True).stdout.split()
    plan = [
        ("the window takes the keyboard", None),
        ("Tab three times: to the selector", ["Tab", "Tab", "Tab"]),
        ("Down three times: the quiz, in its own window", ["Down", "Down", "Down"]),
        ("the quiz window", "dump"),
        ("Alt+E: back to the map", ["alt+e"]),
        ("Alt+C starts the game: the focus goes to the map, no ring yet", ["alt+c"]),
        ("Enter before any arrow key: nothing", ["Return"]),
        ("Right: the ring comes out", ["Right"]),
        ("Right", ["Right"]),
        ("Down", ["Down"]),
        ("Left", ["Left"]),
        ("Up", ["Up"]),
        ("Enter answers with the ringed point", ["Return"]),
        ("Tab leaves the map", ["Tab"]),
        ("Shift+Tab comes back to the map, ring on", ["shift+Tab"]),
        ("Tab three times and Space: À propos...", ["Tab", "Tab", "Tab", "space"]),
        ("the About window", "dump"),
        ("Alt+R: back", ["alt+r"]),
    ]
    seen = {child.name for child in app if child is not None}

    def step():
        if not plan:
            pyatspi.Registry.stop()
            return False
        what, keys = plan.pop(0)
        print(f"-- {what}")
        if keys is None:
            # No window manager on the virtual screen: the focus is given.
            if window:
                subprocess.run(["xdotool", "windowfocus", "--sync", window[0]],
                               capture_output=True)
        elif keys == "dump":
            for child in app:
                if child is not None and child.name not in seen:
                    walk(child, 1, {"nodes": 0, "named": 0})
                    seen.add(child.name)
        else:
            key(*keys)
        return True

    GLib.timeout_add(700, step)
    pyatspi.Registry.start()
    game.terminate()
    game.wait(timeout=10)


if __name__ == "__main__":
    main()
