// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A department's point on the map: a 9 x 17 box holding a 9-pixel disc with a
// black outline, filled with its brush colour (blue, lime or red as the game
// judged it). The whole box takes the mouse.
#pragma once

#include "data/placements.h"

#include <QColor>
#include <QWidget>

class MapPoint : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

public:
    static constexpr int BoxWidth = Placements::PointWidth;
    static constexpr int BoxHeight = Placements::PointHeight;

    explicit MapPoint(QWidget *parent = nullptr);

    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor &color);

    QSize sizeHint() const override { return { BoxWidth, BoxHeight }; }

signals:
    // The release of any mouse button over the box. A disabled point gets none.
    void mouseUp(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_brush = Qt::blue;
};
