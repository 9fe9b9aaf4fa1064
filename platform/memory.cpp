// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Memory {

void giveBackFreed()
{
#if defined(__GLIBC__)
    // Also the free pages inside the heap, not only those at its top.
    malloc_trim(0);
#endif
}

} // namespace Memory
