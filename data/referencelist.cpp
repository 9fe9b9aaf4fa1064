// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "referencelist.h"

#include "catalogue.h"

#include <array>

namespace ReferenceList {

namespace {

struct Heading
{
    Catalogue::OverseasCategory category;
    QStringView text;
};

constexpr std::array<Heading, 3> headings { {
    { Catalogue::OverseasCategory::Department, u"Départements d'outre-mer :" },
    { Catalogue::OverseasCategory::Collectivity, u"Collectivités d'outre-mer :" },
    { Catalogue::OverseasCategory::OtherTerritory, u"Autres territoires :" },
} };

// The quiz window's box is narrower than the list window's: its one line too
// long for it is broken where a line may break, after this head, which the
// box holds whole with either release's face.
constexpr QStringView quizBreakAfter
    = u"Terres australes et antarctiques françaises (administrées depuis Saint-";

QString departmentLine(int index)
{
    const Catalogue::Department &d = Catalogue::department(index);
    return d.code.toString().append(u" : ").append(d.name);
}

// "971 : Guadeloupe (chef-lieu : Basse-Terre)"; without "code : " where the
// list gives no code.
QString overseasLine(const Catalogue::OverseasTerritory &t)
{
    QString line;
    if (!t.code.isEmpty())
        line.append(t.code).append(u" : ");
    return line.append(t.name).append(u" (").append(t.seat).append(u')');
}

} // namespace

QStringList lines(Variant variant)
{
    QStringList result;
    result.reserve(118);

    // In code order, so 2B follows 2A rather than closing the list as in index order.
    for (int index = 1; index < Catalogue::Corse2A; ++index)
        result.append(departmentLine(index));
    result.append(departmentLine(Catalogue::Corse2A));
    result.append(departmentLine(Catalogue::Corse2B));
    for (int index = Catalogue::Corse2A + 1; index < Catalogue::Corse2B; ++index)
        result.append(departmentLine(index));

    for (const Heading &heading : headings) {
        result.append(QString());
        result.append(heading.text.toString());
        result.append(QString());
        for (const Catalogue::OverseasTerritory &t : Catalogue::overseasTerritories()) {
            if (t.category != heading.category)
                continue;
            const QString line = overseasLine(t);
            if (variant == Variant::Quiz && line.startsWith(quizBreakAfter)) {
                result.append(quizBreakAfter.toString());
                result.append(line.sliced(quizBreakAfter.size()));
            } else {
                result.append(line);
            }
        }
    }
    return result;
}

QString text(Variant variant)
{
    return lines(variant).join(u'\n');
}

QString printJobTitle()
{
    return QStringLiteral(
        "Liste des départements français, DOM, TOM et collectivités territoriales");
}

} // namespace ReferenceList
