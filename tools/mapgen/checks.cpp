// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks.h"

#include "captiongaps.h"
#include "captiontext.h"
#include "catalogue.h"
#include "colourvision.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <limits>
#include <utility>
#include <vector>

namespace Mapgen {

namespace {

const char *placementName(int p)
{
    static const char *names[] = { "design placement", "department layout", "prefecture layout" };
    return names[p];
}

QString pairName(int a, int b)
{
    return Catalogue::code(a) + u'/' + Catalogue::code(b);
}

// Captions must be read apart, in the boxes the table gives them and in the
// ones the board shows, which take the extent of the text where a fixed row
// says otherwise. A pair of fixed rows is kept as given, and named.
void checkCaptionGaps(const Table &table, int p, CheckResult &result)
{
    int sideBySide = std::numeric_limits<int>::max(), stacked = sideBySide;
    QStringList fixedPairs, corners;
    for (int a = 1; a <= DepartmentCount; ++a)
        for (int b = a + 1; b <= DepartmentCount; ++b) {
            const QRect boxA = table[std::size_t(a - 1)].footprint();
            const QRect boxB = table[std::size_t(b - 1)].footprint();
            const CaptionGap gap = captionGap(boxA, boxB);
            if (cornerToCorner(boxA, boxB))
                corners << pairName(a, b);
            if (!tooClose(boxA, boxB)) {
                if (gap.sideBySide)
                    sideBySide = std::min(sideBySide, gap.blank);
                else if (gap.stacked)
                    stacked = std::min(stacked, gap.blank);
                continue;
            }
            const QString what = gap.sideBySide
                ? QStringLiteral("%1 blank columns between them side by side, %2 needed")
                      .arg(gap.blank)
                      .arg(SideGap)
                : QStringLiteral("%1 blank rows between them one above the other, %2 needed")
                      .arg(gap.blank)
                      .arg(StackGap);
            if (fixedRow(a) && fixedRow(b)) {
                fixedPairs
                    << QStringLiteral("%1 (%2: both rows are fixed)").arg(pairName(a, b), what);
                continue;
            }
            // The placer leaves a pair this close only where each spot beside
            // the point breaks a harder rule.
            result.breaches << QStringLiteral("%1: captions %2 run into each other: %3; no place "
                                              "beside their points keeps them apart without "
                                              "covering a point or the map's furniture, leaving "
                                              "the picture or standing nearer to another point")
                                   .arg(QLatin1String(placementName(p)), pairName(a, b), what);
        }
    result.notes << QStringLiteral("%1: captions side by side at least %2 px apart, one above the "
                                   "other at least %3 px%4")
                        .arg(QLatin1String(placementName(p)))
                        .arg(sideBySide)
                        .arg(stacked)
                        .arg(fixedPairs.isEmpty()
                                 ? QString()
                                 : QStringLiteral("; closer, as given: ") + fixedPairs.join(u", "));
    result.notes << QStringLiteral("%1: %2 pairs of captions close corner to corner%3")
                        .arg(QLatin1String(placementName(p)))
                        .arg(corners.size())
                        .arg(corners.isEmpty() ? QString()
                                               : QStringLiteral(" (") + corners.join(u", ") + u')');
}

// The ink of a caption as the board's caption draws it on a screen of some
// density: its lines LineHeight apart, each vertically centred on its line,
// flush left or centred in the box. Kept as the ink's first and last pixel
// on each row and in each column, in that screen's pixels.
class CaptionInk
{
public:
    CaptionInk(const Spot &s, int index, int density)
    {
        constexpr int margin = 4; // room for ink that would run past the box
        const QRect box = s.shown();
        QImage image((box.size() + QSize(2 * margin, 2 * margin)) * density,
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(density);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            const QFont font = CaptionText::font();
            const QFontMetrics metrics(font);
            painter.setFont(font);
            painter.setPen(Qt::black);
            const int baseline
                = (CaptionText::LineHeight - metrics.height()) / 2 + metrics.ascent();
            const QStringList lines = CaptionText::lines(s.text);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const int x = captionFlushLeft(index)
                    ? 0
                    : (box.width() - metrics.horizontalAdvance(lines[i])) / 2;
                painter.drawText(margin + x, margin + int(i) * CaptionText::LineHeight + baseline,
                                 lines[i]);
            }
        }
        origin = (box.topLeft() - QPoint(margin, margin)) * density;
        rows.assign(std::size_t(image.height()), None);
        columns.assign(std::size_t(image.width()), None);
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]) > 0) {
                    widen(rows[std::size_t(y)], x);
                    widen(columns[std::size_t(x)], y);
                }
        }
    }

    // The fewest blank pixels between this ink and the other's, along each
    // row both have ink on (across) or each column (down); max() where they
    // face each other nowhere.
    int blankAcross(const CaptionInk &other) const
    {
        return blank(rows, origin.y(), origin.x(), other.rows, other.origin.y(), other.origin.x());
    }
    int blankDown(const CaptionInk &other) const
    {
        return blank(columns, origin.x(), origin.y(), other.columns, other.origin.x(),
                     other.origin.y());
    }

private:
    using Span = std::pair<int, int>; // first and last inked pixel
    static constexpr Span None { std::numeric_limits<int>::max(), -1 };

    static void widen(Span &span, int at)
    {
        span.first = std::min(span.first, at);
        span.second = std::max(span.second, at);
    }

    static int blank(const std::vector<Span> &mine, int myStart, int myOffset,
                     const std::vector<Span> &theirs, int theirStart, int theirOffset)
    {
        int least = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < mine.size(); ++i) {
            const int at = myStart + int(i) - theirStart;
            if (at < 0 || at >= int(theirs.size()) || mine[i].second < 0
                || theirs[std::size_t(at)].second < 0)
                continue;
            const Span a { mine[i].first + myOffset, mine[i].second + myOffset };
            const Span b { theirs[std::size_t(at)].first + theirOffset,
                           theirs[std::size_t(at)].second + theirOffset };
            least = std::min(least, std::max(b.first - a.second, a.first - b.second) - 1);
        }
        return least;
    }

    QPoint origin;
    std::vector<Span> rows, columns;
};

} // namespace

CheckResult checkCaptionInk(const Tables &tables, int density)
{
    CheckResult result;
    for (int p = 0; p < PlacementCount; ++p) {
        const Table &table = tables[std::size_t(p)];
        std::vector<CaptionInk> ink;
        for (int index = 1; index <= DepartmentCount; ++index)
            ink.emplace_back(table[std::size_t(index - 1)], index, density);
        int sideBySide = std::numeric_limits<int>::max(), stacked = sideBySide;
        for (int a = 1; a <= DepartmentCount; ++a)
            for (int b = a + 1; b <= DepartmentCount; ++b) {
                const CaptionInk &inkA = ink[std::size_t(a - 1)], &inkB = ink[std::size_t(b - 1)];
                // Whether they stand side by side is the boxes' affair, as on the map.
                const bool side = captionGap(table[std::size_t(a - 1)].shown(),
                                             table[std::size_t(b - 1)].shown())
                                      .sideBySide;
                const int blank = side ? inkA.blankAcross(inkB) : inkA.blankDown(inkB);
                const int needed = (side ? SideGap : StackGap) * density;
                if (blank >= needed) {
                    int &least = side ? sideBySide : stacked;
                    least = std::min(least, blank);
                } else if (!fixedRow(a) || !fixedRow(b)) {
                    result.breaches << QStringLiteral("%1 at %2x: the captions %3 are drawn %4 "
                                                      "pixels apart %5, %6 needed")
                                           .arg(QLatin1String(placementName(p)))
                                           .arg(density)
                                           .arg(pairName(a, b))
                                           .arg(blank)
                                           .arg(side ? QStringLiteral("side by side")
                                                     : QStringLiteral("one above the other"))
                                           .arg(needed);
                }
            }
        result.notes << QStringLiteral("%1 at %2x: captions drawn side by side at least %3 "
                                       "pixels apart, one above the other at least %4")
                            .arg(QLatin1String(placementName(p)))
                            .arg(density)
                            .arg(sideBySide)
                            .arg(stacked);
    }
    return result;
}

CheckResult checkTables(const Tables &tables, const MapDrawing &map)
{
    CheckResult result;
    const QRect picture(0, 0, MapWidth, MapHeight);

    for (int p = 0; p < PlacementCount; ++p) {
        const Table &table = tables[std::size_t(p)];
        const auto where = [&](int index) {
            return QStringLiteral("%1, department %2")
                .arg(QLatin1String(placementName(p)), Catalogue::code(index));
        };
        int captionOverlaps = 0, foreignCaptionPixels = 0;
        QStringList overlapping;
        for (int index = 1; index <= DepartmentCount; ++index) {
            const Spot &s = table[std::size_t(index - 1)];
            const QRect box = pointBox(s.point);

            if (s.text != captionText(Placement(p), index))
                result.breaches << where(index)
                        + QStringLiteral(": caption text differs from the catalogue");
            if (const FixedRow *fixed = fixedRow(index)) {
                const FixedPlacement &f = fixed->placements[std::size_t(p)];
                if (s.caption != f.caption || s.point != f.point || s.text != f.text)
                    result.breaches << where(index) + QStringLiteral(": fixed row changed");
            } else if (s.caption.size() != CaptionText::extent(s.text, CaptionText::font())) {
                result.breaches << where(index)
                        + QStringLiteral(": caption size is not the text's extent");
            }

            // The disc's centre pixel must show the department itself.
            const QPoint centre = s.point + QPoint(4, 8);
            if (map.ownerAt(centre.x(), centre.y()) != index
                || !map.outlines[std::size_t(index)].contains(QPointF(centre) + QPointF(0.5, 0.5)))
                result.breaches << where(index)
                        + QStringLiteral(": point centre %1,%2 is not inside the department")
                              .arg(centre.x())
                              .arg(centre.y());

            // Computed points also stay off the outlines.
            if (!fixedRow(index)) {
                for (const QPoint step :
                     { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) })
                    if (map.ownerAt(centre.x() + step.x(), centre.y() + step.y()) != index) {
                        result.breaches
                            << where(index) + QStringLiteral(": point centre on the outline");
                        break;
                    }
            }

            if (!picture.contains(box))
                result.breaches << where(index) + QStringLiteral(": point box leaves the picture");
            const int rightLimit = captionRightLimit(Placement(p), index);
            const bool mayOverhang
                = (p == int(Placement::Department) && index == Catalogue::Corse2B)
                || rightLimit > MapWidth;
            const QRect allowed = mayOverhang ? QRect(0, 0, 10000, MapHeight) : picture;
            if (!allowed.contains(s.caption))
                result.breaches << where(index) + QStringLiteral(": caption leaves the picture");

            for (int other = 1; other <= DepartmentCount; ++other) {
                if (other == index)
                    continue;
                const Spot &o = table[std::size_t(other - 1)];
                if (s.caption.intersects(pointBox(o.point)))
                    result.breaches << where(index)
                            + QStringLiteral(": caption covers the point of %1")
                                  .arg(Catalogue::code(other));
                if (other > index && box.intersects(pointBox(o.point)))
                    result.breaches << where(index)
                            + QStringLiteral(": point overlaps the point of %1")
                                  .arg(Catalogue::code(other));
                if (other > index && s.caption.intersects(o.caption)) {
                    ++captionOverlaps;
                    overlapping << Catalogue::code(index) + u'/' + Catalogue::code(other);
                }
                if (distanceFromPoint(s.shown(), o.point) < distanceFromPoint(s.shown(), s.point)) {
                    const QString breach = where(index)
                        + QStringLiteral(": caption nearer to the point of %1 than to its own")
                              .arg(Catalogue::code(other));
                    if (fixedRow(index) && fixedRow(other))
                        result.notes << breach + QStringLiteral(", as the fixed rows give them");
                    else
                        result.breaches << breach;
                }
            }
            if (s.caption.intersects(pointDisc(s.point)) && !fixedRow(index))
                result.breaches << where(index) + QStringLiteral(": caption covers its own point");

            for (int y = s.caption.top(); y <= s.caption.bottom(); ++y)
                for (int x = s.caption.left(); x <= s.caption.right(); ++x) {
                    const int owner = map.ownerAt(x, y);
                    if (owner != Sea && owner != index)
                        ++foreignCaptionPixels;
                }
        }
        checkCaptionGaps(table, p, result);
        result.notes << QStringLiteral("%1: %2 pairs of overlapping captions%3, %4 caption pixels "
                                       "over other departments")
                            .arg(QLatin1String(placementName(p)))
                            .arg(captionOverlaps)
                            .arg(overlapping.isEmpty() ? QString()
                                                       : QStringLiteral(" (")
                                         + overlapping.join(QStringLiteral(", ")) + u')')
                            .arg(foreignCaptionPixels);
    }
    return result;
}

CheckResult checkDensePoints(const Tables &tables, const DensePicture &dense)
{
    CheckResult result;
    const int d = dense.density;
    for (int p = 0; p < PlacementCount; ++p) {
        for (int index = 1; index <= DepartmentCount; ++index) {
            const Spot &s = tables[std::size_t(p)][std::size_t(index - 1)];
            // The pixel under the disc's centre: the middle one of the map
            // pixel's block, or the one right and below the middle where the
            // block has an even size.
            const QPoint centre = s.point + QPoint(4, 8);
            const QPoint pixel = centre * d + QPoint(d / 2, d / 2);
            const auto where = QStringLiteral("%1 at %2x, department %3")
                                   .arg(QLatin1String(placementName(p)))
                                   .arg(d)
                                   .arg(Catalogue::code(index));
            if (dense.ownerAt(pixel.x(), pixel.y()) != index) {
                result.breaches << where
                        + QStringLiteral(": point centre %1,%2 is not inside the department")
                              .arg(centre.x())
                              .arg(centre.y());
                continue;
            }
            // One map pixel away on each side, as on the map itself. Only a
            // note here: the finer coast may come a fraction of a map pixel
            // nearer, and the disc covers its centre in any case.
            if (fixedRow(index))
                continue;
            bool onOutline = false;
            for (const QPoint step : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                const QPoint near = pixel + d * step;
                onOutline = onOutline || dense.ownerAt(near.x(), near.y()) != index;
            }
            if (onOutline)
                result.notes << where + QStringLiteral(": point centre next to the outline");
        }
    }
    return result;
}

namespace {

// CIELAB distances below which two colours side by side read as one on a
// busy map, in the view they are seen in.
constexpr double NeighbourDifference = 20; // two regions that touch
constexpr double RegionDifference = 12; // any two regions, in normal vision
constexpr double LineDifference = 20; // a border line against the fill it crosses
constexpr double CaptionContrast = 4.5; // black text on a fill (WCAG AA)

} // namespace

CheckResult checkPalette(const MapDrawing &map, const GeoData &geo)
{
    using namespace ColourVision;
    CheckResult result;
    QHash<QString, QString> names;
    QHash<QString, QRgb> fills;
    for (const GeoDepartment &department : geo) {
        names.insert(department.regionCode, department.regionName);
        fills.insert(department.regionCode, map.regionFill[std::size_t(department.index)]);
    }
    const auto pair = [&](const QString &a, const QString &b) {
        return names.value(a) + QStringLiteral(" / ") + names.value(b);
    };
    QStringList codes = fills.keys();
    codes.sort();

    QStringList neighbourFigures;
    for (View view : Views) {
        double least = 1e9;
        QString where;
        for (auto it = map.regionNeighbours.begin(); it != map.regionNeighbours.end(); ++it)
            for (const QString &other : it.value()) {
                if (other < it.key())
                    continue;
                const double d = difference(fills.value(it.key()), fills.value(other), view);
                if (d < NeighbourDifference)
                    result.breaches
                        << QStringLiteral("%1: the neighbouring regions %2 are %3 "
                                          "apart, %4 needed")
                               .arg(QLatin1String(viewName(view)), pair(it.key(), other))
                               .arg(d, 0, 'f', 1)
                               .arg(NeighbourDifference);
                if (d < least)
                    least = d, where = pair(it.key(), other);
            }
        neighbourFigures << QStringLiteral("%1 %2 (%3)")
                                .arg(QLatin1String(viewName(view)))
                                .arg(least, 0, 'f', 1)
                                .arg(where);
    }
    result.notes << QStringLiteral("palette: neighbouring regions at least this far apart "
                                   "(CIELAB): ")
            + neighbourFigures.join(u", ");

    double leastApart = 1e9, leastContrast = 1e9, leastDepartmentLine = 1e9, leastRegionLine = 1e9;
    QString apartWhere, contrastWhere, departmentLineWhere, regionLineWhere;
    for (const QString &code : codes) {
        const QRgb fill = fills.value(code);
        for (const QString &other : codes)
            if (other > code) {
                const double d = difference(fill, fills.value(other), View::Normal);
                if (d < RegionDifference)
                    result.breaches << QStringLiteral("the regions %1 are only %2 apart in normal "
                                                      "vision, %3 needed")
                                           .arg(pair(code, other))
                                           .arg(d, 0, 'f', 1)
                                           .arg(RegionDifference);
                if (d < leastApart)
                    leastApart = d, apartWhere = pair(code, other);
            }
        const double c = contrast(qRgb(0, 0, 0), fill);
        if (c < CaptionContrast)
            result.breaches << QStringLiteral("%1: black captions at %2:1 on its fill, %3:1 needed")
                                   .arg(names.value(code))
                                   .arg(c, 0, 'f', 2)
                                   .arg(CaptionContrast);
        if (c < leastContrast)
            leastContrast = c, contrastWhere = names.value(code);
        for (View view : Views) {
            const double inner = difference(departmentBorder(fill), fill, view);
            const double outer = difference(RegionBorder, fill, view);
            if (inner < LineDifference || outer < LineDifference)
                result.breaches << QStringLiteral("%1, %2: a border line is only %3 from the "
                                                  "fill, %4 needed")
                                       .arg(QLatin1String(viewName(view)), names.value(code))
                                       .arg(std::min(inner, outer), 0, 'f', 1)
                                       .arg(LineDifference);
            if (inner < leastDepartmentLine)
                leastDepartmentLine = inner, departmentLineWhere = names.value(code);
            if (outer < leastRegionLine)
                leastRegionLine = outer, regionLineWhere = names.value(code);
        }
    }
    result.notes << QStringLiteral("palette: any two regions at least %1 apart in normal vision "
                                   "(%2); black captions at least %3:1 (%4); lines between "
                                   "departments at least %5 from their fill (%6), between regions "
                                   "and along the coast at least %7 (%8), in every view")
                        .arg(leastApart, 0, 'f', 1)
                        .arg(apartWhere)
                        .arg(leastContrast, 0, 'f', 2)
                        .arg(contrastWhere)
                        .arg(leastDepartmentLine, 0, 'f', 1)
                        .arg(departmentLineWhere)
                        .arg(leastRegionLine, 0, 'f', 1)
                        .arg(regionLineWhere);
    return result;
}

} // namespace Mapgen
