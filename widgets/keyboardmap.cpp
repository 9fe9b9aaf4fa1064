// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardmap.h"

#include "point.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The ring: a white band next to the disc, a black one outside it, so that
// it stands out of every fill of the map and every colour of point.
constexpr qreal whiteRadius = 6.0;
constexpr qreal blackRadius = 8.0;
constexpr qreal bandWidth = 2.0;
constexpr int ringReach = 10; // from the disc's centre, with room for smoothing

QPointF discCentre(const MapPoint *point)
{
    return QPointF(point->pos()) + QRectF(MapPoint::discRect()).center();
}

} // namespace

KeyboardMap::KeyboardMap(QWidget *parent)
    : QWidget(parent)
{
    // Clicks, tooltips and the cursor belong to the points beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Tab brings the focus here; a click never does, so that a mouse player
    // sees no ring.
    setFocusPolicy(Qt::TabFocus);
}

void KeyboardMap::setPoints(std::vector<MapPoint *> points)
{
    m_points = std::move(points);
}

bool KeyboardMap::anyEnabled() const
{
    return std::any_of(m_points.begin(), m_points.end(),
                       [](const MapPoint *p) { return p->isEnabled(); });
}

MapPoint *KeyboardMap::neighbour(const MapPoint *from, Qt::Key arrow) const
{
    if (!from)
        return nullptr;
    const QPointF origin = discCentre(from);
    const bool enabledOnly = anyEnabled();
    MapPoint *best = nullptr;
    double bestScore = std::numeric_limits<double>::infinity();
    for (MapPoint *candidate : m_points) {
        if (candidate == from || candidate->isOutOfPlay()
            || (enabledOnly && !candidate->isEnabled()))
            continue;
        const QPointF d = discCentre(candidate) - origin;
        double along = 0;
        double across = 0;
        switch (arrow) {
        case Qt::Key_Right:
            along = d.x();
            across = std::abs(d.y());
            break;
        case Qt::Key_Left:
            along = -d.x();
            across = std::abs(d.y());
            break;
        case Qt::Key_Down:
            along = d.y();
            across = std::abs(d.x());
            break;
        case Qt::Key_Up:
            along = -d.y();
            across = std::abs(d.x());
            break;
        default:
            return nullptr;
        }
        // Only what lies more ahead than aside is in the arrow's direction: at
        // the map's edge the ring stays.
        if (along <= 0 || across > along)
            continue;
        // Nearest: a step aside costs twice a step ahead.
        const double score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

MapPoint *KeyboardMap::startingPoint() const
{
    const bool enabledOnly = anyEnabled();
    if (m_current && !m_current->isOutOfPlay() && (m_current->isEnabled() || !enabledOnly))
        return m_current; // the pupil finds the ring where it was left
    // Otherwise the point nearest the middle of the map.
    const QPointF middle = QRectF(m_area).center();
    MapPoint *best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (MapPoint *candidate : m_points) {
        if (candidate->isOutOfPlay() || (enabledOnly && !candidate->isEnabled()))
            continue;
        const QPointF d = discCentre(candidate) - middle;
        const double distance = std::hypot(d.x(), d.y());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

QRect KeyboardMap::ringRect(const MapPoint *point) const
{
    const QPointF centre = discCentre(point);
    return QRectF(centre - QPointF(ringReach, ringReach), QSizeF(2 * ringReach, 2 * ringReach))
        .toAlignedRect();
}

void KeyboardMap::focusWithoutRing()
{
    m_ringShown = false;
    if (m_current)
        m_current->setRing(false);
    hideTip();
    setFocus(Qt::OtherFocusReason);
    updateRing();
}

void KeyboardMap::showRingOn(MapPoint *point)
{
    if (!point)
        return;
    if (point != m_current) {
        if (m_current) {
            m_current->removeEventFilter(this);
            m_current->setRing(false);
        }
        m_current = point;
        m_current->installEventFilter(this);
    }
    m_ringShown = true;
    m_current->setRing(hasFocus());
    updateRing();
    showTip();
    tellFocus();
}

// The widget is as large as the ring it shows, and empty without one: the
// board's repaints, a click's among them, never have to paint it.
void KeyboardMap::updateRing()
{
    const bool shown = m_ringShown && m_current && hasFocus();
    setGeometry(shown ? ringRect(m_current) : QRect(m_area.topLeft(), QSize()));
    update();
}

void KeyboardMap::setArea(const QRect &area)
{
    m_area = area;
    updateRing();
}

// What the mouse's tooltip says of the point, below the ring as the mouse's
// stands below the pointer: a sighted pupil at the keyboard reads it too.
void KeyboardMap::showTip()
{
    const QString text = m_current ? m_current->toolTip() : QString();
    if (!m_ringShown || !hasFocus() || text.isEmpty()) {
        hideTip();
        return;
    }
    m_tip = text;
    // The widget stands where the ring is drawn.
    QToolTip::showText(mapToGlobal(QPoint(width() / 2, height())), text, m_current);
}

void KeyboardMap::hideTip()
{
    // Only the ring's own: one the mouse brought up stays.
    if (!m_tip.isEmpty() && QToolTip::isVisible() && QToolTip::text() == m_tip)
        QToolTip::hideText();
    m_tip.clear();
}

// Magnifiers and screen readers follow the ring as they follow the focus.
void KeyboardMap::tellFocus()
{
    if (!m_ringShown || !m_current || !hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(m_current, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void KeyboardMap::paintEvent(QPaintEvent *)
{
    if (width() == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QPointF centre = QRectF(rect()).center();
    painter.setPen(QPen(Qt::white, bandWidth * 2));
    painter.drawEllipse(centre, (whiteRadius + blackRadius) / 2, (whiteRadius + blackRadius) / 2);
    QPen black(Qt::black, bandWidth);
    // Dashed on a point that takes no answer.
    if (!m_current->isEnabled())
        black.setDashPattern({ 1.5, 1.5 });
    painter.setPen(black);
    painter.drawEllipse(centre, blackRadius, blackRadius);
}

void KeyboardMap::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!m_ringShown || !m_current)
            showRingOn(startingPoint());
        else if (MapPoint *next = neighbour(m_current, Qt::Key(event->key())))
            showRingOn(next);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A key held down answers once: its repeats would answer the next
        // question with the same point.
        if (m_ringShown && m_current && !event->isAutoRepeat())
            m_current->activate();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void KeyboardMap::focusInEvent(QFocusEvent *event)
{
    // Tab brings the pupil here to play: the ring comes out at once.
    if ((event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        && (!m_ringShown || !m_current)) {
        showRingOn(startingPoint());
    }
    if (m_current)
        m_current->setRing(m_ringShown);
    updateRing();
    // Told after Qt has told of the map's own focus, which would hide them.
    QMetaObject::invokeMethod(this, &KeyboardMap::tellFocus, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &KeyboardMap::showTip, Qt::QueuedConnection);
    QWidget::focusInEvent(event);
}

void KeyboardMap::focusOutEvent(QFocusEvent *event)
{
    if (m_current)
        m_current->setRing(false);
    hideTip();
    updateRing();
    QWidget::focusOutEvent(event);
}

bool KeyboardMap::eventFilter(QObject *watched, QEvent *event)
{
    // The ring follows its point when a layout or a miss moves it, and turns
    // dashed when the point stops taking answers; its tooltip follows too.
    if (watched != m_current)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Move || event->type() == QEvent::EnabledChange)
        updateRing();
    if (!m_tip.isEmpty()
        && (event->type() == QEvent::Move || event->type() == QEvent::ToolTipChange))
        showTip();
    return QWidget::eventFilter(watched, event);
}
