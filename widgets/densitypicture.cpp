// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "densitypicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int finestDensity = 3;

} // namespace

DensityPicture::DensityPicture(const QString &resource, QWidget *parent)
    : QWidget(parent)
    , m_resource(resource)
    , m_pixmap(pixmapFor(resource, devicePixelRatioF()))
{
    resize(m_pixmap.deviceIndependentSize().toSize());
}

QPixmap DensityPicture::pixmapFor(const QString &resource, qreal ratio)
{
    const int density = densityFor(ratio);
    return atRatio(QPixmap(resourceAt(resource, density)), density, ratio);
}

QString DensityPicture::resourceAt(const QString &resource, int density)
{
    QString path = resource;
    if (density > 1)
        path.insert(path.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(density));
    return path;
}

int DensityPicture::densityFor(qreal ratio)
{
    // A ratio a hair over a whole number is that number, not the next one.
    return std::clamp(int(std::ceil(ratio - 0.01)), 1, finestDensity);
}

QPixmap DensityPicture::atRatio(QPixmap pixmap, int density, qreal ratio)
{
    if (std::abs(ratio - density) < 0.01) {
        pixmap.setDevicePixelRatio(density);
        return pixmap;
    }
    // Between two densities the finer picture, brought to the screen's pixels
    // once here, keeps thin lines that drawing it scaled would drop.
    const QSize logical = pixmap.size() / density;
    QPixmap scaled = pixmap.scaled((QSizeF(logical) * ratio).toSize(), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

QPixmap DensityPicture::pixmapAt(qreal ratio) const
{
    return pixmapFor(m_resource, ratio);
}

void DensityPicture::redraw()
{
    m_pixmap = pixmapAt(devicePixelRatioF());
    update();
}

void DensityPicture::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (!qFuzzyCompare(m_pixmap.devicePixelRatio(), ratio))
        m_pixmap = pixmapAt(ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}
