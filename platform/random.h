// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The draw orders of the games. A fresh seed is taken at every start; tests
// give a fixed seed so that a game can be replayed.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual int uniform(int low, int high) = 0; // both bounds included
};

class SeededRandom final : public RandomSource
{
public:
    using SeedFunction = std::function<std::uint64_t()>;

    explicit SeededRandom(SeedFunction seedFunction = clockSeed);

    void reseed() override;
    int uniform(int low, int high) override;

    static std::uint64_t clockSeed();

private:
    SeedFunction m_seedFunction;
    std::mt19937_64 m_engine;
};

// A random order of 1..count: result[p], p = 1..count, is the item drawn at
// position p (result[0] is unused). While it is filled a free position holds
// count + 1; each item in turn takes the first random position found free.
std::vector<int> drawOrder(RandomSource &random, int count);
