// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing in the browser, which offers a program no printer: a print is a PDF
// that the browser downloads, named after the document, to keep or to print
// from the browser's own viewer.
#pragma once

#include "platform/printing.h"

#include <QString>

// A printer into a PDF file of the page's memory, which goes to the browser as
// a download once the printer is done with (its painter ended), if anything
// was printed.
class DownloadPrinter final : public QPrinter
{
public:
    DownloadPrinter();
    ~DownloadPrinter() override;

    // The download's name for a document: its name, without the characters a
    // file name may not hold, and ".pdf".
    static QString fileNameFor(const QString &docName);

private:
    QString m_file;
};

// Every print a download; there is no dialog to choose a printer.
class DownloadPrinters final : public PrinterSource
{
public:
    std::unique_ptr<QPrinter> printer() override { return std::make_unique<DownloadPrinter>(); }
};
