// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A department's point on the map: a 9 x 17 box holding a 9-pixel disc with a
// black outline, filled with its brush colour (blue, lime or red as the game
// judged it). The whole box takes the mouse. A found point also bears a tick
// and a missed one a cross, so that the two differ by shape as well as by
// colour; the legend's points are drawn by the same class and bear the same
// marks. Colour and mark are both set by whoever shows the judgement: the
// point draws them and says them, it judges nothing.
#pragma once

#include "data/placements.h"

#include <QColor>
#include <QWidget>

#include <optional>

class Caption;

class MapPoint : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

public:
    static constexpr int BoxWidth = Placements::PointWidth;
    static constexpr int BoxHeight = Placements::PointHeight;

    // A point of the map answers; one of the legend only shows a colour.
    enum class Use { Answer, Legend };
    // The shape that tells the judgement without its colour.
    enum class Mark { None, Tick, Cross };

    explicit MapPoint(QWidget *parent = nullptr, Use use = Use::Answer);

    Use use() const { return m_use; }

    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor &color);
    Mark mark() const { return m_mark; }
    void setMark(Mark mark);
    // The judgement in words: « pas encore trouvé », « trouvé » or « montré
    // par l'ordinateur »; « hors de la partie » out of the game.
    QString stateText() const;

    // A department the game under way does not ask: the keyboard's ring
    // passes it by.
    bool isOutOfPlay() const { return m_outOfPlay; }
    void setOutOfPlay(bool out) { m_outOfPlay = out; }

    // The department's caption: while it is shown, its text names the point
    // for assistive technology; while hidden, nothing does.
    void setCaption(const Caption *caption);
    QString spokenName() const;

    // Answers with this point as a left click does; a disabled point, which
    // takes no click, does nothing.
    void activate();

    // Set while the keyboard's ring stands on this point and the map has the
    // focus: assistive technology reads it as the focused object.
    bool hasRing() const { return m_ring; }
    void setRing(bool ring) { m_ring = ring; }

    QSize sizeHint() const override { return { BoxWidth, BoxHeight }; }

    // The disc's box within the point's box.
    static QRect discRect() { return { 0, (BoxHeight - BoxWidth) / 2, BoxWidth, BoxWidth }; }

signals:
    // The release of any mouse button over the box, once for a double click.
    // A disabled point gets none.
    void mouseUp(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void tellName();

    QColor m_brush = Qt::blue;
    Mark m_mark = Mark::None;
    const Caption *m_caption = nullptr;
    Use m_use;
    bool m_ring = false;
    bool m_outOfPlay = false;
    bool m_doubleClicked = false; // the release to come ends a double click
    std::optional<quint64>
        m_releasedAt; // this point's last release, for a double click's first half
};
