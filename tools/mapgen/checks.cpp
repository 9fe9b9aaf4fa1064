// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks.h"

#include "captiontext.h"
#include "catalogue.h"

namespace Mapgen {

namespace {

const char *placementName(int p)
{
    static const char *names[] = { "design placement", "department layout", "prefecture layout" };
    return names[p];
}

} // namespace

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

} // namespace Mapgen
