// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What the rule tests share: draws known in advance.
#pragma once

#include "platform/random.h"

// Hands out low, low + 1, ... in turn from every seed, so that a draw stands
// in order: item p at position p. Reversed, it hands out high, high - 1, ...
// and a draw of n stands as n + 1 - p. Every start counts a reseed.
class ScriptedRandom final : public RandomSource
{
public:
    enum class Order { Forward, Reversed };

    explicit ScriptedRandom(Order order = Order::Forward)
        : m_order(order)
    {
    }

    void reseed() override
    {
        ++reseeds;
        m_next = 0;
    }
    int uniform(int low, int high) override
    {
        const int step = m_next++ % (high - low + 1);
        return m_order == Order::Reversed ? high - step : low + step;
    }

    int reseeds = 0;

private:
    Order m_order;
    int m_next = 0;
};
