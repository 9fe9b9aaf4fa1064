// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "blankmap.h"

#include "data/catalogue.h"
#include "data/outlines.h"
#include "data/placements.h"
#include "data/regions.h"
#include "platform/printing.h"
#include "text/faces.h"
#include "widgets/notice.h"
#include "widgets/printjob.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>

#include <algorithm>

namespace {

constexpr int Departments = Catalogue::DepartmentCount;

// Lengths on the page, in millimetres.
constexpr qreal Margin = 12;
constexpr qreal TitlePoints = 16;
constexpr qreal TextPoints = 11;
constexpr qreal NumberPoints = 7;
constexpr qreal KeyPoints = 9;
constexpr qreal BorderWidth = 0.2;
constexpr qreal FrameWidth = 0.35;
// Up to this many, the key is one column; beyond, two.
constexpr int OneColumnKey = 40;

// The departments not asked stay on the map, greyed, so that the pupil sees
// where the asked ones lie.
const QColor asked(Qt::white);
const QColor notAsked(222, 222, 222);
const QColor border(60, 60, 60);

QString tr(const char *text)
{
    return QCoreApplication::translate("BlankMap", text);
}

// 2A and 2B stand between 19 and 21, as the codes are read.
int codeRank(int index)
{
    if (index == Catalogue::Corse2A)
        return 195;
    if (index == Catalogue::Corse2B)
        return 196;
    return index * 10;
}

QFont printFont(Faces::Design design, qreal points, bool bold)
{
    QFont font = Faces::font(design, 11, bold);
    font.setPointSizeF(points);
    return font;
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

    void mapPage(const std::vector<int> &numbered, const QString &subject);
    void keyPage(const std::vector<int> &numbered, const QString &subject);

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

void Pages::mapPage(const std::vector<int> &numbered, const QString &subject)
{
    m_painter.setPen(Qt::black);
    qreal y = title(tr("Carte muette : %1").arg(subject), Margin * m_mm);

    // The pupil's name, on a line that runs to the right margin.
    y += 8 * m_mm;
    m_painter.setFont(printFont(Faces::Design::MsSansSerif, TextPoints, false));
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    const QString name = tr("Nom et prénom :");
    const qreal left = Margin * m_mm;
    const qreal right = m_area.width() - Margin * m_mm;
    m_painter.drawText(QPointF(left, y), name);
    m_painter.setPen(QPen(Qt::black, BorderWidth * m_mm));
    m_painter.drawLine(QPointF(left + metrics.horizontalAdvance(name) + 2 * m_mm, y),
                       QPointF(right, y));
    y += 8 * m_mm;

    // The map, as large as the rest of the page allows, centred.
    const QSizeF room(right - left, m_area.height() - Margin * m_mm - y);
    const qreal scale
        = std::min(room.width() / Placements::MapWidth, room.height() / Placements::MapHeight);
    const QPointF origin(left + (room.width() - Placements::MapWidth * scale) / 2,
                         y + (room.height() - Placements::MapHeight * scale) / 2);

    m_painter.save();
    m_painter.translate(origin);
    m_painter.scale(scale, scale);
    const qreal pixel = 1 / scale; // one device pixel in map pixels
    std::vector<bool> isAsked(Departments + 1, false);
    for (int index : numbered)
        isAsked[std::size_t(index)] = true;
    m_painter.setPen(
        QPen(border, BorderWidth * m_mm * pixel, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int index = 1; index <= Departments; ++index) {
        m_painter.setBrush(isAsked[std::size_t(index)] ? asked : notAsked);
        m_painter.drawPath(BlankMap::ringsPath(Outlines::boardRings(index)));
        const QList<QList<QPointF>> patch = Outlines::mainlandPatchRings(index);
        if (!patch.isEmpty())
            m_painter.drawPath(BlankMap::ringsPath(patch));
    }
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(Qt::black, FrameWidth * m_mm * pixel));
    for (const QList<QPointF> &line : Outlines::insetFrames())
        m_painter.drawPolyline(QPolygonF(line));
    m_painter.restore();

    // The numbers, in device pixels so that their size is the same on any
    // map scale, each over a white halo that keeps it clear of the borders.
    const QFont numberFont = printFont(Faces::Design::Verdana, NumberPoints, true);
    m_painter.setFont(numberFont);
    const QFontMetricsF numberMetrics(numberFont, m_painter.device());
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        const QString number = QString::number(i + 1);
        const QPointF centre = origin + BlankMap::numberPlace(numbered[i]) * scale;
        const QPointF baseline(centre.x() - numberMetrics.horizontalAdvance(number) / 2,
                               centre.y() + (numberMetrics.ascent() - numberMetrics.descent()) / 2);
        QPainterPath halo;
        halo.addText(baseline, numberFont, number);
        m_painter.strokePath(
            halo, QPen(Qt::white, 0.6 * m_mm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter.setPen(Qt::black);
        m_painter.drawText(baseline, number);
    }
}

void Pages::keyPage(const std::vector<int> &numbered, const QString &subject)
{
    m_painter.setPen(Qt::black);
    qreal y = title(tr("Corrigé : %1").arg(subject), Margin * m_mm) + 8 * m_mm;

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
    std::erase_if(departments, [](int index) { return index < 1 || index > Departments; });
    std::sort(departments.begin(), departments.end(),
              [](int a, int b) { return codeRank(a) < codeRank(b); });
    departments.erase(std::unique(departments.begin(), departments.end()), departments.end());
    return departments;
}

QString subject(const std::vector<int> &departments)
{
    std::vector<int> set = departments;
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    if (set.size() == std::size_t(Departments))
        return tr("France métropolitaine");
    for (int region = 1; region <= Regions::count(); ++region) {
        const std::span<const int> members = Regions::members(region);
        if (std::equal(set.begin(), set.end(), members.begin(), members.end()))
            return Regions::name(region).toString();
    }
    return set.size() == 1 ? tr("1 département") : tr("%1 départements").arg(set.size());
}

bool print(QPrinter &printer, const std::vector<int> &departments)
{
    const std::vector<int> inOrder = numbered(departments);
    const QString about = subject(inOrder);
    printer.setDocName(tr("Carte muette : %1").arg(about));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    Pages pages(painter, printer);
    pages.mapPage(inOrder, about);
    if (!printer.newPage())
        return false;
    pages.keyPage(inOrder, about);
    return painter.end();
}

void printFor(QWidget *owner, PrinterSource &printers, const std::vector<int> &departments)
{
    const PrinterSource::Choice choice = printers.chosenPrinter(owner, [](QPrinter &chosen) {
        chosen.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(), QPageLayout::Millimeter));
    });
    if (choice.noPrinter)
        Notice::warn(owner, QStringLiteral("printNotPossible"), tr("Imprimer"),
                     tr("Aucune imprimante n'est installée : la carte muette n'a pas été "
                        "imprimée."));
    if (!choice.printer)
        return; // no printer, or the dialog was cancelled
    PrintJob::print(owner, printers, *choice.printer,
                    [&departments](QPrinter &onto) { return print(onto, departments); },
                    { tr("L'imprimante n'a pas pu imprimer la carte muette."),
                      tr("la carte muette n’a pas été imprimée") });
}

} // namespace BlankMap
