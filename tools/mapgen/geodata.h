// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Department boundaries and prefecture towns read from the open geographic
// data, projected to Lambert-93, and the fits that place them on the picture.
#pragma once

#include "catalogue.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <cmath>

namespace Mapgen {

inline constexpr int DepartmentCount = Catalogue::DepartmentCount;

using Ring = QList<QPointF>;

struct GeoDepartment
{
    int index = 0; // department index 1..96
    QString code; // "01".."2B"
    QString regionCode; // administrative region
    QString regionName; // its name today
    QList<Ring> rings; // Lambert-93 metres, outer rings and holes alike
    QPointF prefecture; // Lambert-93 metres
};

// Position 0 holds department index 1.
using GeoData = std::array<GeoDepartment, DepartmentCount>;

// Reads departements.geojson and departements.csv; throws std::runtime_error.
GeoData loadGeoData(const QString &geoDir);

int indexOfCode(const QString &code); // 0 if unknown

// Lambert-93 (EPSG:2154), GRS80: longitude/latitude in degrees to metres.
QPointF lambert93(double lonDeg, double latDeg);

// Angle (radians, anticlockwise) between north and the Lambert-93 grid's y
// axis at a longitude. Turning the grid by minus this angle stands that
// meridian upright, as if the cone's central meridian were there.
double meridianConvergence(double lonDeg);

// Lambert-93 metres to picture pixels (y down): an optional turn chosen
// beforehand, then a uniform scale and a shift. Pixel (i, j) covers
// [i, i+1) x [j, j+1).
struct Similarity
{
    double turn = 0; // radians, anticlockwise, not fitted
    double scale = 1; // pixels per metre
    double dx = 0;
    double dy = 0;

    QPointF map(QPointF metres) const
    {
        const double c = std::cos(turn), s = std::sin(turn);
        const QPointF t(c * metres.x() - s * metres.y(), s * metres.x() + c * metres.y());
        return { scale * t.x() + dx, dy - scale * t.y() };
    }
    double kmPerPixel() const { return 0.001 / scale; }
};

// Least-squares fit of scale and shift so that map(source[i]) comes near target[i].
Similarity fitSimilarity(const QList<QPointF> &source, const QList<QPointF> &target,
                         double turn = 0);

} // namespace Mapgen
