// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dimmedmap.h"

#include "densitypicture.h"

#include <array>

namespace DimmedMap {

namespace {

constexpr int grey = GreyLevel;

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
    const int density = DensityPicture::densityFor(ratio);
    const QImage map(DensityPicture::resourceAt(QStringLiteral(":/map.png"), density));
    const QImage mask(DensityPicture::resourceAt(QStringLiteral(":/map-mask.png"), density));
    return DensityPicture::atRatio(QPixmap::fromImage(picture(map, mask, played)), density, ratio);
}

} // namespace DimmedMap

DimmedMapPicture::DimmedMapPicture(QWidget *parent)
    : DensityPicture(QStringLiteral(":/map.png"), parent)
{
}

void DimmedMapPicture::setPlayed(const QSet<int> &played)
{
    if (played == m_played)
        return;
    m_played = played;
    redraw();
}

QPixmap DimmedMapPicture::pixmapAt(qreal ratio) const
{
    if (m_played.isEmpty()) {
        if (m_whole.isNull() || m_wholeRatio != ratio) {
            m_whole = DensityPicture::pixmapAt(ratio);
            m_wholeRatio = ratio;
        }
        return m_whole;
    }
    const int density = DensityPicture::densityFor(ratio);
    if (density != m_density) {
        m_map = QImage(resourceAt(QStringLiteral(":/map.png"), density));
        m_mask = QImage(resourceAt(QStringLiteral(":/map-mask.png"), density));
        m_density = density;
    }
    return DensityPicture::atRatio(QPixmap::fromImage(DimmedMap::picture(m_map, m_mask, m_played)),
                                   density, ratio);
}
