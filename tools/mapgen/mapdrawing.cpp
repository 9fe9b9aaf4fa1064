// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mapdrawing.h"

#include "catalogue.h"
#include "fixedrows.h"
#include "pixelfont.h"

#include <QHash>
#include <QMap>
#include <QPainter>
#include <QPolygonF>
#include <QSet>

#include <cmath>
#include <stdexcept>

namespace Mapgen {

namespace {

constexpr QRgb SeaColour = 0xffc4ffff; // 196, 255, 255
constexpr QRgb Teal = 0xff00caca;
constexpr QRgb LightGreen = 0xffb3ffb3;
constexpr QRgb Pink = 0xffefbede;
constexpr QRgb LightBlue = 0xffaddfe7;
constexpr QRgb LightYellow = 0xffffffbb;
constexpr QRgb Peach = 0xffffdfc6;
constexpr QRgb Orange = 0xffffc784;
constexpr QRgb Lavender = 0xffb7b7ff;
constexpr QRgb Yellow = 0xffffff00;
constexpr QRgb Magenta = 0xffff00ff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;

// Region fills, in the order the colouring prefers them.
constexpr std::array<QRgb, 8> pastels { Teal,        LightGreen, Pink,   LightBlue,
                                        LightYellow, Peach,      Orange, Lavender };

const QList<QRgb> &palette()
{
    static const QList<QRgb> colours { SeaColour,   Teal,  LightGreen, Pink,     LightBlue,
                                       LightYellow, Peach, Orange,     Lavender, Yellow,
                                       Magenta,     Black, White };
    return colours;
}

constexpr int CorsicaIndex2A = Catalogue::Corse2A;
constexpr int CorsicaIndex2B = Catalogue::Corse2B;
constexpr double CorsicaMeridian = 9.0; // degrees east, through the middle of the island
const QString CorsicaRegion = QStringLiteral("94");
const QString IleDeFranceRegion = QStringLiteral("11");

// Islets smaller than this (square pixels) would only be specks.
constexpr double MinimumRingArea = 1.5;

// The inset frames.
constexpr int ParisFrameX = 109;
constexpr int ParisFrameY = 116;
constexpr int ParisFrameTop = 25;
constexpr int CorsicaFrameX = 474;
constexpr int CorsicaFrameY = 423;
constexpr int CorsicaFrameDiagonal = 935; // x + y along the slanted part

constexpr QRect CompassBox(51, 276, 67, 86);
constexpr int ScaleBarX = 130;
constexpr int ScaleBarY = 509;

bool isParisFour(int index)
{
    return index == 75 || index == 92 || index == 93 || index == 94;
}

bool isCorsica(int index)
{
    return index == CorsicaIndex2A || index == CorsicaIndex2B;
}

bool inParisZone(int x, int y)
{
    return x <= ParisFrameX && y <= ParisFrameY;
}

bool inCorsicaZone(int x, int y)
{
    return x >= CorsicaFrameX && y >= CorsicaFrameY && x + y >= CorsicaFrameDiagonal;
}

double ringArea(const QPolygonF &ring)
{
    double twice = 0;
    for (qsizetype i = 0; i < ring.size(); ++i) {
        const QPointF a = ring[i], b = ring[(i + 1) % ring.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

QList<QPolygonF> pixelRings(const GeoDepartment &department, const Similarity &fit)
{
    QList<QPolygonF> rings;
    for (const Ring &ring : department.rings) {
        QPolygonF polygon;
        polygon.reserve(ring.size());
        for (const QPointF &metres : ring)
            polygon.append(fit.map(metres));
        if (ringArea(polygon) >= MinimumRingArea)
            rings.append(polygon);
    }
    return rings;
}

QPainterPath pathOf(const QList<QPolygonF> &rings)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF &ring : rings)
        path.addPolygon(ring), path.closeSubpath();
    return path;
}

struct DrawnDepartment
{
    int index;
    QList<QPolygonF> rings;
};

// Neighbouring regions get different fills; Corsica is light green and
// Île-de-France lavender like its enlarged inset. The rest, busiest regions
// first, take the least used fill that no neighbour has yet.
QHash<QString, QRgb> colourRegions(const QMap<QString, QSet<QString>> &neighbours)
{
    QHash<QString, QRgb> fills;
    QHash<QRgb, int> uses;
    fills.insert(CorsicaRegion, LightGreen);
    fills.insert(IleDeFranceRegion, Lavender);
    uses[LightGreen] = 1;
    uses[Lavender] = 1;
    QStringList order = neighbours.keys();
    std::stable_sort(order.begin(), order.end(), [&](const QString &a, const QString &b) {
        return neighbours.value(a).size() > neighbours.value(b).size();
    });
    for (const QString &region : order) {
        if (fills.contains(region))
            continue;
        QRgb best = 0;
        int bestUses = 0;
        for (QRgb candidate : pastels) {
            bool taken = false;
            for (const QString &other : neighbours.value(region))
                taken = taken || fills.value(other, 0) == candidate;
            if (taken)
                continue;
            if (best == 0 || uses.value(candidate) < bestUses)
                best = candidate, bestUses = uses.value(candidate);
        }
        if (best == 0)
            throw std::runtime_error("the region map needs more than eight fills");
        fills.insert(region, best);
        ++uses[best];
    }
    return fills;
}

// Regions that touch on the map, from the department under each pixel.
QMap<QString, QSet<QString>> regionNeighbours(const GeoData &geo,
                                              const std::vector<std::uint8_t> &ids)
{
    QMap<QString, QSet<QString>> neighbours;
    const auto regionOf = [&](int index) {
        return geo[std::size_t(index - 1)].regionCode;
    };
    for (const GeoDepartment &department : geo)
        neighbours[department.regionCode];
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const int here = ids[std::size_t(y * MapWidth + x)];
            if (here == Sea)
                continue;
            for (const QPoint step : { QPoint(1, 0), QPoint(0, 1) }) {
                if (x + step.x() >= MapWidth || y + step.y() >= MapHeight)
                    continue;
                const int there = ids[std::size_t((y + step.y()) * MapWidth + x + step.x())];
                if (there == Sea || regionOf(here) == regionOf(there))
                    continue;
                neighbours[regionOf(here)].insert(regionOf(there));
                neighbours[regionOf(there)].insert(regionOf(here));
            }
        }
    return neighbours;
}

// One map pixel as a density x density block of image pixels.
void setBlock(QImage &image, int x, int y, int density, QRgb rgb)
{
    for (int dy = 0; dy < density; ++dy)
        for (int dx = 0; dx < density; ++dx)
            image.setPixel(x * density + dx, y * density + dy, rgb);
}

void drawFrames(QImage &picture, int density)
{
    for (int y = ParisFrameTop; y <= ParisFrameY; ++y)
        setBlock(picture, ParisFrameX, y, density, Magenta);
    for (int x = 0; x <= ParisFrameX; ++x)
        setBlock(picture, x, ParisFrameY, density, Magenta);
    // Corsica's frame rises from the bottom edge, turns up to the right at 45°
    // and runs to the right edge.
    const int bendY = CorsicaFrameDiagonal - CorsicaFrameX;
    const int bendX = CorsicaFrameDiagonal - CorsicaFrameY;
    for (int y = MapHeight - 1; y >= bendY; --y)
        setBlock(picture, CorsicaFrameX, y, density, Magenta);
    // The slanted part is the band one map pixel wide around the line through
    // the centres of the map pixels x + y = CorsicaFrameDiagonal: at density 1
    // exactly those pixels, at finer densities a smooth line.
    const double centreSum = CorsicaFrameDiagonal + 1.0, halfWidth = std::sqrt(0.5);
    for (int y = 0; y < MapHeight * density; ++y)
        for (int x = CorsicaFrameX * density; x < (bendX + 1) * density; ++x)
            if (std::abs((x + 0.5) / density + (y + 0.5) / density - centreSum) <= halfWidth)
                picture.setPixel(x, y, Magenta);
    for (int x = bendX; x < MapWidth; ++x)
        setBlock(picture, x, CorsicaFrameY, density, Magenta);
}

void drawCompass(QImage &image, int density)
{
    const QPoint centre = CompassBox.center() + QPoint(0, 8);
    const int arm = 31, waist = 6;
    const int letterWidth = PixelFont::smallTextWidth(u"N", 2);
    PixelFont::drawSmallText(image, { centre.x() - letterWidth / 2, CompassBox.top() + 1 }, u"N",
                             QColor(Black), 2, density);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (density > 1) {
        // Aliased drawing puts a map pixel's worth of pen at the top left of
        // each point; the shift keeps the finer rose over the coarse one.
        painter.scale(density, density);
        const double shift = (density - 1) / (2.0 * density);
        painter.translate(shift, shift);
    }
    const QPoint tips[4] = { { 0, -arm }, { arm, 0 }, { 0, arm }, { -arm, 0 } };
    const QPoint waists[4]
        = { { waist, -waist }, { waist, waist }, { -waist, waist }, { -waist, -waist } };
    painter.setPen(QColor(Black));
    for (int i = 0; i < 4; ++i) {
        // Each point is half black, half white, as on a mariner's rose.
        const QPoint tip = centre + tips[i];
        const QPoint before = centre + waists[(i + 3) % 4], after = centre + waists[i];
        painter.setBrush(QColor(Black));
        painter.drawPolygon(QPolygon({ centre, before, tip }));
        painter.setBrush(QColor(White));
        painter.drawPolygon(QPolygon({ centre, tip, after }));
    }
}

void drawScaleBar(QImage &image, int length, int density)
{
    for (int x = ScaleBarX; x < ScaleBarX + length; ++x)
        setBlock(image, x, ScaleBarY, density, Black);
    for (int y = ScaleBarY - 3; y < ScaleBarY; ++y) {
        setBlock(image, ScaleBarX, y, density, Black);
        setBlock(image, ScaleBarX + length - 1, y, density, Black);
    }
    const QString label = QStringLiteral("100 km");
    const int width = PixelFont::smallTextWidth(label);
    PixelFont::drawSmallText(
        image, { ScaleBarX + (length - width) / 2, ScaleBarY - 5 - PixelFont::SmallHeight }, label,
        QColor(Black), 1, density);
}

QImage toIndexed(const QImage &rgb)
{
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette());
    QHash<QRgb, int> paletteIndex;
    for (qsizetype i = 0; i < palette().size(); ++i)
        paletteIndex.insert(palette()[i], int(i));
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const auto slot = paletteIndex.constFind(line[x] | 0xff000000);
            if (slot == paletteIndex.constEnd())
                throw std::runtime_error(
                    QStringLiteral("map pixel %1,%2 has a colour outside the palette")
                        .arg(x)
                        .arg(y)
                        .toStdString());
            out[x] = uchar(*slot);
        }
    }
    return indexed;
}

} // namespace

Fits fitProjections(const GeoData &geo)
{
    const auto fit = [&](std::initializer_list<int> indexes, double turn) {
        QList<QPointF> towns, points;
        for (int index : indexes) {
            towns.append(geo[std::size_t(index - 1)].prefecture);
            points.append(pointCentre(fixedRow(index)->placements[2].point));
        }
        return fitSimilarity(towns, points, turn);
    };
    // Corsica lies 6° east of the grid's central meridian, where Lambert-93
    // leans north by some 4°; its inset is a map of its own, drawn north-up.
    return { fit({ 1, 4, 13, 55, 59, 90 }, 0), fit({ 75, 92, 93, 94 }, 0),
             fit({ CorsicaIndex2A, CorsicaIndex2B }, -meridianConvergence(CorsicaMeridian)) };
}

namespace {

struct DrawnMap
{
    QList<DrawnDepartment> mainland, insets;
};

DrawnMap drawnDepartments(const GeoData &geo, const Fits &fits)
{
    DrawnMap drawn;
    for (const GeoDepartment &department : geo) {
        if (!isCorsica(department.index))
            drawn.mainland.append({ department.index, pixelRings(department, fits.mainland) });
        if (isParisFour(department.index))
            drawn.insets.append({ department.index, pixelRings(department, fits.paris) });
        if (isCorsica(department.index))
            drawn.insets.append({ department.index, pixelRings(department, fits.corsica) });
    }
    return drawn;
}

// Which department each image pixel's centre falls in, at density image pixels
// per map pixel. Mainland first, then the two insets, so nothing of the
// mainland can hide them; 75, 92, 93, 94 keep their own indexes here also on
// the mainland, for their inner lines.
std::vector<std::uint8_t> departmentIds(const DrawnMap &drawn, int density)
{
    const int width = MapWidth * density, height = MapHeight * density;
    QImage ids(width, height, QImage::Format_RGB32);
    ids.fill(Qt::black);
    {
        QPainter painter(&ids);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.scale(density, density);
        for (const QList<DrawnDepartment> *group : { &drawn.mainland, &drawn.insets })
            for (const DrawnDepartment &department : *group) {
                painter.setBrush(QColor(qRgb(0, 0, department.index)));
                painter.drawPath(pathOf(department.rings));
            }
    }
    std::vector<std::uint8_t> fine(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(ids.constScanLine(y));
        for (int x = 0; x < width; ++x)
            fine[std::size_t(y) * std::size_t(width) + std::size_t(x)]
                = std::uint8_t(qBlue(line[x]));
    }
    return fine;
}

// The small Paris patch on the mainland belongs to none of its four departments.
std::vector<std::uint8_t> ownersOf(const std::vector<std::uint8_t> &ids, int density)
{
    const int width = MapWidth * density;
    std::vector<std::uint8_t> owner(ids.size());
    for (std::size_t at = 0; at < ids.size(); ++at) {
        const int x = int(at % std::size_t(width)) / density,
                  y = int(at / std::size_t(width)) / density;
        owner[at] = std::uint8_t(isParisFour(ids[at]) && !inParisZone(x, y) ? ParisPatch : ids[at]);
    }
    return owner;
}

QRgb fillOf(const MapDrawing &map, int id, bool parisZone)
{
    if (id == Sea)
        return SeaColour;
    if (isParisFour(id))
        return parisZone ? Lavender : White;
    return map.regionFill[std::size_t(id)];
}

// Fills, outlines, frames, compass rose and scale bar, at density image pixels
// per map pixel; ids from departmentIds at the same density.
QImage paintPicture(const MapDrawing &map, const std::vector<std::uint8_t> &ids, int density)
{
    const int width = MapWidth * density, height = MapHeight * density;
    const auto idAt = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return Sea;
        return ids[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    };
    const auto parisZoneAt = [&](int x, int y) {
        return inParisZone(x / density, y / density);
    };

    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, fillOf(map, idAt(x, y), parisZoneAt(x, y)));
    // Outlines one map pixel thick taken from the fills, so a border shared by
    // two departments is drawn once: coasts on the land side, inner borders on
    // the side of the higher index. Their colour depends on what they
    // separate: peach between two light-yellow departments, lavender inside
    // the small Paris patch, yellow everywhere else.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int here = idAt(x, y);
            if (here == Sea)
                continue;
            bool border = false, lightYellowOnly = fillOf(map, here, false) == LightYellow,
                 patchOnly = isParisFour(here) && !parisZoneAt(x, y);
            for (const QPoint step : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                for (int reach = 1; reach <= density; ++reach) {
                    const int there = idAt(x + reach * step.x(), y + reach * step.y());
                    if (there == here || (there != Sea && there > here))
                        continue;
                    border = true;
                    lightYellowOnly = lightYellowOnly && there != Sea
                        && fillOf(map, there, false) == LightYellow;
                    patchOnly = patchOnly && isParisFour(there);
                }
            }
            if (border)
                picture.setPixel(x, y, lightYellowOnly ? Peach : patchOnly ? Lavender : Yellow);
        }
    }

    drawFrames(picture, density);
    drawCompass(picture, density);
    drawScaleBar(picture, map.scaleBarLength, density);
    return picture;
}

} // namespace

MapDrawing drawMap(const GeoData &geo)
{
    MapDrawing map;
    map.fits = fitProjections(geo);
    const std::size_t pixelCount = std::size_t(MapWidth) * MapHeight;

    const DrawnMap drawn = drawnDepartments(geo, map.fits);
    const std::vector<std::uint8_t> fine = departmentIds(drawn, 1);

    for (const DrawnDepartment &department : drawn.insets)
        map.outlines[std::size_t(department.index)] = pathOf(department.rings);
    for (const DrawnDepartment &department : drawn.mainland)
        if (!isParisFour(department.index))
            map.outlines[std::size_t(department.index)] = pathOf(department.rings);

    // The enlarged Paris must stay inside its frame.
    for (const DrawnDepartment &department : drawn.insets) {
        const QRect box = pathOf(department.rings).boundingRect().toAlignedRect();
        if (isParisFour(department.index)
            && !(box.right() < ParisFrameX && box.bottom() < ParisFrameY))
            throw std::runtime_error("the Paris inset does not fit in its frame");
    }

    map.owner = ownersOf(fine, 1);
    map.keepOut.assign(pixelCount, 0);
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            const std::size_t at = std::size_t(y * MapWidth + x);
            const int id = fine[at];
            const bool parisZone = inParisZone(x, y), corsicaZone = inCorsicaZone(x, y);
            if (id != Sea && isCorsica(id) != corsicaZone)
                throw std::runtime_error("Corsica and the mainland overlap on the map");
            if (id != Sea && parisZone && !isParisFour(id))
                throw std::runtime_error("the mainland reaches into the Paris inset");
            if (parisZone)
                map.keepOut[at] |= ParisInset;
            if (corsicaZone)
                map.keepOut[at] |= CorsicaInset;
        }
    }

    const QHash<QString, QRgb> regionFills = colourRegions(regionNeighbours(geo, fine));
    for (const GeoDepartment &department : geo)
        map.regionFill[std::size_t(department.index)] = regionFills.value(department.regionCode);

    // Compass rose and scale bar, in the sea.
    const auto requireSea = [&](QRect box, const char *what) {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (fine[std::size_t(y * MapWidth + x)] != Sea)
                    throw std::runtime_error(std::string(what) + " would cover land");
    };
    map.scaleBarLength = int(std::lround(100000 * map.fits.mainland.scale));
    const QRect scaleBox(ScaleBarX, ScaleBarY - 5 - PixelFont::SmallHeight, map.scaleBarLength,
                         PixelFont::SmallHeight + 6);
    requireSea(CompassBox, "the compass rose");
    requireSea(scaleBox, "the scale bar");

    // Furniture that captions keep off: the rose, the bar, and the strips under
    // the window's buttons (left) and subject line (bottom).
    for (const QRect &box : { CompassBox, scaleBox.adjusted(-2, -2, 2, 2), QRect(0, 340, 100, 187),
                              QRect(100, 516, MapWidth - 100, MapHeight - 516) })
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                map.keepOut[std::size_t(y * MapWidth + x)] |= Furniture;

    map.picture = toIndexed(paintPicture(map, fine, 1));
    return map;
}

DensePicture drawDense(const GeoData &geo, const MapDrawing &map, int density)
{
    const std::vector<std::uint8_t> ids = departmentIds(drawnDepartments(geo, map.fits), density);
    return { density, toIndexed(paintPicture(map, ids, density)), ownersOf(ids, density) };
}

} // namespace Mapgen
