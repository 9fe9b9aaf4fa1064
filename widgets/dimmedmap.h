// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The map with the departments not played dimmed, for a game over a region or
// a short round. The generator draws, with the map picture at each density, a
// mask (":/map-mask.png", "@2x", "@3x") whose pixels hold the index of the
// department under them (0 for the sea and the frames); the departments of the
// set keep their colours, all others are dimmed, their borders still faintly
// shown, the sea left as it is.
#pragma once

#include "densitypicture.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QString>

namespace DimmedMap {

// The dark grey a dimmed department is drawn over, also the colour of its
// point while it is out of the game.
inline constexpr int GreyLevel = 110;
inline constexpr QRgb Grey = qRgb(GreyLevel, GreyLevel, GreyLevel);

// What a dimmed pixel becomes: a fifth of its colour over a dark grey, which
// no region's fill resembles, also as colour-blind pupils see them.
QRgb dimmed(QRgb colour);

// map and mask of one density (the same size; the mask Indexed8); played holds
// department indexes 1..96. An empty set dims every department. A mask of
// another size leaves the map as it is.
QImage picture(const QImage &map, const QImage &mask, const QSet<int> &played);

// As DensityPicture::pixmapFor(":/map.png", ratio): the map for a screen of
// that device pixel ratio, dimmed outside played. Dimmed at the next whole
// density, then brought to the ratio where it is fractional.
QPixmap pixmapFor(qreal ratio, const QSet<int> &played);

} // namespace DimmedMap

// The board's map picture: the whole map, or the map dimmed outside the
// departments played.
class DimmedMapPicture final : public DensityPicture
{
    Q_OBJECT

public:
    explicit DimmedMapPicture(QWidget *parent = nullptr);

    // Empty: nothing dimmed.
    void setPlayed(const QSet<int> &played);
    const QSet<int> &played() const { return m_played; }

protected:
    QPixmap pixmapAt(qreal ratio) const override;

private:
    QSet<int> m_played;
    // Decoded once per density: a change of set only dims again.
    mutable int m_density = 0;
    mutable QImage m_map;
    mutable QImage m_mask;
    mutable QPixmap m_whole; // the map undimmed, at m_wholeRatio
    mutable qreal m_wholeRatio = 0;
};
