#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the game's windows stand in a screenshot, read from their colours.

A Wayland client cannot ask where its windows are, so the places are measured
on the screen: each window has a colour of its own at its top-left corner.

    places.py shot.png [x-offset y-offset]

prints one line per window found: its name and its top-left corner, in the
coordinates of the nested screen (the offset is where that screen stands in
the screenshot).
"""
import sys

import numpy
from PIL import Image

# name, colour, size; the main window's cyan shows at its top right and its
# bottom left, the About window's navy and the quiz's lavender fill them.
WINDOWS = [
    ("main", (200, 255, 255), (665, 547)),
    ("about", (0, 0, 128), (369, 244)),
    ("quiz", (215, 215, 255), (629, 396)),
]
LIST_SIZE = (442, 348)


def corner(pixels, colour, size):
    mask = numpy.all(pixels == numpy.array(colour, dtype=numpy.uint8), axis=2)
    ys, xs = numpy.nonzero(mask)
    if len(xs) < 2000:  # a few stray pixels are no window
        return None
    return int(xs.min()), int(ys.min())


def list_corner(pixels):
    # The list is white from edge to scroll bar: no other run of white on the
    # screen is that long.
    white = numpy.all(pixels == 255, axis=2)
    for y in range(white.shape[0]):
        row = white[y]
        run = 0
        for x in range(row.shape[0]):
            run = run + 1 if row[x] else 0
            if run >= 400:
                return x - run + 1, y
    return None


def main():
    image = Image.open(sys.argv[1]).convert("RGB")
    dx, dy = (int(sys.argv[2]), int(sys.argv[3])) if len(sys.argv) > 3 else (0, 0)
    pixels = numpy.asarray(image)
    found = [(name, corner(pixels, colour, size)) for name, colour, size in WINDOWS]
    # The quiz's own copy of the list is no list window.
    quiz = dict(found).get("quiz")
    place = list_corner(pixels)
    if place and not (quiz and 0 <= place[0] - quiz[0] < 629 and 0 <= place[1] - quiz[1] < 396):
        found.append(("list", place))
    for name, place in found:
        if place:
            print(f"{name} {place[0] - dx},{place[1] - dy}")


if __name__ == "__main__":
    main()
