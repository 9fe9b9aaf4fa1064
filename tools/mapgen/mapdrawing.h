// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the map picture from the projected departments and records, pixel by
// pixel, which department each part of the picture shows, for the placer and
// the checks.
#pragma once

#include "geodata.h"

#include <QImage>
#include <QMap>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

namespace Mapgen {

inline constexpr int MapWidth = 533;
inline constexpr int MapHeight = 527;

inline constexpr std::uint8_t Sea = 0;
inline constexpr std::uint8_t ParisPatch = 97; // 75, 92, 93, 94 as drawn on the mainland

// The regions' fills, by INSEE region code.
struct RegionColour
{
    QStringView code;
    QRgb fill;
};
inline constexpr int RegionColourCount = 13;
const std::array<RegionColour, RegionColourCount> &regionColours();
// The line between two departments of one region, on its fill.
QRgb departmentBorder(QRgb fill);
// Coasts, and borders between two regions.
inline constexpr QRgb RegionBorder = 0xff505a64; // 80, 90, 100

// What a mainland caption must stay off.
enum KeepOut : std::uint8_t {
    ParisInset = 1,
    CorsicaInset = 2,
    Furniture = 4, // compass rose, scale bar, and the strips the window's controls cover
};

struct Fits
{
    Similarity mainland;
    Similarity paris; // 75, 92, 93, 94 enlarged in the top-left inset
    Similarity corsica; // 2A, 2B in the bottom-right inset
};

// Fitted to the fixed prefecture points.
Fits fitProjections(const GeoData &geo);

struct MapDrawing
{
    Fits fits;
    QImage picture; // Indexed8, MapWidth x MapHeight
    int scaleBarLength = 0;
    // Per pixel: Sea, a department index 1..96 where that department is drawn
    // for its points (insets for 75, 92, 93, 94, 2A, 2B), or ParisPatch.
    std::vector<std::uint8_t> owner;
    std::vector<std::uint8_t> keepOut; // KeepOut flags
    // Index 1..96: the department's outline in picture coordinates, where its points stand.
    std::array<QPainterPath, DepartmentCount + 1> outlines;
    // Index 1..96: the fill of the department's region, and its region code.
    std::array<QRgb, DepartmentCount + 1> regionFill {};
    std::array<QString, DepartmentCount + 1> regionOf;
    // Region codes that touch on the map, each to its neighbours.
    QMap<QString, QSet<QString>> regionNeighbours;
    // Indexed8, as the picture: each pixel's index the department under it
    // (1..96, the Paris four on their patch and in their inset alike), 0 outside.
    QImage mask;

    std::uint8_t ownerAt(int x, int y) const
    {
        return QRect(0, 0, MapWidth, MapHeight).contains(x, y)
            ? owner[std::size_t(y * MapWidth + x)]
            : Sea;
    }
    std::uint8_t keepOutAt(int x, int y) const
    {
        return QRect(0, 0, MapWidth, MapHeight).contains(x, y)
            ? keepOut[std::size_t(y * MapWidth + x)]
            : std::uint8_t(Furniture);
    }
};

// A department's rings in picture pixels under a fit, islets too small to
// show left out.
QList<QPolygonF> pixelRings(const GeoDepartment &department, const Similarity &fit);

// The lines that close off the two insets, through the middle of their pixels.
QList<QPolygonF> insetFrameLines();

// Throws std::runtime_error when the drawing breaks one of its own rules.
MapDrawing drawMap(const GeoData &geo);

// The same map drawn for a screen of `density` pixels per map pixel (2 or 3):
// the same projection, palette and colours, coasts and borders from the
// polygons at full resolution and lines one map pixel thick, so that it
// scaled down by its density looks like MapDrawing::picture.
struct DensePicture
{
    int density = 1;
    QImage picture; // Indexed8, MapWidth x MapHeight times density
    std::vector<std::uint8_t> owner; // as MapDrawing::owner, per pixel of this picture
    QImage mask; // as MapDrawing::mask, at this density

    std::uint8_t ownerAt(int x, int y) const
    {
        return QRect(0, 0, MapWidth * density, MapHeight * density).contains(x, y)
            ? owner[std::size_t(y) * std::size_t(MapWidth * density) + std::size_t(x)]
            : Sea;
    }
};

DensePicture drawDense(const GeoData &geo, const MapDrawing &map, int density);

} // namespace Mapgen
