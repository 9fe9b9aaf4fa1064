// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixelfont.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Mapgen::PixelFont {

namespace {

void setPixel(QImage &image, int x, int y, QRgb rgb)
{
    if (image.rect().contains(x, y))
        image.setPixel(x, y, rgb);
}

// Each glyph is a set of strokes through the centres of its pixels, one
// polyline per "|", points as "column,row". Traced one pixel wide at one pixel
// per cell they give the hand-made 5 x 7 bitmap exactly.
struct SmallGlyph
{
    char16_t character;
    int width;
    std::string_view strokes;
};

constexpr std::array<SmallGlyph, 6> smallGlyphs { {
    { u'0', 5, "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0" },
    { u'1', 5, "1,1 2,0 2,6 | 1,6 3,6" },
    { u'k', 4, "0,0 0,6 | 3,2 1,4 3,6" },
    { u'm', 5, "0,2 0,6 | 0,2 1,2 2,3 2,6 | 2,3 3,2 4,3 4,6" },
    { u'N', 5, "0,6 0,0 1,1 1,2 3,4 3,5 4,6 | 4,0 4,6" },
    { u' ', 2, "" },
} };

const SmallGlyph &smallGlyph(QChar c)
{
    for (const SmallGlyph &glyph : smallGlyphs)
        if (glyph.character == c.unicode())
            return glyph;
    throw std::runtime_error("no pixel glyph for a character of the map's lettering");
}

using Polyline = std::vector<QPointF>;

std::vector<Polyline> polylines(std::string_view strokes)
{
    std::vector<Polyline> lines(1);
    std::size_t at = 0;
    while (at < strokes.size()) {
        const char c = strokes[at];
        if (c == ' ') {
            ++at;
        } else if (c == '|') {
            lines.emplace_back();
            ++at;
        } else {
            int column = 0, row = 0;
            const auto comma
                = std::from_chars(strokes.data() + at, strokes.data() + strokes.size(), column);
            const auto end = std::from_chars(comma.ptr + 1, strokes.data() + strokes.size(), row);
            lines.back().push_back(QPointF(column, row));
            at = std::size_t(end.ptr - strokes.data());
        }
    }
    return lines;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a, ap = p - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(ap, ab) / length2, 0.0, 1.0);
    const QPointF d = ap - t * ab;
    return std::hypot(d.x(), d.y());
}

// The glyph traced one cell wide on a grid of `cell` pixels per cell: a pixel
// is ink when its centre lies within half a cell of a stroke.
void traceGlyph(QImage &image, QPoint origin, const SmallGlyph &glyph, int cell, int block,
                QRgb rgb)
{
    const std::vector<Polyline> lines = polylines(glyph.strokes);
    for (int y = 0; y < SmallHeight * cell; ++y) {
        for (int x = 0; x < glyph.width * cell; ++x) {
            const QPointF p((x + 0.5) / cell - 0.5, (y + 0.5) / cell - 0.5);
            bool ink = false;
            for (const Polyline &line : lines)
                for (std::size_t i = 0; i + 1 < line.size() && !ink; ++i)
                    ink = distanceToSegment(p, line[i], line[i + 1]) <= 0.5 + 1e-9;
            if (!ink)
                continue;
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx)
                    setPixel(image, origin.x() + x * block + dx, origin.y() + y * block + dy, rgb);
        }
    }
}

} // namespace

int smallTextWidth(QStringView text, int scale)
{
    int width = 0;
    for (QChar c : text)
        width += (smallGlyph(c).width + 1) * scale;
    return text.isEmpty() ? 0 : width - scale;
}

void drawSmallText(QImage &image, QPoint topLeft, QStringView text, QColor color, int scale,
                   int density)
{
    // Pixel art at the map's own density, traced strokes at finer ones.
    const int cell = density == 1 ? 1 : scale * density;
    const int block = density == 1 ? scale : 1;
    int x = topLeft.x();
    for (QChar c : text) {
        const SmallGlyph &glyph = smallGlyph(c);
        traceGlyph(image, QPoint(x, topLeft.y()) * density, glyph, cell, block, color.rgb());
        x += (glyph.width + 1) * scale;
    }
}

void drawMarkLetter(QImage &image, QPoint topLeft, QChar letter, QColor color, int density)
{
    // Worked out on the image's own pixels, so the slopes of the "V" step one
    // image pixel at a time at every density.
    const int width = MarkWidth * density, height = MarkHeight * density, stroke = 3 * density;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            bool ink = false;
            if (letter == u'T') {
                const int stemLeft = (width - stroke) / 2;
                ink = row < stroke || (column >= stemLeft && column < stemLeft + stroke);
            } else if (letter == u'V') {
                // Two strokes that meet in a point at the bottom row.
                const int inset = row * (width - stroke) / 2 / (height - 1);
                const int mirrored = width - 1 - column;
                ink = (column >= inset && column < inset + stroke)
                    || (mirrored >= inset && mirrored < inset + stroke);
            } else {
                throw std::runtime_error("no mark glyph for this letter");
            }
            if (ink)
                setPixel(image, topLeft.x() * density + column, topLeft.y() * density + row,
                         color.rgb());
        }
    }
}

} // namespace Mapgen::PixelFont
