// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playsets.h"

#include "data/catalogue.h"
#include "data/regions.h"
#include "platform/random.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>
#include <utility>

namespace PlaySets {

Choice whole()
{
    return {};
}

std::vector<int> wholeCountry()
{
    std::vector<int> all(static_cast<std::size_t>(Catalogue::DepartmentCount));
    std::iota(all.begin(), all.end(), 1);
    return all;
}

Choice shortRound()
{
    return { Kind::Short, 0, {} };
}

Choice region(int number)
{
    Q_ASSERT(number >= 1 && number <= Regions::count());
    return { Kind::Region, number, {} };
}

Choice listed(std::vector<int> departments)
{
    return { Kind::Listed, 0, std::move(departments) };
}

Choice review(int due, std::vector<int> departments)
{
    return { Kind::Review, 0, std::move(departments), due };
}

std::vector<Choice> offered()
{
    std::vector<Choice> choices { whole(), shortRound() };
    for (int r = 1; r <= Regions::count(); ++r)
        choices.push_back(region(r));
    return choices;
}

QString name(const Choice &choice)
{
    switch (choice.kind) {
    case Kind::Whole:
        break;
    case Kind::Short:
        return QCoreApplication::translate("PlaySets", "%1 départements au hasard")
            .arg(ShortRoundSize);
    case Kind::Region:
        return Regions::name(choice.region).toString();
    case Kind::Listed:
        return QCoreApplication::translate("PlaySets", "Mes erreurs");
    case Kind::Review:
        return QCoreApplication::translate("PlaySets", "À revoir aujourd’hui (%1)").arg(choice.due);
    }
    return QCoreApplication::translate("PlaySets", "Toute la France");
}

std::vector<int> departments(const Choice &choice, RandomSource &random)
{
    switch (choice.kind) {
    case Kind::Whole:
        break;
    case Kind::Short: {
        // The first positions of a draw of the whole country.
        const std::vector<int> order = drawOrder(random, Catalogue::DepartmentCount);
        std::vector<int> drawn(order.begin() + 1, order.begin() + 1 + ShortRoundSize);
        std::sort(drawn.begin(), drawn.end());
        return drawn;
    }
    case Kind::Region: {
        const auto members = Regions::members(choice.region);
        return { members.begin(), members.end() };
    }
    case Kind::Listed:
    case Kind::Review:
        if (!choice.listed.empty())
            return choice.listed;
        break;
    }
    return wholeCountry();
}

} // namespace PlaySets
