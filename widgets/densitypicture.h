// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A fixed picture from the resources, drawn sharp at any screen density.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// Shows the resource ":/name.png" at its own size in logical pixels. On a
// screen of device pixel ratio r it draws the version made for that ratio
// (":/name@2x.png", ":/name@3x.png"), so one image pixel meets one screen
// pixel; only that version is decoded, again if the window moves to a screen
// of another ratio. Like a QLabel with a pixmap, it leaves the mouse to its
// parent.
class DensityPicture : public QWidget
{
    Q_OBJECT

public:
    DensityPicture(const QString &resource, QWidget *parent = nullptr);

    // The picture made for ratio: the drawing of the next whole density, scaled
    // down smoothly to the device size where the ratio is fractional.
    static QPixmap pixmapFor(const QString &resource, qreal ratio);
    // The whole density whose drawing serves a ratio (1, 2 or 3), and that
    // drawing brought to the ratio, for pictures made from the resources.
    static int densityFor(qreal ratio);
    static QString resourceAt(const QString &resource, int density); // ":/name@2x.png"
    static QPixmap atRatio(QPixmap drawn, int density, qreal ratio);

protected:
    // The picture for a ratio; a picture made otherwise from the resources
    // draws its own, and redraw() asks for it again.
    virtual QPixmap pixmapAt(qreal ratio) const;
    void redraw();
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_resource;
    QPixmap m_pixmap;
};
