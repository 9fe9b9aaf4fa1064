// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outlinetable.h"

#include "catalogue.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace Mapgen {

namespace {

// How far, in map pixels, the simplified line may stray from the drawn one:
// a tenth of a millimetre on a map printed across an A4 page.
constexpr double Tolerance = 0.3;
// How much of a department's pixels its filled outline must share with the mask.
constexpr double LeastOverlap = 0.9;

using Vertex = std::pair<double, double>;
using Chain = std::vector<Vertex>;

Vertex vertexOf(QPointF p)
{
    return { p.x(), p.y() };
}

double distanceToSegment(const Vertex &p, const Vertex &a, const Vertex &b)
{
    const double dx = b.first - a.first, dy = b.second - a.second;
    const double length2 = dx * dx + dy * dy;
    double t = length2 == 0 ? 0 : ((p.first - a.first) * dx + (p.second - a.second) * dy) / length2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.first - (a.first + t * dx), p.second - (a.second + t * dy));
}

// Douglas-Peucker, both ends kept.
void simplify(const Chain &chain, std::size_t from, std::size_t to, std::vector<bool> &keep)
{
    if (to <= from + 1)
        return;
    double farthest = -1;
    std::size_t at = from;
    for (std::size_t i = from + 1; i < to; ++i) {
        const double d = distanceToSegment(chain[i], chain[from], chain[to]);
        if (d > farthest)
            farthest = d, at = i;
    }
    if (farthest <= Tolerance)
        return;
    keep[at] = true;
    simplify(chain, from, at, keep);
    simplify(chain, at, to, keep);
}

Chain simplified(const Chain &chain)
{
    std::vector<bool> keep(chain.size(), false);
    keep.front() = keep.back() = true;
    simplify(chain, 0, chain.size() - 1, keep);
    Chain out;
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (keep[i])
            out.push_back(chain[i]);
    return out;
}

struct Drawn
{
    int index;
    bool mainlandPatch; // the Paris four on the mainland
    std::vector<Chain> rings; // open: the last point is not the first again
};

// One drawing's departments, simplified so that what two of them share stays shared.
void simplifyDrawing(std::vector<Drawn> &drawing)
{
    std::map<Vertex, std::set<int>> vertexOwners;
    std::map<std::pair<Vertex, Vertex>, std::set<int>> edgeOwners;
    const auto edge = [](const Vertex &a, const Vertex &b) {
        return a < b ? std::pair(a, b) : std::pair(b, a);
    };
    for (const Drawn &d : drawing)
        for (const Chain &ring : d.rings)
            for (std::size_t i = 0; i < ring.size(); ++i) {
                vertexOwners[ring[i]].insert(d.index);
                edgeOwners[edge(ring[i], ring[(i + 1) % ring.size()])].insert(d.index);
            }

    std::map<Chain, Chain> done; // by the chain in its canonical direction
    for (Drawn &d : drawing) {
        for (Chain &ring : d.rings) {
            const std::size_t n = ring.size();
            std::vector<std::size_t> nodes;
            for (std::size_t i = 0; i < n; ++i) {
                const Vertex &before = ring[(i + n - 1) % n], &here = ring[i],
                             &after = ring[(i + 1) % n];
                if (vertexOwners[here].size() >= 3
                    || edgeOwners[edge(before, here)] != edgeOwners[edge(here, after)])
                    nodes.push_back(i);
            }
            if (nodes.empty()) {
                // A ring no one shares in part (an island, or an enclave whole):
                // its first vertex in order and the one farthest from it, which
                // the department around an enclave chooses alike.
                const std::size_t first
                    = std::size_t(std::min_element(ring.begin(), ring.end()) - ring.begin());
                std::size_t far = first;
                double farthest = -1;
                for (std::size_t i = 0; i < n; ++i) {
                    const double d2 = std::hypot(ring[i].first - ring[first].first,
                                                 ring[i].second - ring[first].second);
                    if (d2 > farthest || (d2 == farthest && ring[i] < ring[far]))
                        farthest = d2, far = i;
                }
                nodes = { std::min(first, far), std::max(first, far) };
            }
            Chain out;
            for (std::size_t k = 0; k < nodes.size(); ++k) {
                const std::size_t from = nodes[k], to = nodes[(k + 1) % nodes.size()];
                Chain chain;
                for (std::size_t i = from;; i = (i + 1) % n) {
                    chain.push_back(ring[i]);
                    if (i == to && chain.size() > 1)
                        break;
                }
                Chain reversed(chain.rbegin(), chain.rend());
                const bool flip = reversed < chain;
                const Chain &key = flip ? reversed : chain;
                auto found = done.find(key);
                if (found == done.end())
                    found = done.emplace(key, simplified(key)).first;
                Chain piece = found->second;
                if (flip)
                    std::reverse(piece.begin(), piece.end());
                out.insert(out.end(), piece.begin(),
                           piece.end() - 1); // the next piece starts there
            }
            ring = out;
        }
    }
}

QPolygon quantised(const Chain &ring)
{
    QPolygon polygon;
    for (const Vertex &v : ring) {
        const QPoint p(int(std::lround(v.first * OutlineUnits)),
                       int(std::lround(v.second * OutlineUnits)));
        if (polygon.isEmpty() || polygon.last() != p)
            polygon.append(p);
    }
    while (polygon.size() > 1 && polygon.last() == polygon.first())
        polygon.removeLast();
    return polygon;
}

bool isParisFour(int index)
{
    return index == 75 || index == 92 || index == 93 || index == 94;
}

bool isCorsica(int index)
{
    return index == Catalogue::Corse2A || index == Catalogue::Corse2B;
}

Drawn drawnOf(const GeoDepartment &department, const Similarity &fit, bool patch)
{
    Drawn d { department.index, patch, {} };
    for (const QPolygonF &polygon : pixelRings(department, fit)) {
        Chain ring;
        for (const QPointF &p : polygon)
            if (ring.empty() || ring.back() != vertexOf(p))
                ring.push_back(vertexOf(p));
        while (ring.size() > 1 && ring.back() == ring.front())
            ring.pop_back();
        if (ring.size() >= 3)
            d.rings.push_back(ring);
    }
    return d;
}

QPainterPath pathOf(const QList<QPolygon> &rings)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const QPolygon &ring : rings) {
        QPolygonF polygon;
        for (const QPoint &p : ring)
            polygon.append(QPointF(p) / OutlineUnits);
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    return path;
}

QByteArray shapeRow(int &firstRing, const QList<QPolygon> &rings)
{
    const QByteArray row = "{ " + QByteArray::number(rings.isEmpty() ? 0 : firstRing) + ", "
        + QByteArray::number(rings.size()) + " }";
    firstRing += int(rings.size());
    return row;
}

} // namespace

Outlines simplifiedOutlines(const GeoData &geo, const Fits &fits)
{
    std::vector<Drawn> mainland, paris, corsica;
    for (const GeoDepartment &department : geo) {
        if (isCorsica(department.index))
            corsica.push_back(drawnOf(department, fits.corsica, false));
        else
            mainland.push_back(drawnOf(department, fits.mainland, isParisFour(department.index)));
        if (isParisFour(department.index))
            paris.push_back(drawnOf(department, fits.paris, false));
    }
    Outlines outlines;
    for (std::vector<Drawn> *drawing : { &mainland, &paris, &corsica }) {
        simplifyDrawing(*drawing);
        for (const Drawn &d : *drawing) {
            QList<QPolygon> &rings = d.mainlandPatch ? outlines[std::size_t(d.index)].mainland
                                                     : outlines[std::size_t(d.index)].board;
            for (const Chain &ring : d.rings) {
                const QPolygon polygon = quantised(ring);
                if (polygon.size() >= 3)
                    rings.append(polygon);
            }
        }
    }
    return outlines;
}

QByteArray outlinesSource(const Outlines &outlines)
{
    QByteArray points, rings, departments;
    int pointCount = 0;
    const auto addRings = [&](const QList<QPolygon> &list) {
        for (const QPolygon &ring : list) {
            rings += "    { " + QByteArray::number(pointCount) + ", "
                + QByteArray::number(ring.size()) + " },\n";
            QByteArray line = "   ";
            for (const QPoint &p : ring) {
                const QByteArray item
                    = " {" + QByteArray::number(p.x()) + "," + QByteArray::number(p.y()) + "},";
                if (line.size() + item.size() > 100)
                    points += line + "\n", line = "   ";
                line += item;
            }
            points += line + "\n";
            pointCount += int(ring.size());
        }
    };
    int firstRing = 0;
    for (int index = 1; index <= DepartmentCount; ++index) {
        const DepartmentOutline &o = outlines[std::size_t(index)];
        points += "    // " + Catalogue::code(index).toUtf8() + "\n";
        addRings(o.board);
        addRings(o.mainland);
        const QByteArray board = shapeRow(firstRing, o.board);
        const QByteArray patch = shapeRow(firstRing, o.mainland);
        departments += "    { " + QByteArray::number(index) + ", " + board + ", " + patch + " },\n";
    }

    QByteArray frames, framePoints;
    int framePointCount = 0;
    for (const QPolygonF &line : insetFrameLines()) {
        frames += "    { " + QByteArray::number(framePointCount) + ", "
            + QByteArray::number(line.size()) + " },\n";
        framePoints += "   ";
        for (const QPointF &p : line)
            framePoints += " { " + QByteArray::number(std::lround(p.x() * OutlineUnits)) + ", "
                + QByteArray::number(std::lround(p.y() * OutlineUnits)) + " },";
        framePoints += "\n";
        framePointCount += int(line.size());
    }

    QByteArray out;
    out += "// SPDX-FileCopyrightText: 2026 L'équipe Tervalis\n"
           "// SPDX-License-Identifier: GPL-3.0-or-later AND etalab-2.0\n"
           "\n"
           "// Generated by tools/mapgen (scripts/mapgen.sh) from IGN Admin Express boundaries, "
           "Licence\n"
           "// Ouverte. Do not edit: change the generator and run it again.\n"
           "#include \"outlines.h\"\n"
           "\n"
           "namespace Outlines {\n"
           "\n"
           "namespace {\n"
           "\n"
           "// clang-format off\n"
           "// Every ring's points in turn, as {x,y} in tenths of a map pixel.\n"
           "const Point pointRows[] = {\n"
        + points
        + "};\n"
          "\n"
          "// One row per ring, as { first point, point count }.\n"
          "const Ring ringRows[] = {\n"
        + rings
        + "};\n"
          "\n"
          "const Point framePointRows[] = {\n"
        + framePoints
        + "};\n"
          "\n"
          "const Ring frameRows[] = {\n"
        + frames
        + "};\n"
          "// clang-format on\n"
          "\n"
          "} // namespace\n"
          "\n"
          "const std::span<const Point> points = pointRows;\n"
          "const std::span<const Ring> rings = ringRows;\n"
          "const std::span<const Point> framePoints = framePointRows;\n"
          "const std::span<const Ring> frameLines = frameRows;\n"
          "\n"
          "// One row per department, as { index, { first ring, ring count } where its points "
          "stand,\n"
          "// { first ring, ring count } of its patch on the mainland }.\n"
          "// clang-format off\n"
          "const std::array<Department, Catalogue::DepartmentCount> departments = { {\n"
        + departments
        + "} };\n"
          "// clang-format on\n"
          "\n"
          "} // namespace Outlines\n";
    return out;
}

CheckResult checkOutlines(const Outlines &outlines, const MapDrawing &map, const Tables &tables)
{
    CheckResult result;
    static const char *names[] = { "design placement", "department layout", "prefecture layout" };
    double least = 1;
    int leastIndex = 0;
    qsizetype pointTotal = 0;
    for (int index = 1; index <= DepartmentCount; ++index) {
        const DepartmentOutline &o = outlines[std::size_t(index)];
        for (const QPolygon &ring : o.board + o.mainland)
            pointTotal += ring.size();
        const QPainterPath board = pathOf(o.board);
        for (int p = 0; p < PlacementCount; ++p) {
            const QPointF centre
                = pointCentre(tables[std::size_t(p)][std::size_t(index - 1)].point);
            if (!board.contains(centre))
                result.breaches << QStringLiteral("%1, department %2: the point is outside the "
                                                  "simplified outline")
                                       .arg(QLatin1String(names[p]), Catalogue::code(index));
        }

        // Filled as the picture's departments are filled: pixel centres, no antialiasing.
        QImage filled(MapWidth, MapHeight, QImage::Format_Grayscale8);
        filled.fill(0);
        {
            QPainter painter(&filled);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawPath(board);
            painter.drawPath(pathOf(o.mainland));
        }
        int both = 0, either = 0;
        for (int y = 0; y < MapHeight; ++y) {
            const uchar *in = filled.constScanLine(y);
            const uchar *mask = map.mask.constScanLine(y);
            for (int x = 0; x < MapWidth; ++x) {
                const bool a = in[x] != 0, b = mask[x] == index;
                both += a && b;
                either += a || b;
            }
        }
        const double overlap = either == 0 ? 0 : double(both) / either;
        if (overlap < LeastOverlap)
            result.breaches << QStringLiteral("department %1: its simplified outline shares only "
                                              "%2 % of its pixels with the mask")
                                   .arg(Catalogue::code(index))
                                   .arg(overlap * 100, 0, 'f', 1);
        if (overlap < least)
            least = overlap, leastIndex = index;
    }
    result.notes << QStringLiteral("outlines: %1 points; filled, each shares at least %2 % of its "
                                   "pixels with the mask (%3)")
                        .arg(pointTotal)
                        .arg(least * 100, 0, 'f', 1)
                        .arg(Catalogue::code(leastIndex));
    return result;
}

} // namespace Mapgen
