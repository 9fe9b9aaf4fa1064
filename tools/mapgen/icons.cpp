#include "icons.h"

#include "pixelfont.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace Mapgen {

QImage logoImage(int density)
{
    constexpr int logical = 32;
    const int size = logical * density;
    const QRgb blue = qRgb(0, 0, 255), yellow = qRgb(255, 255, 0);
    QImage rgb(size, size, QImage::Format_RGB32);
    rgb.fill(blue);
    const int gap = 2;
    const int left = (logical - 2 * PixelFont::MarkWidth - gap) / 2;
    const int top = (logical - PixelFont::MarkHeight) / 2;
    PixelFont::drawMarkLetter(rgb, { left, top }, u'T', QColor(yellow), density);
    PixelFont::drawMarkLetter(rgb, { left + PixelFont::MarkWidth + gap, top }, u'V', QColor(yellow),
                              density);

    QImage logo(size, size, QImage::Format_Indexed8);
    logo.setColorTable({ blue, yellow });
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            logo.setPixel(x, y, rgb.pixel(x, y) == yellow ? 1 : 0);
    return logo;
}

QImage applicationIcon(const GeoData &geo, int size)
{
    // Drawn without antialiasing at four times the size, then averaged down,
    // so the result depends on nothing but the data.
    constexpr int oversample = 4;
    const int big = size * oversample;
    const int margin = std::max(1, size / 32) * oversample;

    QRectF bounds;
    for (const GeoDepartment &department : geo) {
        if (department.code == u"2A" || department.code == u"2B")
            continue;
        for (const Ring &ring : department.rings)
            for (const QPointF &p : ring)
                bounds = bounds.isNull() ? QRectF(p, QSizeF(1, 1))
                                         : bounds.united(QRectF(p, QSizeF(1, 1)));
    }
    const double scale = (big - 2 * margin) / std::max(bounds.width(), bounds.height());
    const QPointF offset((big - bounds.width() * scale) / 2, (big - bounds.height() * scale) / 2);
    const auto toIcon = [&](QPointF metres) {
        return QPointF(offset.x() + (metres.x() - bounds.left()) * scale,
                       offset.y() + (bounds.bottom() - metres.y()) * scale);
    };

    QImage mask(big, big, QImage::Format_RGB32);
    mask.fill(Qt::black);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        for (const GeoDepartment &department : geo) {
            if (department.code == u"2A" || department.code == u"2B")
                continue;
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            for (const Ring &ring : department.rings) {
                QPolygonF polygon;
                for (const QPointF &p : ring)
                    polygon.append(toIcon(p));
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
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < big && y < big && land[std::size_t(y * big + x)];
    };
    int firstRow = big, lastRow = -1;
    for (int y = 0; y < big; ++y)
        for (int x = 0; x < big; ++x)
            if (inside(x, y))
                firstRow = std::min(firstRow, y), lastRow = std::max(lastRow, y);

    const QRgb blue = qRgb(0, 85, 164), white = qRgb(255, 255, 255), red = qRgb(239, 65, 53),
               outline = qRgb(24, 24, 64);
    const int outlineWidth = std::max(1, size / 128) * oversample; // one pixel at 32, two at 256
    const int bandHeight = lastRow - firstRow + 1;
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int sy = y * oversample; sy < (y + 1) * oversample; ++sy) {
                for (int sx = x * oversample; sx < (x + 1) * oversample; ++sx) {
                    if (!inside(sx, sy))
                        continue;
                    bool edge = false;
                    for (int dy = -outlineWidth + 1; dy < outlineWidth && !edge; ++dy)
                        for (int dx = -outlineWidth + 1; dx < outlineWidth && !edge; ++dx)
                            edge = !inside(sx + dx, sy + dy);
                    const int band = 3 * (sy - firstRow) / bandHeight;
                    const QRgb colour = edge ? outline : band == 0 ? blue : band == 1 ? white : red;
                    r += qRed(colour), g += qGreen(colour), b += qBlue(colour), a += 255;
                }
            }
            constexpr int samples = oversample * oversample;
            icon.setPixel(x, y,
                          a == 0 ? qRgba(0, 0, 0, 0)
                                 : qRgba((r * 255 + a / 2) / a, (g * 255 + a / 2) / a,
                                         (b * 255 + a / 2) / a, (a + samples / 2) / samples));
        }
    }
    return icon;
}

} // namespace Mapgen
