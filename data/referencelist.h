// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference list of department numbers and names, with the overseas
// departments, collectivities and territories. The list window shows it on 117
// lines; the quiz window's narrower box splits one long line, giving 118.
#pragma once

#include <QString>
#include <QStringList>

namespace ReferenceList {

enum class Variant {
    ListWindow, // 117 lines
    Quiz, // 118 lines: the southern territories' line split where its box wraps it
};

QStringList lines(Variant variant);
QString text(Variant variant); // the lines joined by "\n"

// Title of the print job; it names the job in the queue and is not printed.
QString printJobTitle();

} // namespace ReferenceList
