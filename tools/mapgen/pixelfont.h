// A few hand-made pixel glyphs, so the map's lettering and the logo look the
// same on every machine, whatever fonts it has.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QStringView>

namespace Mapgen::PixelFont {

// Small 5 x 7 glyphs for the digits 0 and 1, "k", "m", "N" and the blank.
inline constexpr int SmallHeight = 7;

int smallTextWidth(QStringView text, int scale = 1);
// Sets pixels of image (RGB32) to color; topLeft is the top-left of the text.
void drawSmallText(QImage &image, QPoint topLeft, QStringView text, QColor color, int scale = 1);

// Bold 13 x 20 capitals "T" and "V" for the author's mark.
inline constexpr int MarkWidth = 13;
inline constexpr int MarkHeight = 20;
void drawMarkLetter(QImage &image, QPoint topLeft, QChar letter, QColor color);

} // namespace Mapgen::PixelFont
