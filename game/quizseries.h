// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the number quiz: a series draws the 96 departments and the six
// overseas entries once each, in random order, and judges the code typed for
// each one. No widgets: the quiz window shows this state and turns the
// player's presses into the calls below.
//
// Positions and entries count from 1, as the quiz counts them (slot 0 of the
// draw order is unused).
#pragma once

#include "data/catalogue.h"

#include <QString>

#include <array>

class RandomSource;

class QuizSeries
{
public:
    static constexpr int Entries = Catalogue::QuizEntryCount;
    static constexpr int Done = Entries + 1; // `tir` once every position is done

    enum class Question { Department, Collectivity };
    enum class Verdict { NotJudged, Right, Wrong };

    // What the player may do now; the quiz window enables exactly these
    // buttons, and each move below refuses to be played when it is not
    // allowed: nothing changes and it returns false. The start button, which
    // also resets, is always allowed.
    struct Moves
    {
        bool draw = false; // "&Tirer"
        bool judge = false; // "&Vérifier", and Enter in the answer box
        bool showAnswer = false; // "&Réponse"
        bool pass = false; // "Je &passe", and "+" in the answer box
        bool leave = true; // "R&etour"

        friend bool operator==(const Moves &, const Moves &) = default;
    };

    // What the quiz window shows, as the moves left it: the window draws
    // every control from this, and from the moves and counts.
    struct Shown
    {
        // The line under the question: nothing yet, "?", the entry's name, "Fin".
        enum class Name { Blank, Unknown, Entry, End };
        // The control the last move hands the keys to; Stay leaves them where
        // they are.
        enum class Focus { Stay, Start, Draw, Box, ShowAnswer };

        bool questionShown = false; // the band above the name, asking for `entry`
        Name name = Name::Blank;
        int entry = 0; // the entry drawn last, 0 before any
        int drawnAt = 0; // its position ("Tir n°"), 0 after a reset
        // The answer box: its text, typed or written by a move, and how many
        // times a move wrote it. A window writes the box only when that count
        // moves on, so that a draw's empty box keeps nothing to undo.
        QString box;
        int boxWrites = 0;
        bool boxOpen = true; // takes typing
        Verdict verdict = Verdict::NotJudged; // the box's colour, until a draw or a reset
        bool answerShown = false; // the expected code in blue on white, until a draw
        // The series' right and wrong answers, or 0 from a reset to the next start.
        bool countsShown = true;
        Focus focus = Focus::Stay;

        friend bool operator==(const Shown &, const Shown &) = default;
    };

    explicit QuizSeries(RandomSource &random);

    // The window is opened: the name and the box read "?", the start button
    // takes the keys. Nothing of the series changes.
    void open();

    // "&Commencer": a fresh order from a fresh seed, the first position, and
    // the series' right and wrong answers from 0. Series begun are not
    // counted here but at the first judged or passed entry.
    void start();

    // "Ré&initialiser": the start button begins a new series next time, and
    // nothing but a start or a return is allowed.
    void reset();

    // "R&etour", possible until the series' first entry is judged or passed:
    // the start button begins a new series next time. Nothing else changes:
    // the series stands where it was, entry on display included, with the
    // same moves allowed.
    bool leave();

    // "&Tirer": the entry at the current position becomes the one on display,
    // with its expected code and an empty box; once the series is finished,
    // "Fin" (the entry last shown keeps its code).
    bool draw();

    // The player's text in the answer box, while it takes typing.
    bool type(const QString &text);

    // "&Vérifier" the box: an empty box judges nothing and hands it the keys.
    // Otherwise its text is upper-cased (a..z only), a single character gets
    // a leading "0", and it is compared exactly with the expected code; the
    // box shows the text as judged, and the position moves on.
    Verdict judge();

    // "Je &passe": the position moves on, counting neither right nor wrong;
    // the box keeps what was typed, and takes no more.
    bool pass();

    // "&Réponse", after a wrong answer: the box shows the expected code, then
    // the next entry may be drawn.
    bool showAnswer();

    // The typed text as it is judged.
    static QString normalisedAnswer(const QString &typed);
    static Question questionFor(int entry);

    const Moves &moves() const { return m_moves; }
    const Shown &shown() const { return m_shown; }
    bool canDraw() const { return m_moves.draw; }
    bool canJudge() const { return m_moves.judge; }
    bool canShowAnswer() const { return m_moves.showAnswer; }
    bool canPass() const { return m_moves.pass; }
    bool canLeave() const { return m_moves.leave; }

    bool isStarted() const { return m_started; }
    bool isFinished() const { return m_tir == Done; }

    const std::array<int, Entries + 1> &tirage_quiz() const { return m_tirage_quiz; }
    int tir() const { return m_tir; }
    const QString &numero_attendu() const { return m_numero_attendu; }
    int nb_essais_quiz() const { return m_nb_essais_quiz; }
    int nb_reussites_quiz() const { return m_nb_reussites_quiz; }
    int nb_erreurs_quiz() const { return m_nb_erreurs_quiz; }

private:
    void countSeriesBegun();
    void writeBox(const QString &text);
    static bool refused();

    RandomSource &m_random;
    Moves m_moves;
    Shown m_shown;
    bool m_started = false; // the start button reads "Ré&initialiser"
    std::array<int, Entries + 1> m_tirage_quiz {}; // entry drawn at each position
    int m_tir = 0; // position on display, then the next one
    QString m_numero_attendu; // code expected for the entry on display
    int m_nb_essais_quiz = 0; // series begun; never reset while the program runs
    int m_nb_reussites_quiz = 0; // of the current series
    int m_nb_erreurs_quiz = 0; // of the current series
};
