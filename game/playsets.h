// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Which departments a map game asks: the whole country, a short round drawn
// afresh at each start, one region, or a list given (the mistakes of the game
// just ended). The choice is made before a start; the start turns it into the
// ordered set the game deals.
#pragma once

#include <QString>

#include <vector>

class RandomSource;

namespace PlaySets {

enum class Kind { Whole, Short, Region, Listed, Review };

inline constexpr int ShortRoundSize = 20;

struct Choice
{
    Kind kind = Kind::Whole;
    int region = 0; // 1..13, for a region
    std::vector<int> listed; // department indexes, for a list given or a review
    int due = 0; // for a review: how many are due today

    friend bool operator==(const Choice &, const Choice &) = default;
};

Choice whole();
// Every department of the catalogue, in its order: what the whole country deals.
std::vector<int> wholeCountry();
Choice shortRound();
Choice region(int region);
Choice listed(std::vector<int> departments);
// A pupil's review of the day: `due` departments due, dealt with others.
Choice review(int due, std::vector<int> departments);

// What the region selector offers, in its order: the whole country, the short
// round, then the 13 regions as their names sort. A list given is not one.
std::vector<Choice> offered();

// As the selector and the results name it: "Toute la France", "Bretagne",
// "À revoir aujourd’hui (7)"...
QString name(const Choice &choice);

// The departments to deal: a region's and the short round's ascending, a
// list as given. The short round draws them from random, seeded for the start.
std::vector<int> departments(const Choice &choice, RandomSource &random);

} // namespace PlaySets
