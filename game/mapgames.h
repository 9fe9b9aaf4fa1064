// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What sets each map game apart, one row per game in the selector's order:
// the rules and the board read the same row.
#pragma once

#include "data/placements.h"

#include <QString>

#include <cstdint>

namespace MapGames {

// The selector's games, in its order; the quiz is played in its own window.
enum Game { NoGame = 0, DepartmentsGame, PrefecturesGame, NumbersGame, QuizGame };

struct Description
{
    const char *entry; // its name in the selector, as written in French
    QString (*question)(int department); // what its questions ask for
    QString (*tooltip)(int department); // a point's help
    Placements::Layout layout;
    std::uint32_t counterRgb; // the counts' colour, 0xRRGGBB
    // Every caption stays shown through a game: the numbers are the board.
    bool captionsShown;
    // A miss brings the department's caption out where the layout puts it.
    bool missShowsCaption;
    // A miss puts the department's point and its code back at their design
    // place instead, and every start lays the board out again.
    bool missGoesBack;
    // The list window goes with the game, and the start button, once the game
    // has begun, shows the list again.
    bool withList;
};

inline constexpr int MapGameCount = NumbersGame;

bool isMapGame(int game);
// game 1..3
const Description &of(int game);

// The question on a subject: "Où est l'Ain ?", "Où sont les Vosges ?"
QString questionOn(const QString &subject);
// A department as the game names it in a sentence, without the question's
// mark: "le Cher", "Poitiers", "le département n° 86".
QString named(int game, int department);
// What a miss clicked, named so that the player learns the department too:
// "Tu as cliqué sur le Cher.", "Tu as cliqué sur Melun, dans la Seine-et-Marne.",
// "Tu as cliqué sur le département n° 77, la Seine-et-Marne."
QString clickedOn(int game, int department);

} // namespace MapGames
