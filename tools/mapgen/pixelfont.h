// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A few hand-made pixel glyphs, so the map's lettering and the logo look the
// same on every machine, whatever fonts it has.
//
// Every function draws for a picture of `density` image pixels per map pixel
// (1, 2 or 3) and takes its positions in map pixels. At density 1 the glyphs
// are pixel art, enlarged block by block by `scale`; at finer densities their
// strokes are traced at the full size, so that slopes come out smooth instead
// of as enlarged steps.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QStringView>

namespace Mapgen::PixelFont {

// Small 5 x 7 glyphs for the digits 0 and 1, "k", "m", "N" and the blank.
inline constexpr int SmallHeight = 7;

// In map pixels, whatever the density.
int smallTextWidth(QStringView text, int scale = 1);
// Sets pixels of image (RGB32) to color; topLeft is the top-left of the text.
void drawSmallText(QImage &image, QPoint topLeft, QStringView text, QColor color, int scale = 1,
                   int density = 1);

// Bold 13 x 20 capitals "T" and "V" for the author's mark.
inline constexpr int MarkWidth = 13;
inline constexpr int MarkHeight = 20;
void drawMarkLetter(QImage &image, QPoint topLeft, QChar letter, QColor color, int density = 1);

} // namespace Mapgen::PixelFont
