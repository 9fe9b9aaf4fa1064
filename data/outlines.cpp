// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outlines.h"

#include <QtGlobal>

namespace Outlines {

namespace {

QList<QPointF> pointsOf(std::span<const Point> stored)
{
    QList<QPointF> out;
    out.reserve(qsizetype(stored.size()));
    for (const Point &p : stored)
        out.append(QPointF(double(p.x) / UnitsPerPixel, double(p.y) / UnitsPerPixel));
    return out;
}

QList<QList<QPointF>> ringsOf(const Shape &shape)
{
    QList<QList<QPointF>> out;
    for (const Ring &ring :
         rings.subspan(std::size_t(shape.firstRing), std::size_t(shape.ringCount)))
        out.append(
            pointsOf(points.subspan(std::size_t(ring.firstPoint), std::size_t(ring.pointCount))));
    return out;
}

const Department &department(int index)
{
    Q_ASSERT(index >= 1 && index <= Catalogue::DepartmentCount);
    return departments[std::size_t(index - 1)];
}

} // namespace

QList<QList<QPointF>> boardRings(int index)
{
    return ringsOf(department(index).board);
}

QList<QList<QPointF>> mainlandPatchRings(int index)
{
    return ringsOf(department(index).mainland);
}

QList<QList<QPointF>> insetFrames()
{
    QList<QList<QPointF>> out;
    for (const Ring &line : frameLines)
        out.append(pointsOf(
            framePoints.subspan(std::size_t(line.firstPoint), std::size_t(line.pointCount))));
    return out;
}

} // namespace Outlines
