// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random.h"

#include <chrono>

SeededRandom::SeededRandom(SeedFunction seedFunction)
    : m_seedFunction(std::move(seedFunction))
{
    reseed();
}

void SeededRandom::reseed()
{
    m_engine.seed(m_seedFunction());
}

int SeededRandom::uniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_engine);
}

std::uint64_t SeededRandom::clockSeed()
{
    return std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::vector<int> drawOrder(RandomSource &random, int count)
{
    const int free = count + 1;
    std::vector<int> order(std::size_t(count) + 1, free);
    order[0] = 0;
    for (int item = 1; item <= count; ++item) {
        int position;
        do
            position = random.uniform(0, count - 1) + 1;
        while (order[std::size_t(position)] != free);
        order[std::size_t(position)] = item;
    }
    return order;
}
