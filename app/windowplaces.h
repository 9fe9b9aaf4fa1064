// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Where each window stands, in one place: every rule takes the main window's
// frame, the window's own size and the screen's available area (all in the
// program's logical pixels, which a scaled program shares with its design)
// and gives the window's top left corner. Nothing here moves a window.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace WindowPlaces {

// The main window's design place at normal size.
inline constexpr QPoint MainDesignPlace(99, 9);
// The About window's design place (245, 146) from the main window's.
inline constexpr QPoint AboutOffset(146, 137);
// What a window shown over the main window leaves in sight, in the main
// window's design coordinates: the left column of buttons ends here ...
inline constexpr int ButtonsRight = 98;
// ... and the counters' column begins here.
inline constexpr int CountersLeft = 520;

// `own` centred on `outer`, whatever either is.
QPoint centredOn(const QRect &outer, QSize own);

// Moved no further than needed to stand wholly on the screen; a window larger
// than the screen keeps its top left corner on it.
QPoint onScreen(QPoint at, QSize own, const QRect &screen);

// The main window: its design place at normal size; enlarged, the design
// place would push it off the screen, so it stands centred on it.
QPoint mainWindow(bool enlarged, QSize own, const QRect &screen);

// The About window, at its design offset from the main window.
QPoint about(const QRect &main);

// The list and the quiz, centred on the main window.
QPoint centredOnMain(const QRect &main, QSize own);

// Beside the main window, on its right, else on its left, where the screen
// has room for the whole window; false where it has none.
bool beside(const QRect &main, QSize own, const QRect &screen, QPoint *at);

// Over the main window, between its buttons and its counters (centred there
// when it fits, against the buttons when it is wider), vertically centred on
// it, within the screen as far as it allows.
QPoint clearOfControls(const QRect &main, QSize own, const QRect &screen);

// The results: beside the main window, else clear of its controls.
QPoint results(const QRect &main, QSize own, const QRect &screen);

// Another window that belongs with the results (a summary of the pupil's
// work), and the results where they stand at `shownResults` (empty: none
// shown). The window is placed as the results are, but never over them:
// beside them, else anywhere on the screen clear of them; where nothing is
// clear of them, the two stand side by side (or one above the other) and the
// results move as little as that needs; only a screen too small for both
// leaves the least of them covered.
struct Companion
{
    QPoint own;
    QPoint results; // where the results stand, moved or not
};
Companion asResultsClearOf(const QRect &main, QSize own, const QRect &screen,
                           const QRect &shownResults);

} // namespace WindowPlaces
