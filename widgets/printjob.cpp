// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printjob.h"

#include "notice.h"
#include "platform/pdffile.h"
#include "platform/printing.h"

#include <QFileInfo>
#include <QPrinter>

namespace PrintJob {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PrintJob)
};

void tell(QWidget *owner, const QString &text)
{
    Notice::warn(owner, QStringLiteral("printNotPossible"), Text::tr("Imprimer"), text);
}

} // namespace

QString fileNotWritten(const QString &fileName, const QString &notPrinted)
{
    return Text::tr("Le fichier «\u00a0%1\u00a0» n’a pas pu être écrit (dossier protégé ou "
                    "disque plein\u00a0?)\u00a0: %2\u00a0; un fichier qui portait déjà ce nom "
                    "est resté tel quel.")
        .arg(QFileInfo(fileName).fileName(), notPrinted);
}

bool print(QWidget *owner, PrinterSource &source, QPrinter &printer, const Pages &pages,
           const Failure &failure)
{
    const QString target
        = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (target.isEmpty()) {
        // The system's printer, its own "print to a file" among them.
        if (pages(printer))
            return true;
        tell(owner, failure.printer);
        return false;
    }

    PdfFileReplacement file(target);
    bool written = false;
    if (!file.part().isEmpty()) {
        printer.setOutputFileName(file.part());
        written = pages(printer);
        printer.setOutputFileName(target);
        if (written) {
            source.pdfWritten(file.part());
            written = file.putInPlace();
        }
    }
    if (!written)
        tell(owner, fileNotWritten(target, failure.notPrinted));
    return written;
}

bool printChosen(QWidget *owner, PrinterSource &source, const Preparation &prepare,
                 const Pages &pages, const QString &noPrinter, const Failure &failure)
{
    const PrinterSource::Choice choice = source.chosenPrinter(owner, prepare);
    if (choice.noPrinter)
        tell(owner, noPrinter);
    if (!choice.printer)
        return false; // no printer, or the dialog was cancelled
    return print(owner, source, *choice.printer, pages, failure);
}

} // namespace PrintJob
