// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The map as one stop of its window's tab chain, for pupils who play without
// a mouse. It stands over the map and its captions only where it draws its
// ring, below the points, whose colours and marks it never hides, and lets
// every mouse event through to what lies beneath. With the focus it shows a ring on one point; the
// arrow keys move the ring to the nearest enabled point in their direction, as the points stand
// now, and Enter or Space answers with that point as a left click does. When no point is enabled
// the ring moves over all of them, dashed on a point that takes no answer.
// Where the ring stands, the point's tooltip shows, as the mouse's would.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class MapPoint;

class KeyboardMap : public QWidget
{
    Q_OBJECT

public:
    explicit KeyboardMap(QWidget *parent = nullptr);

    void setPoints(std::vector<MapPoint *> points);
    // The board the points stand on, in the parent's coordinates.
    void setArea(const QRect &area);

    MapPoint *current() const { return m_current; }
    bool isRingShown() const { return m_ringShown; }

    // Takes the focus with the ring put away: Enter and Space do nothing
    // until an arrow key shows it, so that a key pressed by habit after a
    // start answers nothing.
    void focusWithoutRing();

    // Where an arrow key leads from a point: the nearest point within 45
    // degrees of its direction, among the enabled ones (among all when none
    // is), or none.
    MapPoint *neighbour(const MapPoint *from, Qt::Key arrow) const;

    // Around the disc of a point, in the parent's coordinates.
    QRect ringRect(const MapPoint *point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRingOn(MapPoint *point);
    void updateRing();
    void tellFocus();
    void showTip();
    void hideTip();
    MapPoint *startingPoint() const;
    bool anyEnabled() const;

    std::vector<MapPoint *> m_points;
    MapPoint *m_current = nullptr;
    bool m_ringShown = false;
    QRect m_area;
    QString m_tip; // the tooltip shown for the ring, empty when none
};
