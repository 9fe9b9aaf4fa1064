// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory the program has freed, given back to the system. The C library keeps
// what a program frees for its next allocations; blocks freed among blocks
// still in use stay resident, so that a day of games in a classroom would
// hold a little more memory after every game than before it.
#pragma once

namespace Memory {

// Returns the free pages the allocator holds to the system: called at a
// game's end, where the player waits for nothing. Does nothing where the C
// library offers no way to (or gives them back by itself).
void giveBackFreed();

} // namespace Memory
