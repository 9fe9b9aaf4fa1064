// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the three map games: the draw, the position in it, the counts
// kept per game and what became of each question. The main window shows this
// state and turns the player's clicks into calls; nothing here knows a control.
//
// A game asks an ordered set of departments, every department of the
// catalogue by default. Departments and positions count from 1, as the games
// do.
#pragma once

#include "game/mapgames.h"
#include "game/playsets.h"

#include <array>
#include <vector>

class RandomSource;

class MapGame
{
public:
    using enum MapGames::Game;

    // How a department's point stands in the game under way.
    enum class Judgement { Unjudged, Found, Missed };

    // What became of the question at a position.
    enum class Result {
        Pending, // not yet dealt with
        Found,
        Missed, // another point was clicked: `clicked` says which
        Shown, // the player had the computer show it
        Skipped,
    };

    struct Question
    {
        int department = 0;
        Result result = Result::Pending;
        int clicked = 0; // the point clicked instead, for a miss
    };

    enum class Start { First, Again };

    // What an answer, a skip or a reveal did, for the window to show it.
    struct Outcome
    {
        // Refused: the move is not allowed now, and nothing changed.
        enum class Kind { Nothing, Found, Missed, Shown, Skipped, Refused };
        Kind kind = Kind::Nothing;
        int department = 0; // the department that was asked (found, missed or shown)
        int clicked = 0; // for a miss, the point clicked instead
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

    MapGame(RandomSource &random, std::vector<int> departments = PlaySets::wholeCountry());

    // The departments the next start deals; the game under way keeps its own.
    void setChoice(PlaySets::Choice choice);
    const PlaySets::Choice &choice() const { return m_choice; }
    // The choice the game under way was dealt from.
    const PlaySets::Choice &played() const { return m_played; }
    // The departments the choice stands for now, as a print-out for the class
    // shows them: the game's own when it was dealt from that choice (a short
    // round's 20), else those the choice names, the whole country for a short
    // round not drawn yet.
    std::vector<int> chosenDepartments() const;

    // Choosing a game leaves its draw and counts as they were, but it waits
    // for a start and every question is to be answered again. False, and
    // nothing changes, while a game under way holds the selector.
    bool choose(int game);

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
    // The numbers game's list, shown from the start button, stops the board
    // and leaves the game as started: the next start is a restart, even where
    // no start came before. Only the numbers game has the list: elsewhere it
    // is refused (false).
    bool holdForList();
    // F2 hiding the list again: the board goes on as it was before the list
    // held it, at the question it was on. Refused unless the board is held.
    bool resumeFromList();

    const Moves &moves() const { return m_moves; }

    int jeu() const { return m_jeu; }
    // A map game is chosen: the board shows its description.
    bool isMapGame() const { return MapGames::isMapGame(m_jeu); }
    const MapGames::Description &description() const { return MapGames::of(m_jeu); }

    // The start button restarts (the start came, or the list stopped the board).
    bool isStarted() const { return m_started; }
    // A draw is on the board since the last start: its questions are asked.
    bool isDealt() const { return m_dealt; }
    // The list stopped the board since the last start.
    bool isHeldForList() const { return m_held; }
    // The computer has shown an answer since the last start.
    bool isRevealing() const { return m_revealing; }
    // A game has been started since the program began.
    bool hasBeenStarted() const { return m_startedOnce; }
    // The counts are shown from the first start of a game on.
    bool countsShown() const { return m_countsShown; }
    // The try line was last written by a click that counted the try ("essai
    // n°1"), not by the choice of a game or a skip ("essai n° 1").
    bool triedByClick() const { return m_triedByClick; }
    // What the last answer, skip or reveal did.
    const Outcome &lastOutcome() const { return m_last; }

    // Questions per game: the size of the set.
    int size() const { return int(m_departments.size()); }
    const std::vector<int> &departments() const { return m_departments; }
    // The department is one the game under way asks (every one before a start).
    bool asks(int department) const;
    // What the game just played leaves to learn: the departments missed, shown
    // or skipped, in the order they were asked.
    std::vector<int> replaySet() const;
    int rang() const { return m_rang; }
    int tirage(int position) const; // 0 before the first draw
    int asked() const { return tirage(m_rang); }
    const Question &question(int position) const; // 1..size()
    // Its caption is shown in the game under way.
    bool montre(int department) const;
    // Unjudged as well for a department the game does not ask.
    Judgement judgement(int department) const;

    // Per game 1..3.
    int nb_essais(int game) const;
    int nb_reussites(int game) const;
    int nb_erreurs(int game) const;

private:
    struct Counts
    {
        int tries = 0;
        int found = 0;
        int missed = 0;
    };

    Counts &counts();
    const Counts &countsOf(int game) const;
    // A restart's reset: the game's successes and errors, its questions'
    // results, back to the first position.
    void raz();
    void clearResults();
    void miss(Result result, int clicked);
    Outcome advance(Outcome outcome);
    Outcome settle(const Outcome &outcome);
    static Outcome refused();
    void markAsked();

    RandomSource &m_random;
    PlaySets::Choice m_choice;
    PlaySets::Choice m_played;
    std::vector<int> m_departments;
    std::vector<int> m_positionOf; // by department: its position in the draw, 0 if none
    std::vector<bool> m_asks; // by department: one of the set
    Moves m_moves;
    // What the list's hold stopped, for F2 to give back.
    Moves m_movesBeforeHold;
    bool m_startedBeforeHold = false;
    int m_jeu = NoGame;
    bool m_started = false;
    bool m_dealt = false;
    bool m_held = false;
    bool m_revealing = false;
    bool m_startedOnce = false;
    bool m_countsShown = false;
    bool m_triedByClick = false;
    bool m_shownAtStart = false;
    int m_rang = 0;
    std::vector<Question> m_questions; // by position, slot 0 unused
    Outcome m_last;
    std::array<Counts, QuizGame + 1> m_counts {}; // the quiz's slot stays unused
};
