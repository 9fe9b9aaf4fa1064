// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// How the game's own widgets show themselves to assistive technology (screen
// readers, magnifiers): a point is a button named by what a sighted pupil sees
// there, its caption if shown and its judgement in words, and focused while
// the keyboard's ring stands on it; a caption is a text that says nothing
// while hidden; the keyboard map is a canvas; pictures are graphics; the
// windows are frames.
#pragma once

namespace Accessibility {

// Registers these interfaces with Qt; calling it again changes nothing.
void install();

} // namespace Accessibility
