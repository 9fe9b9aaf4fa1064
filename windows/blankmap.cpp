// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "blankmap.h"

#include "data/catalogue.h"
#include "data/outlines.h"
#include "data/placements.h"
#include "data/regions.h"
#include "platform/printing.h"
#include "text/faces.h"
#include "widgets/printjob.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>

namespace {

constexpr int Departments = Catalogue::DepartmentCount;

// Lengths on the page, in millimetres.
constexpr qreal Margin = 12;
constexpr qreal TitlePoints = 16;
constexpr qreal TextPoints = 11;
constexpr qreal KeyPoints = 9;
constexpr qreal BorderWidth = 0.2;
constexpr qreal FrameWidth = 0.35;
// What keeps a number off every line: its halo and a little air.
constexpr qreal Clearance = 0.4;
constexpr qreal Halo = 0.5;
// A number that stands outside its department: its frame around the digits,
// the dot its line starts from.
constexpr qreal CalloutPadding = 0.8;
constexpr qreal CalloutLine = 0.25;
constexpr qreal AnchorDot = 0.5;
// The grids numbers are placed on, in cells per millimetre.
constexpr qreal InsideGrid = 4;
constexpr qreal OutsideGrid = 2;
// Beyond this much air around a number, the one nearest the point is as good.
constexpr qreal EnoughAir = 2;
// A region's page shows a little of its surroundings.
constexpr qreal RegionSurround = 0.04;
// Up to this many, the key is one column; beyond, two.
constexpr int OneColumnKey = 40;
// The numbers' face is measured at this size, then scaled.
constexpr int MeasurePixels = 100;

// The departments not asked stay on the map, greyed, so that the pupil sees
// where the asked ones lie.
const QColor asked(Qt::white);
const QColor notAsked(222, 222, 222);
const QColor border(60, 60, 60);

QString tr(const char *text)
{
    return QCoreApplication::translate("BlankMap", text);
}

QFont printFont(Faces::Design design, qreal points, bool bold)
{
    QFont font = Faces::font(design, 11, bold);
    font.setPointSizeF(points);
    return font;
}

QFont numberFont()
{
    return Faces::font(Faces::Design::Verdana, MeasurePixels, true);
}

// The ink of a number at MeasurePixels, its baseline at y 0.
QRectF numberInk(const QString &number)
{
    QPainterPath path;
    path.addText(QPointF(), numberFont(), number);
    return path.boundingRect();
}

std::vector<int> sortedSet(const std::vector<int> &departments)
{
    std::vector<int> set = departments;
    std::erase_if(set, [](int index) { return index < 1 || index > Departments; });
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    return set;
}

// The region the set is, or 0.
int regionOf(const std::vector<int> &departments)
{
    const std::vector<int> set = sortedSet(departments);
    for (int region = 1; region <= Regions::count(); ++region) {
        const std::span<const int> members = Regions::members(region);
        if (std::equal(set.begin(), set.end(), members.begin(), members.end()))
            return region;
    }
    return 0;
}

bool inCorsica(int index)
{
    return index == Catalogue::Corse2A || index == Catalogue::Corse2B;
}

// A department as a region's page draws it: where it lies on the mainland,
// so Paris and its ring by their small patch, not in their inset.
QPainterPath regionShape(int index)
{
    const QList<QList<QPointF>> patch = Outlines::mainlandPatchRings(index);
    return BlankMap::ringsPath(patch.isEmpty() ? Outlines::boardRings(index) : patch);
}

// A grid of cells, each free or taken, that answers in constant time whether
// a rectangle of cells holds only free ones.
class FreeCells
{
public:
    // `image` is white where free.
    explicit FreeCells(const QImage &image)
        : m_width(image.width())
        , m_height(image.height())
        , m_taken(std::size_t(m_width + 1) * std::size_t(m_height + 1), 0)
    {
        for (int y = 0; y < m_height; ++y) {
            const uchar *line = image.constScanLine(y);
            for (int x = 0; x < m_width; ++x)
                at(x + 1, y + 1)
                    = (line[x] == 255 ? 0 : 1) + at(x, y + 1) + at(x + 1, y) - at(x, y);
        }
    }

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Cells x .. x + w - 1, y .. y + h - 1; outside the grid is taken.
    bool free(int x, int y, int w, int h) const
    {
        if (x < 0 || y < 0 || x + w > m_width || y + h > m_height)
            return false;
        return value(x + w, y + h) - value(x, y + h) - value(x + w, y) + value(x, y) == 0;
    }

private:
    int &at(int x, int y)
    {
        return m_taken[std::size_t(y) * std::size_t(m_width + 1) + std::size_t(x)];
    }
    int value(int x, int y) const
    {
        return m_taken[std::size_t(y) * std::size_t(m_width + 1) + std::size_t(x)];
    }

    int m_width;
    int m_height;
    std::vector<int> m_taken;
};

// An image of `rect` (millimetres) at `grid` cells per millimetre, all taken,
// and a painter on it that draws in millimetres.
struct Raster
{
    Raster(const QRectF &rect, qreal grid)
        : origin(rect.topLeft())
        , cellsPerMm(grid)
        , image(std::max(1, int(std::ceil(rect.width() * grid))),
                std::max(1, int(std::ceil(rect.height() * grid))), QImage::Format_Grayscale8)
    {
        image.fill(0);
    }

    QPointF cellCorner(int x, int y) const { return origin + QPointF(x, y) / cellsPerMm; }

    QPointF origin;
    qreal cellsPerMm;
    QImage image;
};

void paintOn(Raster &raster, const std::function<void(QPainter &)> &draw)
{
    QPainter painter(&raster.image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(raster.cellsPerMm, raster.cellsPerMm);
    painter.translate(-raster.origin);
    draw(painter);
}

// The places where a box of `size` fits in the free cells, best first: the
// most air around it, up to EnoughAir (when asked), then the nearest to
// `target`. Each its top left. The grid is coarse; the caller checks each
// place on the outlines themselves.
std::vector<QPointF> fits(const Raster &raster, const FreeCells &cells, QSizeF size, QPointF target,
                          bool mostAir)
{
    const int w = std::max(1, int(std::ceil(size.width() * raster.cellsPerMm)));
    const int h = std::max(1, int(std::ceil(size.height() * raster.cellsPerMm)));
    const int most = mostAir ? int(EnoughAir * raster.cellsPerMm) : 0;
    struct Place
    {
        int air;
        qreal distance;
        QPointF topLeft;
    };
    std::vector<Place> places;
    const QPointF centring
        = (QPointF(w, h) / raster.cellsPerMm - QPointF(size.width(), size.height())) / 2;
    for (int y = 0; y + h <= cells.height(); ++y)
        for (int x = 0; x + w <= cells.width(); ++x) {
            if (!cells.free(x, y, w, h))
                continue;
            int air = 0;
            while (air < most
                   && cells.free(x - air - 1, y - air - 1, w + 2 * air + 2, h + 2 * air + 2))
                ++air;
            const QPointF topLeft = raster.cellCorner(x, y) + centring;
            const QPointF centre = topLeft + QPointF(size.width(), size.height()) / 2;
            places.push_back({ air, QLineF(centre, target).length(), topLeft });
        }
    std::sort(places.begin(), places.end(), [](const Place &a, const Place &b) {
        return std::tie(b.air, a.distance) < std::tie(a.air, b.distance);
    });
    std::vector<QPointF> result;
    result.reserve(places.size());
    for (const Place &place : places)
        result.push_back(place.topLeft);
    return result;
}

QRectF inflated(const QRectF &box, qreal by)
{
    return box.adjusted(-by, -by, by, by);
}

// A point well inside the shape, the nearest to `target`: where a number's
// line starts when the number stands outside.
QPointF anchorIn(const QPainterPath &shape, QPointF target)
{
    Raster raster(shape.boundingRect(), InsideGrid * 2);
    paintOn(raster, [&shape](QPainter &p) { p.fillPath(shape, Qt::white); });
    const FreeCells cells(raster.image);
    const QSizeF cell(1 / raster.cellsPerMm, 1 / raster.cellsPerMm);
    for (const QPointF &place : fits(raster, cells, cell, target, true)) {
        const QPointF centre = place + QPointF(cell.width(), cell.height()) / 2;
        if (shape.contains(centre))
            return centre;
    }
    return shape.boundingRect().center();
}

void placeInside(BlankMap::Number &number, const QPainterPath &shape, QPointF preferred)
{
    Raster raster(shape.boundingRect(), InsideGrid);
    paintOn(raster, [&shape](QPainter &p) { p.fillPath(shape, Qt::white); });
    const FreeCells cells(raster.image);
    const QSizeF room = inflated(number.box, Clearance).size();
    for (const QPointF &place : fits(raster, cells, room, preferred, true)) {
        const QRectF box(place + QPointF(Clearance, Clearance), number.box.size());
        if (shape.contains(inflated(box, Clearance))) {
            number.box = box;
            return;
        }
    }
    number.leader = true;
    number.anchor = anchorIn(shape, preferred);
}

QRectF calloutFrame(const QRectF &box)
{
    return inflated(box, CalloutPadding);
}

// Outside every department if it can, else outside the asked ones, in the
// nearest room to its department; never on another number, nor its line
// across one.
void placeOutside(BlankMap::Number &number, const BlankMap::MapLayout &page,
                  const std::vector<bool> &isAsked)
{
    std::vector<QRectF> others;
    for (const BlankMap::Number &other : page.numbers)
        if (other.number != number.number && other.box.isValid())
            others.push_back(
                inflated(other.leader ? calloutFrame(other.box) : other.box, Clearance));
    for (bool overOthers : { false, true }) {
        std::vector<QPainterPath> obstacles;
        for (int index : page.drawn)
            if (!overOthers || isAsked[std::size_t(index)])
                obstacles.push_back(page.shape(index));
        if (page.insetFrames)
            for (const QList<QPointF> &line : Outlines::insetFrames()) {
                QPainterPath path;
                path.addPolygon(page.transform.map(QPolygonF(line)));
                obstacles.push_back(
                    QPainterPathStroker(QPen(Qt::black, FrameWidth)).createStroke(path));
            }
        Raster raster(page.shown, OutsideGrid);
        paintOn(raster, [&](QPainter &p) {
            p.fillRect(page.shown, Qt::white);
            for (const QPainterPath &obstacle : obstacles)
                p.fillPath(obstacle, Qt::black);
            for (const QRectF &other : others)
                p.fillRect(other, Qt::black);
        });
        const FreeCells cells(raster.image);
        const QRectF frame = calloutFrame(number.box);
        const QSizeF room = inflated(frame, Clearance).size();
        for (const QPointF &place : fits(raster, cells, room, number.anchor, false)) {
            const QRectF box(place
                                 + QPointF(Clearance + CalloutPadding, Clearance + CalloutPadding),
                             number.box.size());
            const QRectF clear = inflated(calloutFrame(box), Clearance);
            QPainterPath line;
            line.moveTo(number.anchor);
            line.lineTo(clear.center());
            const auto hit = [&](const QRectF &other) {
                return other.intersects(clear) || line.intersects(other);
            };
            if (std::any_of(others.begin(), others.end(), hit)
                || std::any_of(obstacles.begin(), obstacles.end(),
                               [&clear](const QPainterPath &o) { return o.intersects(clear); }))
                continue;
            number.box = box;
            return;
        }
    }
    number.box.moveCenter(number.anchor); // no room at all: at least on its department
}

// Where a line from `from` meets the edge of `rect`, from outside.
QPointF edgeToward(const QRectF &rect, QPointF from)
{
    const QPointF centre = rect.center();
    const QPointF d = from - centre;
    if (d.isNull())
        return centre;
    const qreal sx
        = d.x() != 0 ? (rect.width() / 2) / std::abs(d.x()) : std::numeric_limits<qreal>::max();
    const qreal sy
        = d.y() != 0 ? (rect.height() / 2) / std::abs(d.y()) : std::numeric_limits<qreal>::max();
    return centre + d * std::min(sx, sy);
}

class Pages
{
public:
    Pages(QPainter &painter, QPrinter &printer)
        : m_painter(painter)
        , m_mm(printer.resolution() / 25.4)
        , m_area(printer.pageLayout().paintRectPixels(printer.resolution()).size())
    {
    }

    void mapPage(const std::vector<int> &departments, const QString &heading);
    void keyPage(const std::vector<int> &numbered, const QString &heading);

private:
    qreal title(const QString &text, qreal top);

    QPainter &m_painter;
    qreal m_mm; // device pixels per millimetre
    QSizeF m_area;
};

qreal Pages::title(const QString &text, qreal top)
{
    m_painter.setFont(printFont(Faces::Design::MsSansSerif, TitlePoints, true));
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    const QRectF box(Margin * m_mm, top, m_area.width() - 2 * Margin * m_mm, metrics.height());
    m_painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
    return box.bottom();
}

void Pages::mapPage(const std::vector<int> &departments, const QString &heading)
{
    m_painter.setPen(Qt::black);
    qreal y = title(heading, Margin * m_mm);

    // The pupil's name, on a line that runs to the right margin.
    y += 8 * m_mm;
    m_painter.setFont(printFont(Faces::Design::MsSansSerif, TextPoints, false));
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    const QString name = tr("Nom et prénom\u00a0:");
    const qreal left = Margin * m_mm;
    const qreal right = m_area.width() - Margin * m_mm;
    m_painter.drawText(QPointF(left, y), name);
    m_painter.setPen(QPen(Qt::black, BorderWidth * m_mm));
    m_painter.drawLine(QPointF(left + metrics.horizontalAdvance(name) + 2 * m_mm, y),
                       QPointF(right, y));
    y += 8 * m_mm;

    // The rest of the page, in millimetres.
    const QRectF room(Margin, y / m_mm, (right - left) / m_mm,
                      (m_area.height() - y) / m_mm - Margin);
    const BlankMap::MapLayout page = BlankMap::layout(departments, room);
    std::vector<bool> isAsked(Departments + 1, false);
    for (const BlankMap::Number &n : page.numbers)
        isAsked[std::size_t(n.department)] = true;

    m_painter.save();
    m_painter.scale(m_mm, m_mm);
    m_painter.setClipRect(page.shown);
    m_painter.setPen(QPen(border, BorderWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int index : page.drawn) {
        m_painter.setBrush(isAsked[std::size_t(index)] ? asked : notAsked);
        m_painter.drawPath(page.shape(index));
        // The whole country's page shows Paris and its ring twice, as the
        // game's map does: in their inset and, small, where they lie.
        if (!page.enlarged) {
            const QList<QList<QPointF>> patch = Outlines::mainlandPatchRings(index);
            if (!patch.isEmpty())
                m_painter.drawPath(page.transform.map(BlankMap::ringsPath(patch)));
        }
    }
    m_painter.setBrush(Qt::NoBrush);
    if (page.insetFrames) {
        m_painter.setPen(QPen(Qt::black, FrameWidth));
        for (const QList<QPointF> &line : Outlines::insetFrames())
            m_painter.drawPolyline(page.transform.map(QPolygonF(line)));
    }
    m_painter.setClipping(false);

    // The numbers where the department is too small: framed, with a line.
    for (const BlankMap::Number &n : page.numbers) {
        if (!n.leader)
            continue;
        const QRectF frame = calloutFrame(n.box);
        m_painter.setPen(QPen(Qt::black, CalloutLine, Qt::SolidLine, Qt::RoundCap));
        m_painter.drawLine(n.anchor, edgeToward(frame, n.anchor));
        m_painter.setBrush(Qt::black);
        m_painter.drawEllipse(n.anchor, AnchorDot, AnchorDot);
        m_painter.setBrush(Qt::white);
        m_painter.drawRect(frame);
    }

    // The digits, each over a white halo that keeps it clear of what is near.
    QFont font = numberFont();
    for (const BlankMap::Number &n : page.numbers) {
        const QString number = QString::number(n.number);
        const QRectF ink = numberInk(number);
        const qreal scale = n.box.height() / ink.height();
        m_painter.save();
        m_painter.translate(n.box.topLeft() - ink.topLeft() * scale);
        m_painter.scale(scale, scale);
        QPainterPath halo;
        halo.addText(QPointF(), font, number);
        m_painter.strokePath(
            halo, QPen(Qt::white, Halo / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter.setPen(Qt::black);
        m_painter.setFont(font);
        m_painter.drawText(QPointF(), number);
        m_painter.restore();
    }
    m_painter.restore();
}

void Pages::keyPage(const std::vector<int> &numbered, const QString &heading)
{
    m_painter.setPen(Qt::black);
    qreal y = title(heading, Margin * m_mm) + 8 * m_mm;
    const int columns = numbered.size() > std::size_t(OneColumnKey) ? 2 : 1;
    const int rows = int((numbered.size() + std::size_t(columns) - 1) / std::size_t(columns));
    const qreal width = (m_area.width() - 2 * Margin * m_mm) / columns;
    const qreal gap = 2 * m_mm;

    // The size that fits the longest name and prefecture in a column.
    QFont font = printFont(Faces::Design::MsSansSerif, KeyPoints, false);
    qreal numberWidth = 0, nameWidth = 0, codeWidth = 0, prefectureWidth = 0;
    for (qreal points = KeyPoints; points >= 5; points -= 0.5) {
        font.setPointSizeF(points);
        const QFontMetricsF metrics(font, m_painter.device());
        numberWidth = metrics.horizontalAdvance(QStringLiteral("96")) + gap;
        codeWidth = metrics.horizontalAdvance(QStringLiteral("2A")) + 2 * gap;
        nameWidth = prefectureWidth = 0;
        for (int index : numbered) {
            nameWidth = std::max(
                nameWidth, metrics.horizontalAdvance(Catalogue::department(index).name.toString()));
            prefectureWidth = std::max(prefectureWidth,
                                       metrics.horizontalAdvance(Catalogue::barePrefecture(index)));
        }
        nameWidth += gap;
        if (numberWidth + nameWidth + codeWidth + prefectureWidth + 2 * gap <= width)
            break;
    }
    m_painter.setFont(font);
    const QFontMetricsF metrics(font, m_painter.device());
    const qreal lineHeight = std::min(metrics.height() * 1.6,
                                      (m_area.height() - Margin * m_mm - y) / std::max(rows, 1));

    for (std::size_t i = 0; i < numbered.size(); ++i) {
        const int index = numbered[i];
        const int column = int(i) / rows;
        const int row = int(i) % rows;
        const qreal left = Margin * m_mm + column * width;
        const qreal baseline = y + row * lineHeight + metrics.ascent();
        const QString number = QString::number(i + 1);
        // Numbers flush right, the rest flush left, each in its column.
        m_painter.drawText(
            QPointF(left + numberWidth - gap - metrics.horizontalAdvance(number), baseline),
            number);
        m_painter.drawText(QPointF(left + numberWidth, baseline),
                           Catalogue::department(index).name.toString());
        m_painter.drawText(QPointF(left + numberWidth + nameWidth + gap, baseline),
                           Catalogue::code(index));
        m_painter.drawText(QPointF(left + numberWidth + nameWidth + codeWidth, baseline),
                           Catalogue::barePrefecture(index));
    }
}

} // namespace

namespace BlankMap {

QPainterPath ringsPath(const QList<QList<QPointF>> &rings)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const QList<QPointF> &ring : rings) {
        path.addPolygon(QPolygonF(ring));
        path.closeSubpath();
    }
    return path;
}

QPointF numberPlace(int index)
{
    const Placements::Row &row = Placements::row(Placements::Layout::Department, index);
    return { row.pointLeft + Placements::PointWidth / 2.0,
             row.pointTop + Placements::PointHeight / 2.0 };
}

std::vector<int> numbered(std::vector<int> departments)
{
    std::vector<int> order = sortedSet(departments);
    const auto reading = [](int index) {
        const QPointF place = numberPlace(index);
        return std::tuple(int(std::floor(place.y() / ReadingBand)), place.x(), index);
    };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return reading(a) < reading(b); });
    // 2A and 2B have no number of their own; the others' codes are numbers.
    const auto ownCode = [&order](std::size_t i) {
        bool isNumber = false;
        return Catalogue::code(order[i]).toInt(&isNumber) == int(i + 1) && isNumber;
    };
    for (std::size_t i = 0; i < order.size(); ++i)
        if (ownCode(i)) {
            // The last swaps with the one before.
            const std::size_t other
                = i + 1 < order.size() ? i + 1 : i - std::min<std::size_t>(i, 1);
            std::swap(order[i], order[other]);
        }
    return order;
}

QString subject(const std::vector<int> &departments)
{
    const std::vector<int> set = sortedSet(departments);
    if (set.size() == std::size_t(Departments))
        return tr("France métropolitaine");
    if (const int region = regionOf(set))
        return Regions::name(region).toString();
    return set.size() == 1 ? tr("1 département") : tr("%1 départements").arg(set.size());
}

QString title(Sheet sheet, const std::vector<int> &departments)
{
    return (sheet == Sheet::Map ? tr("Carte muette\u00a0: %1") : tr("Corrigé\u00a0: %1"))
        .arg(subject(departments));
}

QPainterPath MapLayout::shape(int index) const
{
    return transform.map(enlarged ? regionShape(index) : ringsPath(Outlines::boardRings(index)));
}

MapLayout layout(const std::vector<int> &departments, const QRectF &area)
{
    MapLayout page;
    page.area = area;
    const std::vector<int> order = numbered(departments);
    page.enlarged = regionOf(order) != 0;
    page.insetFrames = !page.enlarged;
    if (page.enlarged) {
        QRectF bounds;
        for (int index : order)
            bounds |= regionShape(index).boundingRect();
        const qreal surround = RegionSurround * std::max(bounds.width(), bounds.height());
        page.view = bounds.adjusted(-surround, -surround, surround, surround);
    } else {
        page.view = QRectF(0, 0, Placements::MapWidth, Placements::MapHeight);
    }
    page.scale = std::min(area.width() / page.view.width(), area.height() / page.view.height());
    // Centred across, from the top of the room down.
    const QPointF origin(area.center().x() - page.view.center().x() * page.scale,
                         area.top() - page.view.top() * page.scale);
    page.transform = QTransform::fromScale(page.scale, page.scale)
        * QTransform::fromTranslate(origin.x(), origin.y());

    page.shown = page.transform.mapRect(page.view) & area;

    // A region's page shows its neighbours around it, not what lies across an
    // inset's frame.
    const QRectF shown = page.view;
    const bool corsica = std::all_of(order.begin(), order.end(), inCorsica);
    for (int index = 1; index <= Departments; ++index)
        if (!page.enlarged
            || (inCorsica(index) == corsica && regionShape(index).boundingRect().intersects(shown)))
            page.drawn.push_back(index);

    // The digits as high as a pupil reads them from the back of the class.
    // The flat digits are the lowest; the round ones overshoot them a little.
    qreal lowest = std::numeric_limits<qreal>::max();
    for (char digit = '0'; digit <= '9'; ++digit)
        lowest = std::min(lowest, numberInk(QString(QLatin1Char(digit))).height());
    page.numberEm = (MinimumNumberHeight + 0.05) * MeasurePixels / lowest;
    const qreal mmPerMeasure = page.numberEm / MeasurePixels;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Number number;
        number.department = order[i];
        number.number = int(i + 1);
        const QRectF ink = numberInk(QString::number(number.number));
        number.box = QRectF(QPointF(), ink.size() * mmPerMeasure);
        const QPainterPath shape = page.shape(number.department);
        const QList<QList<QPointF>> patch = Outlines::mainlandPatchRings(number.department);
        const QPointF preferred = page.enlarged && !patch.isEmpty()
            ? shape.boundingRect().center()
            : page.transform.map(numberPlace(number.department));
        placeInside(number, shape, preferred);
        page.numbers.push_back(number);
    }
    // Then those too large for their department, one by one, each in the
    // nearest room left outside; until then in nobody's way.
    std::vector<bool> isAsked(Departments + 1, false);
    for (int index : order)
        isAsked[std::size_t(index)] = true;
    std::vector<QSizeF> sizes;
    for (Number &number : page.numbers) {
        sizes.push_back(number.box.size());
        if (number.leader)
            number.box = QRectF();
    }
    for (std::size_t i = 0; i < page.numbers.size(); ++i)
        if (page.numbers[i].leader) {
            Number placing = page.numbers[i];
            placing.box = QRectF(QPointF(), sizes[i]);
            placeOutside(placing, page, isAsked);
            page.numbers[i] = placing;
        }
    return page;
}

bool print(QPrinter &printer, const std::vector<int> &departments, Sheet sheet)
{
    printer.setDocName(title(sheet, departments));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    Pages pages(painter, printer);
    if (sheet == Sheet::Map)
        pages.mapPage(departments, title(sheet, departments));
    else
        pages.keyPage(numbered(departments), title(sheet, departments));
    return painter.end();
}

void printFor(QWidget *owner, PrinterSource &printers, const std::vector<int> &departments,
              Sheet sheet)
{
    // Named before the dialog, which offers a file of that name.
    const QString name = title(sheet, departments);
    const bool map = sheet == Sheet::Map;
    PrintJob::printChosen(
        owner, printers,
        [&name](QPrinter &chosen) {
            chosen.setDocName(name);
            chosen.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(), QPageLayout::Millimeter));
        },
        [&departments, sheet](QPrinter &onto) { return print(onto, departments, sheet); },
        map ? tr("Aucune imprimante n’est installée\u00a0: la carte muette n’a pas été imprimée.")
            : tr("Aucune imprimante n’est installée\u00a0: le corrigé n’a pas été imprimé."),
        map ? PrintJob::Failure { tr("L’imprimante n’a pas pu imprimer la carte muette."),
                                  tr("la carte muette n’a pas été imprimée") }
            : PrintJob::Failure { tr("L’imprimante n’a pas pu imprimer le corrigé."),
                                  tr("le corrigé n’a pas été imprimé") });
}

} // namespace BlankMap
