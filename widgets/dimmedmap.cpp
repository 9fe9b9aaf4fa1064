// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dimmedmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace DimmedMap {

namespace {

constexpr int finestDensity = 3;
constexpr int grey = 110;

QString atDensity(QString resource, int density)
{
    if (density > 1)
        resource.insert(resource.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(density));
    return resource;
}

} // namespace

QRgb dimmed(QRgb colour)
{
    const auto channel = [](int value) {
        return (value + 4 * grey + 2) / 5;
    };
    return qRgb(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)));
}

QImage picture(const QImage &map, const QImage &mask, const QSet<int> &played)
{
    QImage out = map.convertToFormat(QImage::Format_RGB32);
    if (mask.size() != map.size() || mask.format() != QImage::Format_Indexed8)
        return out;
    std::array<bool, 256> dim {};
    for (int index = 1; index < int(dim.size()); ++index)
        dim[std::size_t(index)] = !played.contains(index);
    for (int y = 0; y < out.height(); ++y) {
        const uchar *under = mask.constScanLine(y);
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (dim[under[x]])
                line[x] = dimmed(line[x]);
    }
    return out;
}

QPixmap pixmapFor(qreal ratio, const QSet<int> &played)
{
    // A ratio a hair over a whole number is that number, as for the map itself.
    const int density = std::clamp(int(std::ceil(ratio - 0.01)), 1, finestDensity);
    const QImage map(atDensity(QStringLiteral(":/map.png"), density));
    const QImage mask(atDensity(QStringLiteral(":/map-mask.png"), density));
    QPixmap pixmap = QPixmap::fromImage(picture(map, mask, played));
    if (std::abs(ratio - density) < 0.01) {
        pixmap.setDevicePixelRatio(density);
        return pixmap;
    }
    const QSize logical = pixmap.size() / density;
    QPixmap scaled = pixmap.scaled((QSizeF(logical) * ratio).toSize(), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

} // namespace DimmedMap
