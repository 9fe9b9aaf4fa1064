// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "referencelist.h"

#include "catalogue.h"

#include <array>

namespace ReferenceList {

namespace {

constexpr std::array<QStringView, 13> overseasBeforeSouthernTerritories {
    u"",
    u"Départements d'outre-mer :",
    u"",
    u"971 : Guadeloupe (chef-lieu : Basse-Terre)",
    u"972 : Martinique (chef-lieu : Fort-de-France)",
    u"973 : Guyane (chef-lieu : Cayenne)",
    u"974 : Réunion (chef-lieu : Saint-Denis)",
    u"",
    u"Territoires d'outre-mer :",
    u"",
    u"Nouvelle-Calédonie (chef-lieu : Nouméa)",
    u"Wallis-et-Futuna (chef-lieu : Mata-Utu)",
    u"Polynésie française (chef-lieu : Papeete)",
};

// The one line too long for the quiz window's box, kept in the two halves that
// box shows; the trailing blank is part of the list as it has always read.
constexpr QStringView southernTerritoriesHead
    = u"Terres australes et antarctiques françaises (chef-lieu : Port-aux-";
constexpr QStringView southernTerritoriesTail = u"Français) ";

constexpr std::array<QStringView, 5> overseasAfterSouthernTerritories {
    u"",
    u"Collectivités territoriales :",
    u"",
    u"975 : Saint-Pierre-et-Miquelon (chef-lieu : Saint-Pierre)",
    u"976 : Mayotte (chef-lieu : Dzaoudzi)",
};

QString departmentLine(int index)
{
    const Catalogue::Department &d = Catalogue::department(index);
    return d.code.toString().append(u" : ").append(d.name);
}

} // namespace

QStringList lines(Variant variant)
{
    QStringList result;
    result.reserve(116);

    // In code order, so 2B follows 2A rather than closing the list as in index order.
    for (int index = 1; index < Catalogue::Corse2A; ++index)
        result.append(departmentLine(index));
    result.append(departmentLine(Catalogue::Corse2A));
    result.append(departmentLine(Catalogue::Corse2B));
    for (int index = Catalogue::Corse2A + 1; index < Catalogue::Corse2B; ++index)
        result.append(departmentLine(index));

    for (QStringView line : overseasBeforeSouthernTerritories)
        result.append(line.toString());
    if (variant == Variant::Quiz) {
        result.append(southernTerritoriesHead.toString());
        result.append(southernTerritoriesTail.toString());
    } else {
        result.append(southernTerritoriesHead.toString().append(southernTerritoriesTail));
    }
    for (QStringView line : overseasAfterSouthernTerritories)
        result.append(line.toString());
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
