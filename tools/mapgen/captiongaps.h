// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// When two captions stand so close that a reader takes them for one name.
// Side by side, on rows they share, the blank between them must be wider than
// the blank between two words; one above the other, the line height leaves
// room already and a blank row is enough.
#pragma once

#include <QRect>

#include <algorithm>

namespace Mapgen {

inline constexpr int SideBySideRows = 6; // shared rows from which two captions read side by side
inline constexpr int SideGap = 4; // blank columns between captions side by side
inline constexpr int StackGap = 1; // blank rows between captions one above the other

struct CaptionGap
{
    bool sideBySide = false;
    int blank = 0; // blank columns (side by side) or rows (otherwise); negative when they overlap
    bool stacked = false; // one above the other: they share columns
};

inline CaptionGap captionGap(const QRect &a, const QRect &b)
{
    const int sharedRows = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    const int sharedColumns = std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
    if (sharedRows >= SideBySideRows)
        return { true, std::max(b.left() - a.right(), a.left() - b.right()) - 1, false };
    return { false, std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1, sharedColumns > 0 };
}

// Whether two caption boxes stand too close to be read apart. Boxes that
// share no column and few rows stand corner to corner, as apart as need be.
inline bool tooClose(const QRect &a, const QRect &b)
{
    const CaptionGap gap = captionGap(a, b);
    if (gap.sideBySide)
        return gap.blank < SideGap;
    return gap.stacked && gap.blank < StackGap;
}

// Corner to corner, sharing a few rows but no column, with less blank
// between them than side by side: apart by the rules, yet the eye may still
// run from one to the other, so best avoided.
inline bool cornerToCorner(const QRect &a, const QRect &b)
{
    const CaptionGap gap = captionGap(a, b);
    if (gap.sideBySide || gap.stacked || gap.blank >= 0)
        return false;
    return std::max(b.left() - a.right(), a.left() - b.right()) - 1 < SideGap;
}

} // namespace Mapgen
