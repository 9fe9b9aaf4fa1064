// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference list of department numbers and names, with the overseas
// departments, territories and collectivities. The list window shows it on 115
// lines; the quiz window's narrower box splits one long line, giving 116.
#pragma once

#include <QString>
#include <QStringList>

namespace ReferenceList {

enum class Variant {
    ListWindow, // 115 lines
    Quiz, // 116 lines: the southern territories' line split after "Port-aux-"
};

QStringList lines(Variant variant);
QString text(Variant variant); // the lines joined by "\n"

// Title of the print job; it names the job in the queue and is not printed.
QString printJobTitle();

} // namespace ReferenceList
