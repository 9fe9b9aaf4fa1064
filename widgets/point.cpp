// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "point.h"

#include <QMouseEvent>
#include <QPainter>

MapPoint::MapPoint(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(BoxWidth, BoxHeight);
    setCursor(Qt::PointingHandCursor);
    // The free strips above and below the disc show the map beneath.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
}

void MapPoint::setBrushColor(const QColor &color)
{
    if (m_brush == color)
        return;
    m_brush = color;
    update();
}

void MapPoint::paintEvent(QPaintEvent *)
{
    // Drawn pixel for pixel: a crisp black outline around the fill.
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_brush);
    const int top = (BoxHeight - BoxWidth) / 2;
    painter.drawEllipse(QRect(0, top, BoxWidth - 1, BoxWidth - 1));
}

void MapPoint::mousePressEvent(QMouseEvent *event)
{
    // Taking the press makes the release come back here, whichever button.
    event->accept();
}

void MapPoint::mouseReleaseEvent(QMouseEvent *event)
{
    if (rect().contains(event->position().toPoint()))
        emit mouseUp(event->button());
    event->accept();
}
