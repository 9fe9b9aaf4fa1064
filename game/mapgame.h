// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the three map games: the draw, the position in it, the counts
// kept per game and how each point was judged. The main window shows this
// state and turns the player's clicks into calls; nothing here knows a control.
//
// Departments and positions count from 1, as the games do.
#pragma once

#include "data/catalogue.h"

#include <array>

class RandomSource;

class MapGame
{
public:
    static constexpr int Count = Catalogue::DepartmentCount;

    // The selector's games, in its order; the quiz is played in its own window.
    enum Game { NoGame = 0, DepartmentsGame, PrefecturesGame, NumbersGame, QuizGame };

    enum class Judgement { Unjudged, Found, Missed };

    enum class Start { First, Again };

    // What an answer, a skip or a reveal did, for the window to show it.
    struct Outcome
    {
        enum class Kind { Nothing, Found, Missed, Skipped };
        Kind kind = Kind::Nothing;
        int department = 0; // the department that was asked (found or missed)
        bool countedTry = false; // the game's first answer: one more try
        bool over = false; // the last position is answered: the game is over
    };

    // What the player may do now; the board enables exactly these controls,
    // and each move below refuses to be played when it is not allowed. A
    // start is always allowed.
    struct Moves
    {
        bool answer = false; // click a point
        bool skip = false;
        bool reveal = false;
        bool choose = true; // pick a game in the selector

        friend bool operator==(const Moves &, const Moves &) = default;
    };

    explicit MapGame(RandomSource &random);

    // Choosing a game leaves its draw and counts as they were, but it waits
    // for a start and every point is to be judged again.
    void choose(int game);

    // A new draw. The first start of the chosen game clears its errors and
    // successes; a restart also clears the judgements (raz). Tries are kept.
    Start start();

    // A click on a department's point. The asked one is found; another still
    // unjudged one is a miss charged to the asked department; a point already
    // judged changes nothing.
    Outcome answer(int department);
    Outcome skip();
    // Shows the asked department as missed. It counts no try.
    Outcome reveal();
    void raz();
    // The numbers game's list, shown from the start button, stops the board
    // and leaves the game as started: the next start is a restart, even where
    // no start came before. Only the numbers game has the list.
    void holdForList();

    const Moves &moves() const { return m_moves; }
    bool canAnswer() const { return m_moves.answer; }
    bool canSkip() const { return m_moves.skip; }
    bool canReveal() const { return m_moves.reveal; }
    bool canChoose() const { return m_moves.choose; }

    int jeu() const { return m_jeu; }
    bool isStarted() const { return m_started; }
    int rang() const { return m_rang; }
    int tirage(int position) const; // 0 before the first draw
    int asked() const { return tirage(m_rang); }
    bool montre(int department) const; // its caption is shown
    Judgement judgement(int department) const;

    // Per game 1..3.
    int nb_essais(int game) const;
    int nb_reussites(int game) const;
    int nb_erreurs(int game) const;

private:
    struct Counts
    {
        int essais = 0;
        int reussites = 0;
        int erreurs = 0;
    };

    Counts &counts();
    const Counts &countsOf(int game) const;
    void miss(int department);
    Outcome advance(Outcome outcome);
    void settle(const Outcome &outcome);

    RandomSource &m_random;
    Moves m_moves;
    int m_jeu = NoGame;
    bool m_started = false;
    int m_rang = 0;
    std::array<int, Count + 1> m_tirage {};
    std::array<bool, Count + 1> m_montres {};
    std::array<Judgement, Count + 1> m_judgements {};
    std::array<Counts, QuizGame + 1> m_counts {}; // the quiz's slot stays unused
};
