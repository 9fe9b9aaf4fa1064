// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// How the program's memory comes from the system. The GNU C library serves a
// large block (a picture, a window's backing store) from its own pages of the
// system, given back when it is freed; but after the first such blocks are
// freed it raises that size, and serves the next large blocks from its heap,
// where freed pictures leave holes that later blocks do not fill: a day of
// games in a classroom then holds a little more memory after every game.
#pragma once

namespace Memory {

// Keeps the size above which a block has its own pages, and the free top of
// the heap given back, where the library starts them (128 KiB), for the rest
// of the run: called first thing in main(). Does nothing where the C library
// is another.
void keepLargeBlocksApart();

} // namespace Memory
