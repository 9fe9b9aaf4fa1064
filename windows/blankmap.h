// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A blank map for a test in class ("carte muette"): the map without its
// captions, each department of a set marked by a number, with a title and a
// line for the pupil's name; and apart, its key ("corrigé"), each number with
// its department, code and prefecture, so that each is printed in the copies
// it needs. Drawn as vectors from the departments' outlines, so that it is
// sharp on paper at any size.
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <vector>

class PrinterSource;
class QPainter;
class QPrinter;
class QWidget;

namespace BlankMap {

enum class Sheet { Map, Key };

// The departments numbered 1, 2, ... in the map's reading order: bands of
// ReadingBand map pixels from the top, west to east within a band, by their
// points. A department whose number would be its own code swaps with the
// next one, so that no number can be read as a code.
inline constexpr int ReadingBand = 40;
std::vector<int> numbered(std::vector<int> departments);

// Where a department's point stands, in the map picture's pixels: its point
// in the departments' game, inside the department.
QPointF numberPlace(int index);

// A department's outline (its rings, islands and holes) as one path.
QPainterPath ringsPath(const QList<QList<QPointF>> &rings);

// What the map is of: all France, a region, or so many departments.
QString subject(const std::vector<int> &departments);

// The document's name: "Carte muette : Bretagne", "Corrigé : Bretagne".
QString title(Sheet sheet, const std::vector<int> &departments);

// The map page laid out, in millimetres on the page: what is drawn, and
// where each number stands.
inline constexpr qreal MinimumNumberHeight = 4; // its digits, on paper
struct Number
{
    int department;
    int number;
    QRectF box; // the digits' ink
    // Where the department is too small for it: the number stands outside,
    // framed, with a line to this point inside the department.
    bool leader = false;
    QPointF anchor;
};
struct MapLayout
{
    QRectF area; // the room the map may take
    QRectF view; // the part of the map shown, in map pixels
    QRectF shown; // where it stands in the room
    qreal scale = 1; // millimetres per map pixel
    QTransform transform; // map pixels to the page's millimetres
    bool enlarged = false; // a region's page, drawn as large as the room allows
    std::vector<int> drawn; // every department drawn, asked or not
    std::vector<Number> numbers; // in number order
    bool insetFrames = false;
    qreal numberEm = 0; // the numbers' face size, in millimetres

    // A department's outline on the page, as this page draws it.
    QPainterPath shape(int index) const;
};
MapLayout layout(const std::vector<int> &departments, const QRectF &area);

// One sheet on a printer that is ready. False if it cannot print.
bool print(QPrinter &printer, const std::vector<int> &departments, Sheet sheet);

// The command: the print dialog of the printers, with the document named,
// then the sheet; the owner is told when nothing could be printed.
void printFor(QWidget *owner, PrinterSource &printers, const std::vector<int> &departments,
              Sheet sheet);

} // namespace BlankMap
