// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A print to a PDF file is written beside the file it is for, under a name of
// its own, and takes that file's place only once whole: a print that fails, is
// killed half-way or fills the disk leaves the file that was there as it was.
#pragma once

#include <QByteArray>
#include <QString>

class PdfFileReplacement
{
public:
    // Makes the part beside `target`; none when that folder takes no file.
    explicit PdfFileReplacement(QString target);
    ~PdfFileReplacement(); // removes a part that never took its place
    PdfFileReplacement(const PdfFileReplacement &) = delete;
    PdfFileReplacement &operator=(const PdfFileReplacement &) = delete;

    // Where the pages are written, or empty when no part could be made.
    QString part() const { return m_part; }

    // Whether these bytes are a whole PDF file: its header first, its end of
    // file mark last (a line's end may follow it).
    static bool isWhole(const QByteArray &bytes);

    // Puts the part in the target's place if it is whole; the target is
    // replaced in one step or not at all.
    bool putInPlace();

private:
    QString m_target;
    QString m_part;
};
