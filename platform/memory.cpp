// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory.h"

#include <cstdlib> // which C library this is: __GLIBC__

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Memory {

void keepLargeBlocksApart()
{
#if defined(__GLIBC__)
    // Set once, the thresholds no longer follow the blocks freed: large
    // blocks keep their own pages, and the heap's free top goes back too.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

} // namespace Memory
