// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil's name, as typed for "Nouveau joueur...": a first name or a
// nickname of 1 to 30 characters, letters (accents included), digits,
// spaces, hyphens and apostrophes. Two pupils cannot share a name, case and
// accents aside. The file a pupil's progress is kept in is named from the
// name by the program, never by the typed text as a path.
#pragma once

#include <QString>
#include <QStringList>

namespace PupilNames {

inline constexpr int MaxLength = 30;

enum class Verdict { Accepted, Empty, TooLong, Forbidden, Taken };

// The name as it is kept: composed, blanks trimmed and runs of them made one,
// the typographic apostrophe for both.
QString cleaned(const QString &typed);
// Of the cleaned name, among the names already there.
Verdict check(const QString &name, const QStringList &existing);
// Why a name is refused, in French; empty for an accepted one.
QString refusal(Verdict verdict);

// What tells two names apart: without case or accents.
QString key(const QString &name);
// The pupil's file in the class folder: "eleve-" and the key spelt in
// letters, digits and signs that every file system takes.
QString fileName(const QString &name);
inline constexpr const char *FilePattern = "eleve-*.json";

// In French alphabetical order.
void sort(QStringList &names);

// Whether French writes "d’" rather than "de" before the name: a name that
// begins with a vowel ("Carnet d’Émile", "d’Yanis"). Not before a "h", which
// names sound either way ("de Hugo", "d’Hélène"): "de" is never wrong there.
bool takesElision(const QString &name);

} // namespace PupilNames
