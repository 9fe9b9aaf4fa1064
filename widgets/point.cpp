// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "point.h"

#include "caption.h"
#include "toolkit.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include <utility>

namespace {

// The marks at one pixel per point pixel, in the disc's box (0..8): drawn
// pixel by pixel, a 1-pixel line would lose its shape to smoothing.
constexpr QPoint tickPixels[] = { { 2, 5 }, { 3, 6 }, { 4, 5 }, { 5, 4 }, { 6, 3 } };
constexpr QPoint crossPixels[]
    = { { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 6 }, { 6, 2 }, { 5, 3 }, { 3, 5 }, { 2, 6 } };

// The same marks as strokes, for screens of higher density.
constexpr QPointF tickStroke[] = { { 2.3, 4.9 }, { 3.8, 6.3 }, { 6.9, 3.0 } };
constexpr QPointF crossStrokes[] = { { 2.3, 2.3 }, { 6.7, 6.7 }, { 6.7, 2.3 }, { 2.3, 6.7 } };

// Dark on the light lime, light on the darker red: each mark stands out of
// its own fill, in colour and without.
constexpr QRgb tickColor = Toolkit::clBlack;
constexpr QRgb crossColor = Toolkit::clWhite;

} // namespace

MapPoint::MapPoint(QWidget *parent, Use use)
    : QWidget(parent)
    , m_use(use)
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
    tellName();
}

void MapPoint::setCaption(const Caption *caption)
{
    if (m_caption)
        disconnect(m_caption, nullptr, this, nullptr);
    m_caption = caption;
    // The point's name holds its caption while the caption shows.
    if (m_caption)
        connect(m_caption, &Caption::readingChanged, this, &MapPoint::tellName);
}

void MapPoint::tellName()
{
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void MapPoint::setMark(Mark mark)
{
    if (m_mark == mark)
        return;
    m_mark = mark;
    update();
    tellName();
}

QString MapPoint::stateText() const
{
    if (m_outOfPlay)
        return tr("hors de la partie");
    switch (mark()) {
    case Mark::Tick:
        return tr("trouvé");
    case Mark::Cross:
        return tr("montré par l’ordinateur");
    case Mark::None:
        break;
    }
    return tr("pas encore trouvé");
}

QString MapPoint::spokenName() const
{
    QString name = tr("Point");
    // A hidden caption is the answer the pupil is looking for.
    if (m_caption && m_caption->isVisibleTo(parentWidget())) {
        const QString caption = m_caption->spokenText();
        if (!caption.isEmpty())
            name += QLatin1Char(' ') + caption;
    }
    return name + QStringLiteral(", ") + stateText();
}

void MapPoint::activate()
{
    if (isEnabled())
        emit mouseUp(Qt::LeftButton);
}

void MapPoint::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_brush);
    const QRect disc = discRect();
    const bool dense = devicePixelRatioF() >= 1.5;
    if (dense) {
        // The outline's middle half a pixel in: the disc fills its 9 x 9
        // square exactly, centred as at one pixel per pixel.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(QRectF(disc).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        // Drawn pixel for pixel: a crisp black outline around the fill.
        painter.drawEllipse(disc.adjusted(0, 0, -1, -1));
    }

    const Mark shown = mark();
    if (shown == Mark::None)
        return;
    const QColor ink(shown == Mark::Tick ? tickColor : crossColor);
    painter.translate(disc.topLeft());
    if (!dense) {
        painter.setPen(ink);
        if (shown == Mark::Tick)
            painter.drawPoints(tickPixels, int(std::size(tickPixels)));
        else
            painter.drawPoints(crossPixels, int(std::size(crossPixels)));
        return;
    }
    painter.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (shown == Mark::Tick)
        painter.drawPolyline(tickStroke, int(std::size(tickStroke)));
    else
        painter.drawLines(crossStrokes, int(std::size(crossStrokes)) / 2);
}

void MapPoint::mousePressEvent(QMouseEvent *event)
{
    // Taking the press makes the release come back here, whichever button.
    m_doubleClicked = false;
    event->accept();
}

void MapPoint::mouseReleaseEvent(QMouseEvent *event)
{
    if (!std::exchange(m_doubleClicked, false) && rect().contains(event->position().toPoint()))
        emit mouseUp(event->button());
    m_releasedAt = event->timestamp();
    event->accept();
}

// The second press of a double click: its release would answer the next
// question, which the pupil has not read yet.
// Qt makes a double click of two quick presses close together, on one point
// or on two neighbours: only a second press on the point first clicked is one.
void MapPoint::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_doubleClicked = m_releasedAt
        && event->timestamp() - *m_releasedAt
            <= quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    event->accept();
}
