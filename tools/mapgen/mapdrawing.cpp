#include "mapdrawing.h"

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

constexpr int CorsicaIndex2A = 20;
constexpr int CorsicaIndex2B = 96;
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

void drawFrames(QImage &picture)
{
    for (int y = ParisFrameTop; y <= ParisFrameY; ++y)
        picture.setPixel(ParisFrameX, y, Magenta);
    for (int x = 0; x <= ParisFrameX; ++x)
        picture.setPixel(x, ParisFrameY, Magenta);
    // Corsica's frame rises from the bottom edge, turns up to the right at 45°
    // and runs to the right edge.
    const int bendY = CorsicaFrameDiagonal - CorsicaFrameX;
    const int bendX = CorsicaFrameDiagonal - CorsicaFrameY;
    for (int y = MapHeight - 1; y >= bendY; --y)
        picture.setPixel(CorsicaFrameX, y, Magenta);
    for (int x = CorsicaFrameX; x <= bendX; ++x)
        picture.setPixel(x, CorsicaFrameDiagonal - x, Magenta);
    for (int x = bendX; x < MapWidth; ++x)
        picture.setPixel(x, CorsicaFrameY, Magenta);
}

void drawCompass(QPainter &painter, QImage &image)
{
    const QPoint centre = CompassBox.center() + QPoint(0, 8);
    const int arm = 31, waist = 6;
    const int letterWidth = PixelFont::smallTextWidth(u"N", 2);
    PixelFont::drawSmallText(image, { centre.x() - letterWidth / 2, CompassBox.top() + 1 }, u"N",
                             QColor(Black), 2);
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

void drawScaleBar(QImage &image, int length)
{
    for (int x = ScaleBarX; x < ScaleBarX + length; ++x)
        image.setPixel(x, ScaleBarY, Black);
    for (int y = ScaleBarY - 3; y < ScaleBarY; ++y) {
        image.setPixel(ScaleBarX, y, Black);
        image.setPixel(ScaleBarX + length - 1, y, Black);
    }
    const QString label = QStringLiteral("100 km");
    const int width = PixelFont::smallTextWidth(label);
    PixelFont::drawSmallText(
        image, { ScaleBarX + (length - width) / 2, ScaleBarY - 5 - PixelFont::SmallHeight }, label,
        QColor(Black));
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

MapDrawing drawMap(const GeoData &geo)
{
    MapDrawing map;
    map.fits = fitProjections(geo);
    const std::size_t pixelCount = std::size_t(MapWidth) * MapHeight;

    // Mainland first, then the two insets, so nothing of the mainland can hide them.
    QList<DrawnDepartment> mainland, insets;
    for (const GeoDepartment &department : geo) {
        if (!isCorsica(department.index))
            mainland.append({ department.index, pixelRings(department, map.fits.mainland) });
        if (isParisFour(department.index))
            insets.append({ department.index, pixelRings(department, map.fits.paris) });
        if (isCorsica(department.index))
            insets.append({ department.index, pixelRings(department, map.fits.corsica) });
    }

    // Which department each pixel centre falls in; 75, 92, 93, 94 keep their own
    // indexes here also on the mainland, for their inner lines.
    QImage ids(MapWidth, MapHeight, QImage::Format_RGB32);
    ids.fill(Qt::black);
    {
        QPainter painter(&ids);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        for (const QList<DrawnDepartment> *group : { &mainland, &insets })
            for (const DrawnDepartment &department : *group) {
                painter.setBrush(QColor(qRgb(0, 0, department.index)));
                painter.drawPath(pathOf(department.rings));
            }
    }
    std::vector<std::uint8_t> fine(pixelCount);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            fine[std::size_t(y * MapWidth + x)] = std::uint8_t(qBlue(ids.pixel(x, y)));

    for (const DrawnDepartment &department : insets)
        map.outlines[std::size_t(department.index)] = pathOf(department.rings);
    for (const DrawnDepartment &department : mainland)
        if (!isParisFour(department.index))
            map.outlines[std::size_t(department.index)] = pathOf(department.rings);

    // The enlarged Paris must stay inside its frame.
    for (const DrawnDepartment &department : insets) {
        const QRect box = pathOf(department.rings).boundingRect().toAlignedRect();
        if (isParisFour(department.index)
            && !(box.right() < ParisFrameX && box.bottom() < ParisFrameY))
            throw std::runtime_error("the Paris inset does not fit in its frame");
    }

    map.owner.resize(pixelCount);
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
            map.owner[at] = std::uint8_t(isParisFour(id) && !parisZone ? ParisPatch : id);
            if (parisZone)
                map.keepOut[at] |= ParisInset;
            if (corsicaZone)
                map.keepOut[at] |= CorsicaInset;
        }
    }

    const auto regionOf = [&](int index) {
        return geo[std::size_t(index - 1)].regionCode;
    };
    const QHash<QString, QRgb> regionFills = colourRegions(regionNeighbours(geo, fine));
    const auto fillOf = [&](int id, bool parisZone) -> QRgb {
        if (id == Sea)
            return SeaColour;
        if (isParisFour(id))
            return parisZone ? Lavender : White;
        return regionFills.value(regionOf(id));
    };

    QImage picture(MapWidth, MapHeight, QImage::Format_RGB32);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            picture.setPixel(x, y, fillOf(fine[std::size_t(y * MapWidth + x)], inParisZone(x, y)));
    // One-pixel outlines taken from the fills, so a border shared by two
    // departments is drawn once: coasts on the land side, inner borders on the
    // side of the higher index. Their colour depends on what they separate:
    // peach between two light-yellow departments, lavender inside the small
    // Paris patch, yellow everywhere else.
    const auto idAt = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= MapWidth || y >= MapHeight)
            return Sea;
        return fine[std::size_t(y * MapWidth + x)];
    };
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            const int here = idAt(x, y);
            if (here == Sea)
                continue;
            bool border = false, lightYellowOnly = fillOf(here, false) == LightYellow,
                 patchOnly = isParisFour(here) && !inParisZone(x, y);
            for (const QPoint step : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                const int there = idAt(x + step.x(), y + step.y());
                if (there == here || (there != Sea && there > here))
                    continue;
                border = true;
                lightYellowOnly
                    = lightYellowOnly && there != Sea && fillOf(there, false) == LightYellow;
                patchOnly = patchOnly && isParisFour(there);
            }
            if (border)
                picture.setPixel(x, y, lightYellowOnly ? Peach : patchOnly ? Lavender : Yellow);
        }
    }

    drawFrames(picture);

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
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        drawCompass(painter, picture);
    }
    drawScaleBar(picture, map.scaleBarLength);

    // Furniture that captions keep off: the rose, the bar, and the strips under
    // the window's buttons (left) and subject line (bottom).
    for (const QRect &box : { CompassBox, scaleBox.adjusted(-2, -2, 2, 2), QRect(0, 340, 100, 187),
                              QRect(100, 516, MapWidth - 100, MapHeight - 516) })
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                map.keepOut[std::size_t(y * MapWidth + x)] |= Furniture;

    map.picture = toIndexed(picture);
    return map;
}

} // namespace Mapgen
