// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "regions.h"

#include <QtGlobal>

#include <algorithm>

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

int regionOf(int index)
{
    Q_ASSERT(index >= 1 && index <= Catalogue::DepartmentCount);
    for (int number = 1; number <= RegionCount; ++number) {
        const std::span<const int> m = members(number);
        if (std::binary_search(m.begin(), m.end(), index))
            return number;
    }
    Q_ASSERT(false);
    return 0;
}

} // namespace Regions
