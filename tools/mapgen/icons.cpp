// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include "pixelfont.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Mapgen {

// Painted in true colour first, then copied into a picture with a palette of two entries.
// Positions are in a square of 32 logical pixels, and density multiplies them into real ones.
QImage logoImage(int density)
{
    constexpr int logical = 32;
    const int size = logical * density;
    const QRgb blue = qRgb(0, 0, 255), yellow = qRgb(255, 255, 0);
    QImage rgb(size, size, QImage::Format_RGB32);
    rgb.fill(blue);
    const int gap = 2;
    // Centres the two letters and the gap between them as one block.
    const int left = (logical - 2 * PixelFont::MarkWidth - gap) / 2;
    const int top = (logical - PixelFont::MarkHeight) / 2;
    PixelFont::drawMarkLetter(rgb, { left, top }, u'T', QColor(yellow), density);
    PixelFont::drawMarkLetter(rgb, { left + PixelFont::MarkWidth + gap, top }, u'V', QColor(yellow),
                              density);

    QImage logo(size, size, QImage::Format_Indexed8);
    logo.setColorTable({ blue, yellow });
    // Only exact yellow becomes entry 1. Any other colour turns blue, so the result has no shades
    // in between.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            logo.setPixel(x, y, rgb.pixel(x, y) == yellow ? 1 : 0);
    return logo;
}

namespace {

// Shared by the pixel icon and the SVG, so that the two keep the same colours.
const QRgb IconBlue = qRgb(0, 85, 164), IconWhite = qRgb(255, 255, 255),
           IconRed = qRgb(239, 65, 53), IconOutline = qRgb(24, 24, 64);

bool isCorsica(const GeoDepartment &department)
{
    return department.code == u"2A" || department.code == u"2B";
}

// Mainland France in Lambert-93 metres, and the square of side `side` it is
// drawn in, `margin` from each edge, north up.
struct IconFrame
{
    IconFrame(const GeoData &geo, double side, double margin)
    {
        // Corsica is left out of the bounds as well as of the drawing; otherwise the mainland
        // would shrink to make room for it. The one-metre size matters: a point's rectangle
        // without size would be null, and united() ignores null rectangles.
        for (const GeoDepartment &department : geo) {
            if (isCorsica(department))
                continue;
            for (const Ring &ring : department.rings)
                for (const QPointF &p : ring)
                    bounds = bounds.isNull() ? QRectF(p, QSizeF(1, 1))
                                             : bounds.united(QRectF(p, QSizeF(1, 1)));
        }
        // The longer side fills the square between the margins and sets the scale for both
        // directions, so the shape is not stretched. The offset then centres the shorter side.
        scale = (side - 2 * margin) / std::max(bounds.width(), bounds.height());
        offset = QPointF((side - bounds.width() * scale) / 2, (side - bounds.height() * scale) / 2);
    }
    // Metres grow northwards and rows downwards, so y is measured from the northern edge, which
    // QRectF calls bottom because it has the largest y.
    QPointF map(QPointF metres) const
    {
        return { offset.x() + (metres.x() - bounds.left()) * scale,
                 offset.y() + (bounds.bottom() - metres.y()) * scale };
    }

    QRectF bounds;
    double scale = 1;
    QPointF offset;
};

} // namespace

// Works in three steps: the mainland is painted as a mask, each land sample gets the outline's or
// a band's colour, and blocks of samples are averaged into pixels. Every size is drawn afresh from
// the geographic data rather than scaled from another picture.
QImage applicationIcon(const GeoData &geo, int size)
{
    // From 32 pixels up: drawn without antialiasing at four times the size,
    // then averaged down, so the result depends on nothing but the data.
    // Below 32 an average would blur the coast and the bands into a smudge:
    // those sizes are drawn pixel for pixel, with a full pixel of outline.
    const bool small = size < 32;
    const int oversample = small ? 1 : 4;
    const int big = size * oversample;
    // In samples, like all lengths up to the averaging. Size 256 gives 8 * 4 = 32 samples, or 8
    // pixels; size 16 gives 1, as the margin never drops below one pixel.
    const int margin = std::max(1, size / 32) * oversample;
    // How far, in samples, a sample may lie from the sea to be drawn as the outline.
    const int outlineReach = small ? 1 : std::max(1, size / 128) * oversample - 1;

    const IconFrame frame(geo, big, margin);
    QImage mask(big, big, QImage::Format_RGB32);
    mask.fill(Qt::black);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        for (const GeoDepartment &department : geo) {
            if (isCorsica(department))
                continue;
            // One path per department, with the odd-even rule, leaves holes empty whichever way
            // their rings run. An enclave is then filled when its own department is painted.
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            for (const Ring &ring : department.rings) {
                QPolygonF polygon;
                for (const QPointF &p : ring)
                    polygon.append(frame.map(p));
                path.addPolygon(polygon);
                path.closeSubpath();
            }
            painter.drawPath(path);
        }
    }
    std::vector<bool> land(std::size_t(big) * big);
    for (int y = 0; y < big; ++y)
        for (int x = 0; x < big; ++x)
            land[std::size_t(y * big + x)] = qRed(mask.pixel(x, y)) != 0;
    // Anything beyond the picture counts as sea, so the outline search below may look past the
    // edges without a check of its own.
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < big && y < big && land[std::size_t(y * big + x)];
    };
    // Starting values beyond both ends, so the first land sample found replaces them.
    int firstRow = big, lastRow = -1;
    for (int y = 0; y < big; ++y)
        for (int x = 0; x < big; ++x)
            if (inside(x, y))
                firstRow = std::min(firstRow, y), lastRow = std::max(lastRow, y);

    // The bands divide the height of the land actually drawn, not that of the picture, so the
    // margins take nothing from the first and last band.
    const int bandHeight = lastRow - firstRow + 1;
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int sy = y * oversample; sy < (y + 1) * oversample; ++sy) {
                for (int sx = x * oversample; sx < (x + 1) * oversample; ++sx) {
                    if (!inside(sx, sy))
                        continue;
                    // Searches the surroundings for sea and stops at the first hit. At size 256
                    // the reach is 7 samples, a line slightly under 2 pixels wide; it lies wholly
                    // on the land side, so the shape does not grow.
                    bool edge = false;
                    for (int dy = -outlineReach; dy <= outlineReach && !edge; ++dy)
                        for (int dx = -outlineReach; dx <= outlineReach && !edge; ++dx)
                            // Pixel for pixel, a diagonal neighbour would make
                            // the outline two pixels thick on every slope.
                            if (!small || std::abs(dx) + std::abs(dy) <= outlineReach)
                                edge = !inside(sx + dx, sy + dy);
                    // Integer division gives 0, 1 or 2, never 3, since the last row is bandHeight
                    // - 1. With 14 rows, rows 0 to 4 are blue, 5 to 9 white and 10 to 13 red. A
                    // land sample exists here, so bandHeight is at least 1.
                    const int band = 3 * (sy - firstRow) / bandHeight;
                    const QRgb colour = edge ? IconOutline
                        : band == 0          ? IconBlue
                        : band == 1          ? IconWhite
                                             : IconRed;
                    r += qRed(colour), g += qGreen(colour), b += qBlue(colour), a += 255;
                }
            }
            // Colours are averaged over the land samples alone and only alpha over the whole
            // block, so coastal pixels fade out without darkening. With 4 red samples out of 16, r
            // is 956 and a is 1020: red stays 239 and alpha becomes 64.
            const int samples = oversample * oversample;
            icon.setPixel(x, y,
                          a == 0 ? qRgba(0, 0, 0, 0)
                                 : qRgba((r * 255 + a / 2) / a, (g * 255 + a / 2) / a,
                                         (b * 255 + a / 2) / a, (a + samples / 2) / samples));
        }
    }
    return icon;
}

QByteArray applicationIconSvg(const GeoData &geo)
{
    // The same frame as the 256-pixel picture; the coast is the outline of the
    // departments' union, thinned to what shows at that size.
    constexpr int side = 256;
    const IconFrame frame(geo, side, side / 32);
    // One path collects the rings of all departments, so that simplified() can merge them and drop
    // the borders they share.
    QPainterPath mainland;
    mainland.setFillRule(Qt::WindingFill);
    for (const GeoDepartment &department : geo) {
        if (isCorsica(department))
            continue;
        for (const Ring &ring : department.rings) {
            QPolygonF polygon;
            for (const QPointF &p : ring)
                polygon.append(frame.map(p));
            mainland.addPolygon(polygon);
            mainland.closeSubpath();
        }
    }
    const QPainterPath coast = mainland.simplified();

    QByteArray data;
    constexpr double thinning = 0.4; // pixels between kept points
    QPointF last;
    for (int i = 0; i < coast.elementCount(); ++i) {
        const QPainterPath::Element e = coast.elementAt(i);
        const QPointF p(e.x, e.y);
        const bool start = e.isMoveTo();
        // The last point of a subpath is kept even when it is close to the one before, so that
        // thinning does not move the end of the outline.
        const bool closing
            = !start && (i + 1 == coast.elementCount() || coast.elementAt(i + 1).isMoveTo());
        // Measured from the last point kept, not from the previous one, so short steps add up:
        // with steps of 0.15 along a line, two are dropped and the third, at 0.45, is kept.
        if (!start && !closing && QLineF(last, p).length() < thinning)
            continue;
        // A new subpath first closes the one before it, hence "ZM"; the very first has nothing to
        // close. The last is closed after the loop.
        data += start ? (data.isEmpty() ? "M" : "ZM") : "L";
        data += QByteArray::number(p.x(), 'f', 1) + ',' + QByteArray::number(p.y(), 'f', 1);
        last = p;
    }
    data += 'Z';

    // Taken from the full coast, before thinning, so the bands cover its whole height.
    const QRectF box = coast.boundingRect();
    const double band = box.height() / 3;
    const auto colour = [](QRgb rgb) {
        return QColor(rgb).name().toLatin1();
    };
    const auto number = [](double value) {
        return QByteArray::number(value, 'f', 1);
    };
    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n"
           "  <title>Tervalis</title>\n"
           "  <defs><clipPath id=\"mainland\"><path d=\""
        + data
        + "\"/></clipPath></defs>\n"
          "  <g clip-path=\"url(#mainland)\">\n";
    const QRgb bands[] = { IconBlue, IconWhite, IconRed };
    // Each band runs a little past its end so that no seam shows between two of them. The next one
    // is painted over the overlap, and the clip path cuts what the last has in excess.
    for (int i = 0; i < 3; ++i)
        svg += "    <rect x=\"0\" y=\"" + number(box.top() + i * band)
            + "\" width=\"256\" height=\"" + number(band + (i < 2 ? 0.5 : 1)) + "\" fill=\""
            + colour(bands[i]) + "\"/>\n";
    // The outline is drawn after the clipped group and outside it. Inside, the clip would cut away
    // the outer half of the stroke, 1 of its 2 units.
    svg += "  </g>\n"
           "  <path d=\""
        + data + "\" fill=\"none\" stroke=\"" + colour(IconOutline)
        + "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>\n"
          "</svg>\n";
    return svg;
}

} // namespace Mapgen
