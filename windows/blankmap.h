// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A blank map for a test in class ("carte muette"): the map without its
// captions, each department of a set marked by a number, with a title and a
// line for the pupil's name; then the answer page, each number with its
// department, code and prefecture. Drawn as vectors from the departments'
// outlines, so that it is sharp on paper at any size.
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <vector>

class PrinterSource;
class QPainter;
class QPrinter;
class QWidget;

namespace BlankMap {

// The departments numbered 1, 2, ... in the order of their codes (01 .. 19,
// 2A, 2B, 21 .. 95), whatever the order of the set.
std::vector<int> numbered(std::vector<int> departments);

// Where a department's number stands, in the map picture's pixels: its point
// in the departments' game, inside the department.
QPointF numberPlace(int index);

// A department's outline (its rings, islands and holes) as one path.
QPainterPath ringsPath(const QList<QList<QPointF>> &rings);

// What the map is of: all France, a region, or so many departments.
QString subject(const std::vector<int> &departments);

// The two pages on a printer that is ready. False if it cannot print.
bool print(QPrinter &printer, const std::vector<int> &departments);

// The command: the print dialog of the printers, then the pages; the owner
// is told when nothing could be printed.
void printFor(QWidget *owner, PrinterSource &printers, const std::vector<int> &departments);

} // namespace BlankMap
