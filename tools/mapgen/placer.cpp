// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placer.h"

#include "captiongaps.h"
#include "captiontext.h"
#include "catalogue.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

namespace Mapgen {

namespace {

// Compared with the index in captionRightLimit, so it applies to the prefecture placement and to
// no other.
constexpr int CaptionOverhangIndex = 67;
// An exclusive bound: bestCaption rejects a rectangle whose right() reaches the limit, so the last
// column allowed is MapWidth + 11, twelve columns past the picture.
constexpr int OverhangLimit = MapWidth + 12;

// Chamfer distances: 3 per straight step, 4 per diagonal one.
constexpr int StraightStep = 3;
constexpr int DiagonalStep = 4;

// How far from its point a caption may stand, in blank pixels between them.
constexpr int WidestReach = 16;
// A caption that far from its point is some 30 pixels from the point's
// centre: points farther away from it than that cannot be nearer.
constexpr int NearestMargin = 32;

// Being noreturn lets callers, such as the place lambda in placePrefecturePoints, end on a call to
// it without returning a value.
[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

// Row-major position in a picture-sized array. There is no range check: callers must have made
// sure that x and y lie in the picture.
std::size_t at(int x, int y)
{
    return std::size_t(y * MapWidth + x);
}

// Counts of the pixels of a rectangle that satisfy a predicate, in O(1).
class PixelCount
{
public:
    // Builds a summed-area table: sums[index(x, y)] counts the matching pixels left of x and above
    // y. Row 0 and column 0 stay zero, so neither the recurrence nor in() needs a special case at
    // the edges. The predicate is called during construction only and is not kept, so it may
    // capture locals by reference.
    explicit PixelCount(const std::function<bool(int, int)> &predicate)
        : sums(std::size_t(MapWidth + 1) * (MapHeight + 1), 0)
    {
        for (int y = 0; y < MapHeight; ++y)
            for (int x = 0; x < MapWidth; ++x)
                sums[index(x + 1, y + 1)] = (predicate(x, y) ? 1 : 0) + sums[index(x, y + 1)]
                    + sums[index(x + 1, y)] - sums[index(x, y)];
    }

    // Pixels outside the picture are not counted.
    int in(const QRect &rect) const
    {
        // QRect::right() and bottom() are the last pixels inside, hence the + 1 below. For a 4 x 5
        // rectangle at (2, 3) the count is sums(6, 8) - sums(2, 8) - sums(6, 3) + sums(2, 3).
        const QRect r = rect.intersected(QRect(0, 0, MapWidth, MapHeight));
        if (r.isEmpty())
            return 0;
        return sums[index(r.right() + 1, r.bottom() + 1)] - sums[index(r.left(), r.bottom() + 1)]
            - sums[index(r.right() + 1, r.top())] + sums[index(r.left(), r.top())];
    }

private:
    // The stride is MapWidth + 1 because of the extra column, so at() must not be used on sums.
    static std::size_t index(int x, int y) { return std::size_t(y * (MapWidth + 1) + x); }
    std::vector<int> sums;
};

// For each land pixel, how far it lies inside its own department (chamfer
// units; a border pixel is one step in). The picture's edge counts as a border.
std::vector<int> insideDistances(const MapDrawing &map)
{
    std::vector<int> distance(std::size_t(MapWidth) * MapHeight, 0);
    // The -1 beyond the picture differs from any department index. That is what makes the edge a
    // border, and it also keeps relax from reading outside the array.
    const auto owner = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= MapWidth || y >= MapHeight)
            return -1;
        return map.owner[at(x, y)];
    };
    // Half the maximum, so that adding a step to a pixel not yet reached cannot overflow.
    constexpr int far = std::numeric_limits<int>::max() / 2;
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const int here = owner(x, y);
            if (here == Sea)
                continue;
            // Only the four straight neighbours decide; touching another owner at a corner does
            // not make a border pixel.
            const bool border = owner(x - 1, y) != here || owner(x + 1, y) != here
                || owner(x, y - 1) != here || owner(x, y + 1) != here;
            distance[at(x, y)] = border ? StraightStep : far;
        }
    // Distances pass only between pixels of the same owner, so none leaks across a border. The
    // owner test must come first: it fails for neighbours outside the picture, before distance is
    // indexed with them.
    const auto relax = [&](int x, int y, int dx, int dy, int step) {
        if (owner(x + dx, y + dy) == owner(x, y))
            distance[at(x, y)] = std::min(distance[at(x, y)], distance[at(x + dx, y + dy)] + step);
    };
    // First of two sweeps, using the neighbours already visited: left and above. With straight
    // steps along a single row five pixels wide, it gives 3, 6, 9, 12, 3, where the fourth value
    // still ignores the right-hand border.
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            if (owner(x, y) != Sea) {
                relax(x, y, -1, 0, StraightStep);
                relax(x, y, 0, -1, StraightStep);
                relax(x, y, -1, -1, DiagonalStep);
                relax(x, y, 1, -1, DiagonalStep);
            }
    // The sweep back uses the mirrored neighbours and corrects what the first could not know: the
    // row above becomes 3, 6, 9, 6, 3. Both loops must run in reverse for those neighbours to be
    // up to date.
    for (int y = MapHeight - 1; y >= 0; --y)
        for (int x = MapWidth - 1; x >= 0; --x)
            if (owner(x, y) != Sea) {
                relax(x, y, 1, 0, StraightStep);
                relax(x, y, 0, 1, StraightStep);
                relax(x, y, 1, 1, DiagonalStep);
                relax(x, y, -1, 1, DiagonalStep);
            }
    return distance;
}

struct Obstacle
{
    int index; // whose it is
    QRect rect;
};

// A department's own obstacles are skipped, so its point may overlap its own fixed or earlier
// boxes. Rectangles that merely adjoin, without sharing a pixel, do not hit.
bool hits(const QList<Obstacle> &obstacles, const QRect &rect, int index)
{
    for (const Obstacle &obstacle : obstacles)
        if (obstacle.index != index && obstacle.rect.intersects(rect))
            return true;
    return false;
}

// Runs the placement in stages over one shared set of tables: each stage reads what earlier ones
// wrote into the spots and fills in more. The map-derived data (distances, sea and keep-out
// counts) is computed once on construction. The geodata and drawing are held by reference and must
// outlive the object.
class Placer
{
public:
    Placer(const GeoData &geoData, const MapDrawing &drawing)
        : geo(geoData)
        , map(drawing)
        , distance(insideDistances(drawing))
        , sea([&](int x, int y) { return drawing.owner[at(x, y)] == Sea; })
        , keptOut([&](int x, int y) { return drawing.keepOut[at(x, y)] != 0; })
    {
    }

    Tables run();

private:
    void placeFixedRows();
    void placeInsidePoints();
    void placePrefecturePoints();
    // A null rect with the maximum cost means that no position was found, so any real choice
    // compares as cheaper.
    struct CaptionChoice
    {
        QRect rect;
        double cost = std::numeric_limits<double>::max();
    };
    CaptionChoice bestCaption(const Table &table, const std::vector<bool> &placed,
                              Placement placement, int index, QPoint point, bool lastResort);
    bool movePointForCaption(Table &table, const std::vector<bool> &placed, int index);
    void placeCaptions(Placement placement);
    bool pointFits(const QRect &box) const;
    const PixelCount &own(int index);
    QList<QPoint> pixelsOf(int index) const;

    // The index counts from 1; passing 0 would wrap around to a huge array position.
    Spot &spot(Placement placement, int index)
    {
        return tables[std::size_t(placement)][std::size_t(index - 1)];
    }

    const GeoData &geo;
    const MapDrawing &map;
    // In chamfer units, indexed with at(); sea pixels hold 0.
    std::vector<int> distance;
    PixelCount sea;
    PixelCount keptOut;
    // Filled on demand by own(). The counts live behind pointers, so references handed out stay
    // valid when the hash grows and moves its entries.
    QHash<int, std::shared_ptr<PixelCount>> owned;
    Tables tables;
};

// The first call for a department scans the whole map; later calls reuse the table. This matters
// because bestCaption asks for it on every search.
const PixelCount &Placer::own(int index)
{
    auto &count = owned[index];
    if (!count)
        count = std::make_shared<PixelCount>(
            [&](int x, int y) { return map.owner[at(x, y)] == index; });
    return *count;
}

// Pixels come row by row from the top, left to right. The searches replace their best only on a
// strict improvement, so among equals the topmost, then leftmost, pixel wins.
QList<QPoint> Placer::pixelsOf(int index) const
{
    QList<QPoint> pixels;
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            if (map.owner[at(x, y)] == index)
                pixels.append({ x, y });
    return pixels;
}

// Checks only the picture's bounds and the keep-out mask. Other points and captions are left to
// the caller, and the box may extend over a neighbouring department.
bool Placer::pointFits(const QRect &box) const
{
    return QRect(0, 0, MapWidth, MapHeight).contains(box) && keptOut.in(box) == 0;
}

// Only the caption rectangle and the point are taken over; text and extent stay as run() set them,
// which is why shown() can differ from the caption's size.
void Placer::placeFixedRows()
{
    for (const FixedRow &row : fixedRows()) {
        for (int p = 0; p < PlacementCount; ++p) {
            const FixedPlacement &fixed = row.placements[std::size_t(p)];
            const QString text = captionText(Placement(p), row.index);
            // Fixed positions belong to a given text, so a differing catalogue entry stops the run
            // instead of being put in a box meant for other words.
            if (text != fixed.text)
                fail(QStringLiteral("the catalogue's caption \"%1\" of department %2 differs from "
                                    "the fixed \"%3\"")
                         .arg(text, Catalogue::code(row.index), fixed.text.toString()));
            Spot &s = spot(Placement(p), row.index);
            s.caption = fixed.caption;
            s.point = fixed.point;
        }
    }
}

// Points of the design placement, and the department layout's first guess:
// each stands at the spot of its department farthest from the borders,
// departments with the least room choosing first.
void Placer::placeInsidePoints()
{
    // One point is chosen for both placements, so it has to avoid the fixed points and captions of
    // both.
    QList<Obstacle> obstacles;
    for (const FixedRow &row : fixedRows())
        for (Placement p : { Placement::Design, Placement::Department }) {
            obstacles.append({ row.index, pointBox(spot(p, row.index).point) });
            obstacles.append({ row.index, spot(p, row.index).caption });
        }

    struct Candidate
    {
        int index;
        int room;
    };
    QList<Candidate> order;
    for (int index = 1; index <= DepartmentCount; ++index) {
        if (fixedRow(index))
            continue;
        // The depth of the department's deepest pixel, a measure of how much choice it has.
        int room = 0;
        for (const QPoint &pixel : pixelsOf(index))
            room = std::max(room, distance[at(pixel.x(), pixel.y())]);
        order.append({ index, room });
    }
    // Stable, so departments with equal room keep their index order and the result is
    // reproducible.
    std::stable_sort(order.begin(), order.end(),
                     [](const Candidate &a, const Candidate &b) { return a.room < b.room; });

    for (const Candidate &candidate : order) {
        const QList<QPoint> pixels = pixelsOf(candidate.index);
        QPointF centroid;
        for (const QPoint &pixel : pixels)
            centroid += QPointF(pixel);
        centroid /= double(pixels.size());
        double bestScore = -1;
        QPoint best;
        for (const QPoint &centre : pixels) {
            // The disc begins 4 rows below the top of the box and is 9 pixels across, so its
            // middle pixel lies at (4, 4 + 4) from the box's top left. The same (4, 8) converts
            // between centre and top left throughout.
            const QRect box = pointBox(centre - QPoint(4, 8));
            if (!pointFits(box) || hits(obstacles, box, candidate.index))
                continue;
            const QPointF offset = QPointF(centre) - centroid;
            // Depth dominates and the centroid mostly breaks ties, as 50 pixels of offset weigh
            // one chamfer unit. A pixel 30 deep and 40 pixels off scores 29.2 and beats one 27
            // deep right on the centroid.
            const double score
                = distance[at(centre.x(), centre.y())] - 0.02 * std::hypot(offset.x(), offset.y());
            if (score > bestScore)
                bestScore = score, best = centre;
        }
        if (bestScore < 0)
            fail(QStringLiteral("no room for the point of department %1")
                     .arg(Catalogue::code(candidate.index)));
        const QPoint topLeft = best - QPoint(4, 8);
        spot(Placement::Design, candidate.index).point = topLeft;
        spot(Placement::Department, candidate.index).point = topLeft;
        // Later, roomier departments must now keep clear of this point.
        obstacles.append({ candidate.index, pointBox(topLeft) });
    }
}

// Prefecture points stand at their towns, moved only as far as needed to be
// clear of the department's border and of the other points.
void Placer::placePrefecturePoints()
{
    QList<int> computed;
    for (int index = 1; index <= DepartmentCount; ++index)
        if (!fixedRow(index))
            computed.append(index);

    // Kept for the whole method, since place may run up to eleven times for a department: once at
    // first, then once per pass.
    QHash<int, QList<QPoint>> pixels;
    for (int index : computed)
        pixels.insert(index, pixelsOf(index));
    // Tells which points have a real position. The others still have the (0, 0) given by run() and
    // must not act as obstacles. Slot 0 is unused.
    std::vector<bool> standing(DepartmentCount + 1, false);
    for (int index = 1; index <= DepartmentCount; ++index)
        standing[std::size_t(index)] = fixedRow(index) != nullptr;

    // Finds the allowed position nearest to the town, given the points standing at the time of the
    // call, and returns the box's top left without storing it. Only fixed captions are obstacles,
    // because computed captions have no position yet at this stage.
    const auto place = [&](int index) {
        QList<Obstacle> obstacles;
        for (int other = 1; other <= DepartmentCount; ++other) {
            if (other == index)
                continue;
            if (fixedRow(other))
                obstacles.append({ other, spot(Placement::Prefecture, other).caption });
            if (standing[std::size_t(other)])
                obstacles.append({ other, pointBox(spot(Placement::Prefecture, other).point) });
        }
        const QPointF town = map.fits.mainland.map(geo[std::size_t(index - 1)].prefecture);
        // The centre stays off the outline, one pixel inside at least.
        double bestDistance = std::numeric_limits<double>::max();
        QPoint best;
        for (const QPoint &centre : pixels.value(index)) {
            if (distance[at(centre.x(), centre.y())] < 2 * StraightStep)
                continue;
            // The half pixel moves from the pixel's corner to its middle, to compare with the
            // town's continuous position.
            const QPointF offset = QPointF(centre) + QPointF(0.5, 0.5) - town;
            const double d = std::hypot(offset.x(), offset.y());
            // The cheap distance test comes first, so the obstacle tests run only for pixels that
            // would improve the result.
            if (d >= bestDistance)
                continue;
            const QRect box = pointBox(centre - QPoint(4, 8));
            if (!pointFits(box) || hits(obstacles, box, index))
                continue;
            bestDistance = d, best = centre;
        }
        if (bestDistance < std::numeric_limits<double>::max())
            return best - QPoint(4, 8);
        fail(QStringLiteral("no room for the prefecture point of department %1")
                 .arg(Catalogue::code(index)));
    };

    for (int index : computed) {
        spot(Placement::Prefecture, index).point = place(index);
        standing[std::size_t(index)] = true;
    }
    // Points that had to give way may move back once their neighbours have settled.
    for (int pass = 0; pass < 10; ++pass) {
        bool moved = false;
        for (int index : computed) {
            Spot &s = spot(Placement::Prefecture, index);
            const QPoint before = s.point;
            standing[std::size_t(index)] = false;
            s.point = place(index);
            standing[std::size_t(index)] = true;
            moved = moved || s.point != before;
        }
        if (!moved)
            break;
    }
}

Placer::CaptionChoice Placer::bestCaption(const Table &table, const std::vector<bool> &placed,
                                          Placement placement, int index, QPoint point,
                                          bool lastResort)
{
    // Only the caption's size is used from here. The point comes as a parameter, so that
    // movePointForCaption can try others without touching the table.
    const Spot &s = table[std::size_t(index - 1)];
    const QRect disc = pointDisc(point);
    const QPointF discCentre = QRectF(disc).center();
    const int width = s.caption.width(), height = s.caption.height();
    const int area = width * height;
    const int rightLimit = captionRightLimit(placement, index);
    const PixelCount &mine = own(index);

    // Only what lies near the point matters: captions that could stand too
    // close, and points that could be nearer to the caption than its own.
    const QRect window
        = disc.adjusted(-width - WidestReach - SideGap, -height - WidestReach - SideGap,
                        width + WidestReach + SideGap, height + WidestReach + SideGap);
    // Wider than the window, because a point can be nearer to the caption than its own without
    // being close enough to be covered.
    const QRect pointWindow
        = window.adjusted(-NearestMargin, -NearestMargin, NearestMargin, NearestMargin);
    QList<QRect> points, captions;
    QList<QPoint> nearPoints;
    for (int other = 1; other <= DepartmentCount; ++other) {
        if (other == index)
            continue;
        const Spot &o = table[std::size_t(other - 1)];
        if (pointBox(o.point).intersects(window))
            points.append(pointBox(o.point));
        if (pointBox(o.point).intersects(pointWindow))
            nearPoints.append(o.point);
        // A caption not yet placed sits at the origin with only its size being meaningful, so it
        // is left out. Footprints are used because a fixed caption may be shown at another size
        // than its rectangle.
        if (placed[std::size_t(other)] && o.footprint().intersects(window))
            captions.append(o.footprint());
    }

    CaptionChoice best;
    // Widens the search only while nothing has been accepted: any rectangle found within 3 pixels
    // ends it, even if a cheaper one exists at 8. Rule-breaking positions are considered only at
    // the widest reach, and only if the caller allows it.
    for (const int reach : { 3, 8, WidestReach }) {
        const bool trespassAllowed = lastResort && reach == WidestReach;
        // Both ends leave exactly reach blank rows. For a disc on rows 100 to 108, a height of 10
        // and a reach of 3, top runs from 87 (last row 96) to 112.
        for (int top = disc.top() - height - reach; top <= disc.bottom() + 1 + reach; ++top) {
            for (int left = disc.left() - width - reach; left <= disc.right() + 1 + reach; ++left) {
                const QRect r(left, top, width, height);
                // These limits hold even as a last resort. Only the disc of the caption's own
                // point is barred, so the caption may overlap the blank rows of that point's box.
                if (r.intersects(disc) || left < 0 || top < 0 || r.bottom() >= MapHeight
                    || r.right() >= rightLimit)
                    continue;
                // Covering another point or the map's furniture is a last resort,
                // which the checks will then refuse; so is a caption that runs
                // into another or that stands nearer to another point than to
                // its own, which the checks name.
                int coveredPoints = 0;
                for (const QRect &box : points)
                    coveredPoints += box.intersects(r);
                int crowded = 0;
                for (const QRect &caption : captions)
                    crowded += tooClose(r, caption);
                const double ownDistance = distanceFromPoint(r, point);
                int nearer = 0;
                // Strictly less, so a point at an equal distance does not count against the
                // caption.
                for (const QPoint &other : nearPoints)
                    nearer += distanceFromPoint(r, other) < ownDistance;
                // The weights rank the offences: covering a point or keep-out pixels counts ten
                // times as much as one crowded caption or nearer point. One covered point and two
                // crowded captions give 1.2e6, far above the ordinary cost terms. Keep-out counts
                // once, however many pixels are touched.
                const double trespass
                    = 1e6 * coveredPoints + 1e6 * (keptOut.in(r) > 0) + 1e5 * (crowded + nearer);
                if (trespass > 0 && !trespassAllowed)
                    continue;
                // Blank columns between caption and disc, or 0 where they share columns: a right
                // edge at 96 and a disc starting at 100 give 3.
                const int gapX
                    = std::max({ 0, disc.left() - r.right() - 1, r.left() - disc.right() - 1 });
                const int gapY
                    = std::max({ 0, disc.top() - r.bottom() - 1, r.top() - disc.bottom() - 1 });
                // Past the picture's edge lies the window's background, as good as sea.
                const QRect inside = r.intersected(QRect(0, 0, MapWidth, MapHeight));
                // A 40 x 10 caption running 12 columns past the edge has 400 - 280 = 120 pixels
                // outside, which are added to the sea. Without that they would end up in foreign,
                // at a much higher price.
                const int seaPixels = sea.in(r) + area - inside.width() * inside.height();
                const int foreign = area - seaPixels - mine.in(r);
                int overlap = 0, corners = 0;
                for (const QRect &caption : captions) {
                    const QRect o = r.intersected(caption);
                    overlap += o.isEmpty() ? 0 : o.width() * o.height();
                    corners += cornerToCorner(r, caption);
                }
                // Beside the point, centred on it along the side it stands on;
                // a corner is the least good side.
                const QPointF centre = QRectF(r).center();
                // Both this and the next flag are true only when the caption stands diagonally
                // from the disc. It then pays the corner charge and is measured for misalignment
                // along both axes.
                const bool leftOrRight = r.right() < disc.left() || r.left() > disc.right();
                const bool aboveOrBelow = r.bottom() < disc.top() || r.top() > disc.bottom();
                const double misalignment
                    = (leftOrRight ? std::abs(centre.y() - discCentre.y()) : 0.0)
                    + (aboveOrBelow ? std::abs(centre.x() - discCentre.x()) : 0.0);
                // For example, 30 foreign pixels, 50 of sea, a gap of 3 and 5 pixels of
                // misalignment cost 60 + 15 + 18 + 2 = 95. Sea is cheaper than a neighbour's land,
                // and the department's own land is free.
                const double cost = trespass + 2.0 * foreign + 0.3 * seaPixels + 40.0 * overlap
                    + 6.0 * (gapX + gapY) + 8.0 * (leftOrRight && aboveOrBelow) + 0.4 * misalignment
                    + 150.0 * corners;
                if (cost < best.cost)
                    best = { r, cost };
            }
        }
        if (!best.rect.isNull())
            return best;
    }
    return best;
}

// A poor caption may fare better if its point moves elsewhere in its
// department (department layout only: there the point need not stand at a
// given town).
bool Placer::movePointForCaption(Table &table, const std::vector<bool> &placed, int index)
{
    Spot &s = table[std::size_t(index - 1)];
    // Evaluated with last-resort positions allowed, so a caption that breaks a rule gets a huge
    // cost and nearly any regular alternative beats it.
    const CaptionChoice current
        = bestCaption(table, placed, Placement::Department, index, s.point, true);
    const int area = s.caption.width() * s.caption.height();
    // Good enough to leave alone: a 20 x 10 caption is reconsidered only from a cost of 160
    // upwards.
    if (current.cost < 0.8 * area)
        return false;

    struct Candidate
    {
        QPoint centre;
        int depth;
    };
    QList<Candidate> candidates;
    int deepest = 0;
    for (const QPoint &pixel : pixelsOf(index)) {
        const int depth = distance[at(pixel.x(), pixel.y())];
        deepest = std::max(deepest, depth);
        // Taking even coordinates only leaves about a quarter of the pixels, and the depth limit
        // keeps the centre off the border pixels.
        if (pixel.x() % 2 == 0 && pixel.y() % 2 == 0 && depth >= 2 * StraightStep)
            candidates.append({ pixel, depth });
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.depth > b.depth; });
    // Only the 60 deepest are tried, as each may need a full caption search.
    candidates = candidates.mid(0, 60);

    // Each straight step lost against the deepest pixel costs 12: with a deepest value of 30, a
    // depth of 24 adds 24. This keeps the point from drifting to the border for a small gain in
    // its caption.
    const auto pointPenalty = [&](int depth) {
        return 12.0 * (deepest - depth) / StraightStep;
    };
    const QPoint centreNow = s.point + QPoint(4, 8);
    // The present point pays its own depth penalty too, so that both sides of the comparison are
    // on the same scale.
    double bestCost = current.cost + pointPenalty(distance[at(centreNow.x(), centreNow.y())]);
    QPoint bestPoint;
    QRect bestCaptionRect;
    for (const Candidate &candidate : candidates) {
        const QPoint topLeft = candidate.centre - QPoint(4, 8);
        const QRect box = pointBox(topLeft);
        if (!pointFits(box))
            continue;
        bool blocked = false;
        for (int other = 1; other <= DepartmentCount && !blocked; ++other) {
            if (other == index)
                continue;
            const Spot &o = table[std::size_t(other - 1)];
            // Off the other points and captions, and no nearer to a caption than
            // that caption's own point.
            blocked = pointBox(o.point).intersects(box)
                || (placed[std::size_t(other)]
                    && (o.caption.intersects(box)
                        || distanceFromPoint(o.shown(), topLeft)
                            < distanceFromPoint(o.shown(), o.point)));
        }
        if (blocked)
            continue;
        // Without the last resort, so a move is never made towards a position that breaks a rule.
        const CaptionChoice choice
            = bestCaption(table, placed, Placement::Department, index, topLeft, false);
        const double cost = choice.cost + pointPenalty(candidate.depth);
        if (!choice.rect.isNull() && cost < bestCost)
            bestCost = cost, bestPoint = topLeft, bestCaptionRect = choice.rect;
    }
    if (bestCaptionRect.isNull())
        return false;
    // Point and caption change together, since the rectangle was chosen for this very point. When
    // nothing better was found, the table has been left as it was.
    s.point = bestPoint;
    s.caption = bestCaptionRect;
    return true;
}

void Placer::placeCaptions(Placement placement)
{
    Table &table = tables[std::size_t(placement)];
    QList<int> computed;
    for (int index = 1; index <= DepartmentCount; ++index)
        if (!fixedRow(index))
            computed.append(index);

    // Fixed captions count from the start; computed ones join as place() gives them a position.
    std::vector<bool> placed(DepartmentCount + 1, false);
    for (int index = 1; index <= DepartmentCount; ++index)
        placed[std::size_t(index)] = fixedRow(index) != nullptr;

    // Searches again from the current state of the table and reports whether the caption changed,
    // which settle uses to detect that everything has come to rest.
    const auto place = [&](int index) {
        Spot &s = table[std::size_t(index - 1)];
        const CaptionChoice choice = bestCaption(table, placed, placement, index, s.point, true);
        if (choice.rect.isNull())
            fail(QStringLiteral("no room for the caption \"%1\" of department %2")
                     .arg(s.text, Catalogue::code(index)));
        const bool moved = s.caption != choice.rect;
        s.caption = choice.rect;
        placed[std::size_t(index)] = true;
        return moved;
    };
    const auto settle = [&] {
        for (int pass = 0; pass < 12; ++pass) {
            bool moved = false;
            // The call stands before the || so that it is made even when moved is already true;
            // the other way round, the rest of the pass would be skipped.
            for (int index : computed)
                moved = place(index) || moved;
            if (!moved)
                break;
        }
    };

    // Big captions choose first; then each in turn looks again, knowing all the others.
    QList<int> order = computed;
    // At this point the rectangles hold only their sizes, which is all the comparison needs.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QRect ra = table[std::size_t(a - 1)].caption, rb = table[std::size_t(b - 1)].caption;
        return ra.width() * ra.height() > rb.width() * rb.height();
    });
    for (int index : order)
        place(index);
    settle();
    if (placement == Placement::Department) {
        for (int round = 0; round < 3; ++round) {
            bool moved = false;
            // As in settle, the call comes first so that each department gets its turn.
            for (int index : computed)
                moved = movePointForCaption(table, placed, index) || moved;
            // Moved points change what the other captions must avoid, so these are settled again
            // before the next round, or the end.
            settle();
            if (!moved)
                break;
        }
    }
}

Tables Placer::run()
{
    for (int p = 0; p < PlacementCount; ++p)
        for (int index = 1; index <= DepartmentCount; ++index) {
            const QString text = captionText(Placement(p), index);
            const QSize extent = CaptionText::extent(text, CaptionText::font());
            // Each caption starts with its size at the origin. The stages below rely on this: text
            // for the check of the fixed rows, size for ordering and searching.
            spot(Placement(p), index) = { text, QRect(QPoint(), extent), QPoint(), extent };
        }
    // The order matters: fixed rows are obstacles to the computed points, and captions are
    // searched around points that already stand.
    placeFixedRows();
    placeInsidePoints();
    placePrefecturePoints();
    for (Placement p : { Placement::Design, Placement::Department, Placement::Prefecture })
        placeCaptions(p);
    return tables;
}

} // namespace

// Zero along an axis where the centre lies within the caption's span. The far edge is left +
// width, not right(), as positions are continuous here: with left 20 and width 30, a centre at x =
// 60 is 10 away.
double distanceFromPoint(const QRect &caption, QPoint point)
{
    const QPointF centre = pointCentre(point);
    const double dx = std::max(
        { 0.0, caption.left() - centre.x(), centre.x() - (caption.left() + caption.width()) });
    const double dy = std::max(
        { 0.0, caption.top() - centre.y(), centre.y() - (caption.top() + caption.height()) });
    return std::hypot(dx, dy);
}

QString captionText(Placement placement, int index)
{
    const Catalogue::Department &department = Catalogue::department(index);
    switch (placement) {
    case Placement::Design:
        return department.code.toString();
    case Placement::Department:
        return department.departmentCaption.toString();
    case Placement::Prefecture:
        // Leaves the switch for the final return, so the function returns a caption on every path.
        break;
    }
    return department.prefectureCaption.toString();
}

int captionRightLimit(Placement placement, int index)
{
    return placement == Placement::Prefecture && index == CaptionOverhangIndex ? OverhangLimit
                                                                               : MapWidth;
}

// The Placer lives only for this expression, so the references it holds need to last no longer
// than the call; the tables are returned by value.
Tables placeAll(const GeoData &geo, const MapDrawing &map)
{
    return Placer(geo, map).run();
}

} // namespace Mapgen
