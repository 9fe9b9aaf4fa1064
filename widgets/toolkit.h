// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The named colours of the widget toolkit the game's windows were first drawn
// with, and the windows' own font (its face is chosen in text/faces.h).
#pragma once

#include "text/faces.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace Toolkit {

inline constexpr QRgb clBlack = qRgb(0, 0, 0);
inline constexpr QRgb clWhite = qRgb(255, 255, 255);
inline constexpr QRgb clRed = qRgb(255, 0, 0);
inline constexpr QRgb clLime = qRgb(0, 255, 0);
inline constexpr QRgb clBlue = qRgb(0, 0, 255);
inline constexpr QRgb clNavy = qRgb(0, 0, 128);
inline constexpr QRgb clPurple = qRgb(128, 0, 128);
inline constexpr QRgb clFuchsia = qRgb(255, 0, 255);
inline constexpr QRgb clYellow = qRgb(255, 255, 0);
inline constexpr QRgb clAqua = qRgb(0, 255, 255);

// The windows' own font.
inline QFont sansSerif(int pixels = 11, bool bold = false)
{
    return Faces::font(Faces::Design::MsSansSerif, pixels, bold);
}

// How far the accents of capitals (À, É, Î) reach above `font`'s ascent. The
// windows' face draws them higher than its ascent says, so that a row or a
// line as tall as the face cuts them off ("A revoir", "Ile-de-France").
inline int accentRoom(const QFont &font)
{
    const QFontMetrics metrics(font);
    const QRect capitals = metrics.tightBoundingRect(QStringLiteral("\u00C0\u00C9\u00CE\u00D4"));
    return std::max(0, -capitals.top() - metrics.ascent());
}

// Room above each line of text of `window` for those accents: its labels,
// their fonts set, get a top margin as tall.
inline void keepAccentsWhole(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>())
        label->setContentsMargins(0, accentRoom(label->font()), 0, 0);
}

} // namespace Toolkit
