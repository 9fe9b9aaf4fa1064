// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "regions.h"

#include <QtGlobal>

namespace Regions {

namespace {

const Region &region(int number)
{
    Q_ASSERT(number >= 1 && number <= RegionCount);
    return regions[std::size_t(number - 1)];
}

} // namespace

int count()
{
    return RegionCount;
}

QStringView name(int number)
{
    return region(number).name;
}

QStringView code(int number)
{
    return region(number).code;
}

std::span<const int> members(int number)
{
    const Region &r = region(number);
    return std::span<const int>(memberIndexes)
        .subspan(std::size_t(r.firstMember), std::size_t(r.memberCount));
}

} // namespace Regions
