// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quizseries.h"

#include "platform/random.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace {

// One character as the player sees it: a letter outside the basic plane
// takes two UTF-16 units and still gets its leading "0".
bool isSingleCharacter(const QString &text)
{
    return text.size() == 1 || (text.size() == 2 && text.at(0).isHighSurrogate());
}

// A move that is not allowed stops the sanitizer build, which runs with
// assertions; a player's build refuses it and changes nothing.
bool refused()
{
    Q_ASSERT_X(false, "QuizSeries", "a move the rules do not allow now");
    return true;
}

} // namespace

QuizSeries::QuizSeries(RandomSource &random)
    : m_random(random)
{
}

void QuizSeries::start()
{
    m_random.reseed();
    const std::vector<int> order = drawOrder(m_random, Entries);
    std::copy(order.begin() + 1, order.end(), m_tirage_quiz.begin() + 1);
    m_tir = 1;
    m_nb_reussites_quiz = 0;
    m_nb_erreurs_quiz = 0;
    m_started = true;
    // Any entry left on display by a return belongs to the old order and is
    // not judged against the new one.
    m_moves = { true, false, false, false, true };
}

void QuizSeries::reset()
{
    m_started = false;
    m_moves = {};
}

void QuizSeries::leave()
{
    if (!canLeave() && refused())
        return;
    m_started = false;
}

int QuizSeries::draw()
{
    if (!canDraw() && refused())
        return 0;
    m_moves.draw = false;
    if (isFinished())
        return 0;
    const int entry = m_tirage_quiz[std::size_t(m_tir)];
    m_numero_attendu = Catalogue::quizCode(entry);
    m_moves.judge = true;
    m_moves.pass = true;
    return entry;
}

QuizSeries::Judgement QuizSeries::judge(const QString &typed)
{
    Judgement judgement;
    if (!canJudge() && refused())
        return judgement;
    if (typed.isEmpty())
        return judgement;
    judgement.beginsSeries = countSeriesBegun();
    judgement.answer = normalisedAnswer(typed);
    m_moves.judge = false;
    m_moves.pass = false;
    if (judgement.answer == m_numero_attendu) {
        judgement.verdict = Verdict::Right;
        ++m_nb_reussites_quiz;
        m_moves.draw = true;
    } else {
        judgement.verdict = Verdict::Wrong;
        ++m_nb_erreurs_quiz;
        m_moves.showAnswer = true;
    }
    ++m_tir;
    return judgement;
}

bool QuizSeries::pass()
{
    if (!canPass() && refused())
        return false;
    const bool begins = countSeriesBegun();
    ++m_tir;
    m_moves.draw = true;
    m_moves.judge = false;
    m_moves.pass = false;
    return begins;
}

void QuizSeries::showAnswer()
{
    if (!canShowAnswer() && refused())
        return;
    m_moves.draw = true;
    m_moves.showAnswer = false;
}

// The first entry judged or passed counts the series as begun; from then on a
// return waits for a reset.
bool QuizSeries::countSeriesBegun()
{
    if (m_tir != 1)
        return false;
    ++m_nb_essais_quiz;
    m_moves.leave = false;
    return true;
}

QString QuizSeries::normalisedAnswer(const QString &typed)
{
    QString answer = Catalogue::upperAscii(typed);
    if (isSingleCharacter(answer))
        answer.prepend(QLatin1Char('0'));
    return answer;
}

QuizSeries::Question QuizSeries::questionFor(int entry)
{
    return Catalogue::isCollectivity(entry) ? Question::Collectivity : Question::Department;
}
