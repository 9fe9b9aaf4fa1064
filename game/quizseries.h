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

    struct Judgement
    {
        Verdict verdict = Verdict::NotJudged;
        QString answer; // the typed text as it was judged, shown in the box
        bool beginsSeries = false; // the first entry of the series: a series begun
    };

    // What the player may do now; the quiz window enables exactly these
    // buttons, and each move below refuses to be played when it is not
    // allowed: nothing changes, a draw gives 0, a judgement judges nothing,
    // a pass begins nothing. The start button, which also resets, is always
    // allowed.
    struct Moves
    {
        bool draw = false; // "&Tirer"
        bool judge = false; // "&Vérifier", and Enter in the answer box
        bool showAnswer = false; // "&Réponse"
        bool pass = false; // "Je &passe", and "+" in the answer box
        bool leave = true; // "R&etour"

        friend bool operator==(const Moves &, const Moves &) = default;
    };

    explicit QuizSeries(RandomSource &random);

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
    void leave();

    // "&Tirer": the entry at the current position, which becomes the one on
    // display with its expected code; 0 once the series is finished (the
    // entry last shown keeps its code).
    int draw();

    // "&Vérifier": an empty text judges nothing. Otherwise the text is
    // upper-cased (a..z only), a single character gets a leading "0", and it
    // is compared exactly with the expected code; the position moves on.
    Judgement judge(const QString &typed);

    // "Je &passe": the position moves on, counting neither right nor wrong.
    // Returns true when this pass begins the series.
    bool pass();

    // "&Réponse", after a wrong answer: the expected code is shown, then the
    // next entry may be drawn.
    void showAnswer();

    // The typed text as it is judged.
    static QString normalisedAnswer(const QString &typed);
    static Question questionFor(int entry);

    const Moves &moves() const { return m_moves; }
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
    bool countSeriesBegun();

    RandomSource &m_random;
    Moves m_moves;
    bool m_started = false; // the start button reads "Ré&initialiser"
    std::array<int, Entries + 1> m_tirage_quiz {}; // entry drawn at each position
    int m_tir = 0; // position on display, then the next one
    QString m_numero_attendu; // code expected for the entry on display
    int m_nb_essais_quiz = 0; // series begun; never reset while the program runs
    int m_nb_reussites_quiz = 0; // of the current series
    int m_nb_erreurs_quiz = 0; // of the current series
};
