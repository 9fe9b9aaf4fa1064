#include "pixelfont.h"

#include <array>
#include <stdexcept>

namespace Mapgen::PixelFont {

namespace {

struct SmallGlyph
{
    char16_t character;
    int width;
    std::array<const char *, SmallHeight> rows;
};

constexpr std::array<SmallGlyph, 6> smallGlyphs { {
    { u'0', 5, { ".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###." } },
    { u'1', 5, { "..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###." } },
    { u'k', 4, { "#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#" } },
    { u'm', 5, { ".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#" } },
    { u'N', 5, { "#...#", "##..#", "##..#", "#.#.#", "#..##", "#..##", "#...#" } },
    { u' ', 2, { "..", "..", "..", "..", "..", "..", ".." } },
} };

const SmallGlyph &smallGlyph(QChar c)
{
    for (const SmallGlyph &glyph : smallGlyphs)
        if (glyph.character == c.unicode())
            return glyph;
    throw std::runtime_error("no pixel glyph for a character of the map's lettering");
}

void setPixel(QImage &image, int x, int y, QRgb rgb)
{
    if (image.rect().contains(x, y))
        image.setPixel(x, y, rgb);
}

} // namespace

int smallTextWidth(QStringView text, int scale)
{
    int width = 0;
    for (QChar c : text)
        width += (smallGlyph(c).width + 1) * scale;
    return text.isEmpty() ? 0 : width - scale;
}

void drawSmallText(QImage &image, QPoint topLeft, QStringView text, QColor color, int scale)
{
    int x = topLeft.x();
    for (QChar c : text) {
        const SmallGlyph &glyph = smallGlyph(c);
        for (int row = 0; row < SmallHeight; ++row)
            for (int column = 0; column < glyph.width; ++column)
                if (glyph.rows[std::size_t(row)][column] == '#')
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            setPixel(image, x + column * scale + dx, topLeft.y() + row * scale + dy,
                                     color.rgb());
        x += (glyph.width + 1) * scale;
    }
}

void drawMarkLetter(QImage &image, QPoint topLeft, QChar letter, QColor color)
{
    constexpr int stroke = 3;
    for (int row = 0; row < MarkHeight; ++row) {
        for (int column = 0; column < MarkWidth; ++column) {
            bool ink = false;
            if (letter == u'T') {
                const int stemLeft = (MarkWidth - stroke) / 2;
                ink = row < stroke || (column >= stemLeft && column < stemLeft + stroke);
            } else if (letter == u'V') {
                // Two strokes that meet in a point at the bottom row.
                const int inset = row * (MarkWidth - stroke) / 2 / (MarkHeight - 1);
                const int mirrored = MarkWidth - 1 - column;
                ink = (column >= inset && column < inset + stroke)
                    || (mirrored >= inset && mirrored < inset + stroke);
            } else {
                throw std::runtime_error("no mark glyph for this letter");
            }
            if (ink)
                setPixel(image, topLeft.x() + column, topLeft.y() + row, color.rgb());
        }
    }
}

} // namespace Mapgen::PixelFont
