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

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Mapgen {

namespace {

constexpr QRgb SeaColour = 0xffc4ffff; // 196, 255, 255
constexpr QRgb Magenta = 0xffff00ff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;

} // namespace

// Each region a fill of its own. Chosen so that neighbouring regions stay
// apart also as pupils with protanopia, deuteranopia or tritanopia see them,
// black captions read on every one, and none comes near the points' blue,
// lime and red; checkPalette measures all of it at every run.
const std::array<RegionColour, RegionColourCount> &regionColours()
{
    static const std::array<RegionColour, RegionColourCount> colours { {
        { u"11", qRgb(255, 210, 255) }, // Île-de-France
        { u"24", qRgb(120, 255, 195) }, // Centre-Val de Loire
        { u"27", qRgb(240, 120, 240) }, // Bourgogne-Franche-Comté
        { u"28", qRgb(180, 165, 255) }, // Normandie
        { u"32", qRgb(240, 150, 165) }, // Hauts-de-France
        { u"44", qRgb(165, 210, 120) }, // Grand Est
        { u"52", qRgb(255, 225, 120) }, // Pays de la Loire
        { u"53", qRgb(120, 195, 180) }, // Bretagne
        { u"75", qRgb(135, 180, 255) }, // Nouvelle-Aquitaine
        { u"76", qRgb(210, 165, 120) }, // Occitanie
        { u"84", qRgb(225, 240, 120) }, // Auvergne-Rhône-Alpes
        { u"93", qRgb(120, 210, 240) }, // Provence-Alpes-Côte d'Azur
        { u"94", qRgb(225, 150, 225) }, // Corse
    } };
    return colours;
}

QRgb departmentBorder(QRgb fill)
{
    // The region's own hue, darker: a border between two departments of one
    // region reads on its fill without looking like a border between regions.
    const auto darker = [](int channel) {
        return channel * 3 / 5;
    };
    return qRgb(darker(qRed(fill)), darker(qGreen(fill)), darker(qBlue(fill)));
}

namespace {

const QList<QRgb> &palette()
{
    static const QList<QRgb> colours = [] {
        QList<QRgb> list { SeaColour, RegionBorder, Magenta, Black, White };
        for (const RegionColour &region : regionColours())
            list << region.fill << departmentBorder(region.fill);
        return list;
    }();
    return colours;
}

constexpr int CorsicaIndex2A = Catalogue::Corse2A;
constexpr int CorsicaIndex2B = Catalogue::Corse2B;
constexpr double CorsicaMeridian = 9.0; // degrees east, through the middle of the island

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

QList<QPolygonF> insetFrameLines()
{
    // Through the middle of the frame's pixels, from end to end of each line.
    const int bendY = CorsicaFrameDiagonal - CorsicaFrameX;
    const int bendX = CorsicaFrameDiagonal - CorsicaFrameY;
    return {
        QPolygonF({ QPointF(ParisFrameX + 0.5, ParisFrameTop),
                    QPointF(ParisFrameX + 0.5, ParisFrameY + 0.5), QPointF(0, ParisFrameY + 0.5) }),
        QPolygonF(
            { QPointF(CorsicaFrameX + 0.5, MapHeight), QPointF(CorsicaFrameX + 0.5, bendY + 0.5),
              QPointF(bendX + 0.5, CorsicaFrameY + 0.5), QPointF(MapWidth, CorsicaFrameY + 0.5) })
    };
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
    if (isParisFour(id) && !parisZone)
        return White;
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
    // the side of the higher index. Between two departments of one region the
    // line is the region's darker shade; coasts and borders between regions
    // are the one dark line that shows the regions' shapes.
    const auto regionOf = [&](int id) {
        return map.regionOf[std::size_t(id)];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int here = idAt(x, y);
            if (here == Sea)
                continue;
            bool border = false, insideRegion = true;
            for (const QPoint step : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                for (int reach = 1; reach <= density; ++reach) {
                    const int there = idAt(x + reach * step.x(), y + reach * step.y());
                    if (there == here || (there != Sea && there > here))
                        continue;
                    border = true;
                    insideRegion
                        = insideRegion && there != Sea && regionOf(there) == regionOf(here);
                }
            }
            if (border)
                picture.setPixel(x, y,
                                 insideRegion ? departmentBorder(map.regionFill[std::size_t(here)])
                                              : RegionBorder);
        }
    }

    drawFrames(picture, density);
    drawCompass(picture, density);
    drawScaleBar(picture, map.scaleBarLength, density);
    return picture;
}

// Each pixel's index is the department drawn there, 0 elsewhere: the sea and
// the frames, whichever side of them the polygons reach. Its colours show
// each department in its region's fill, a shade lighter or darker than its
// neighbours, for the eye only.
QImage departmentMask(const MapDrawing &map, const std::vector<std::uint8_t> &ids,
                      const QImage &picture)
{
    QImage mask(picture.size(), QImage::Format_Indexed8);
    QList<QRgb> colours { SeaColour };
    for (int index = 1; index <= DepartmentCount; ++index) {
        const QColor fill(map.regionFill[std::size_t(index)]);
        colours << (index % 3 == 0       ? fill.darker(115)
                        : index % 3 == 1 ? fill
                                         : fill.lighter(110))
                       .rgb();
    }
    mask.setColorTable(colours);
    const uchar frame = uchar(palette().indexOf(Magenta));
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *shown = picture.constScanLine(y);
        uchar *out = mask.scanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            const std::uint8_t id
                = ids[std::size_t(y) * std::size_t(mask.width()) + std::size_t(x)];
            out[x] = shown[x] == frame ? uchar(0) : uchar(id);
        }
    }
    return mask;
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

    map.regionNeighbours = regionNeighbours(geo, fine);
    for (const GeoDepartment &department : geo) {
        const auto colour = std::find_if(
            regionColours().begin(), regionColours().end(),
            [&](const RegionColour &region) { return region.code == department.regionCode; });
        if (colour == regionColours().end())
            throw std::runtime_error(
                QStringLiteral("region %1 has no colour").arg(department.regionCode).toStdString());
        map.regionFill[std::size_t(department.index)] = colour->fill;
        map.regionOf[std::size_t(department.index)] = department.regionCode;
    }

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
    map.mask = departmentMask(map, fine, map.picture);
    return map;
}

DensePicture drawDense(const GeoData &geo, const MapDrawing &map, int density)
{
    const std::vector<std::uint8_t> ids = departmentIds(drawnDepartments(geo, map.fits), density);
    DensePicture dense {
        density, toIndexed(paintPicture(map, ids, density)), ownersOf(ids, density), {}
    };
    dense.mask = departmentMask(map, ids, dense.picture);
    return dense;
}

} // namespace Mapgen
