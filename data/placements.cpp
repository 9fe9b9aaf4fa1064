// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placements.h"

#include <QtGlobal>

namespace Placements {

const Row &row(Layout layout, int index)
{
    Q_ASSERT(index >= 1 && index <= Catalogue::DepartmentCount);
    switch (layout) {
    case Layout::Design:
        return designPlacement[index - 1];
    case Layout::Department:
        return departmentLayout[index - 1];
    case Layout::Prefecture:
        break;
    }
    return prefectureLayout[index - 1];
}

} // namespace Placements
