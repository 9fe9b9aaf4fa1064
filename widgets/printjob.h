// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// One way for every print command to print: the pages go to the printer as
// the command draws them; a PDF file that Qt writes is written beside its
// target and takes its place only when whole, so that a failed print never
// spoils the file that was there. A printer of the system prints as it does.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class PrinterSource;
class QPrinter;
class QWidget;

namespace PrintJob {

// Draws the pages on a printer and says whether it could.
using Pages = std::function<bool(QPrinter &)>;

struct Failure
{
    QString printer; // told when a printer of the system fails
    QString notPrinted; // "la liste n’a pas été imprimée", told for a file
};

// Prints `pages` on `printer`, which `source` gave; a failure is told in a box
// owned by `owner`. Whether the pages were printed.
bool print(QWidget *owner, PrinterSource &source, QPrinter &printer, const Pages &pages,
           const Failure &failure);

// Names the document and sets its page before the dialog offers them.
using Preparation = std::function<void(QPrinter &)>;

// A window's print command whole: the printer the player chooses (Qt's dialog,
// where the source has one) once `prepare` has run, then `pages` printed on
// it as print() does. Where there is nothing to print on, `noPrinter` is told;
// a cancelled dialog prints nothing and says nothing. Whether the pages were
// printed.
bool printChosen(QWidget *owner, PrinterSource &source, const Preparation &prepare,
                 const Pages &pages, const QString &noPrinter, const Failure &failure);

// What a print to the file `fileName` that could not be written says.
QString fileNotWritten(const QString &fileName, const QString &notPrinted);

} // namespace PrintJob
