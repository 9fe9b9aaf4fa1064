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

} // namespace

QuizSeries::QuizSeries(RandomSource &random)
    : m_random(random)
{
}

// A move that is not allowed stops the sanitizer build, which runs with
// assertions; a player's build refuses it and changes nothing.
bool QuizSeries::refused()
{
    Q_ASSERT_X(false, "QuizSeries", "a move the rules do not allow now");
    return false;
}

void QuizSeries::open()
{
    m_shown.name = Shown::Name::Unknown;
    writeBox(QStringLiteral("?"));
    m_shown.focus = Shown::Focus::Start;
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
    m_shown.countsShown = true;
    m_shown.focus = Shown::Focus::Draw;
}

void QuizSeries::reset()
{
    m_started = false;
    m_moves = {};
    // The box keeps its text's colour and whether it takes typing.
    m_shown.questionShown = false;
    m_shown.name = Shown::Name::Unknown;
    m_shown.drawnAt = 0;
    writeBox(QString());
    m_shown.verdict = Verdict::NotJudged;
    m_shown.countsShown = false;
    m_shown.focus = Shown::Focus::Stay;
}

bool QuizSeries::leave()
{
    if (!canLeave())
        return refused();
    m_started = false;
    m_shown.focus = Shown::Focus::Stay;
    return true;
}

bool QuizSeries::draw()
{
    if (!canDraw())
        return refused();
    m_moves.draw = false;
    if (m_tir == 1)
        m_shown.questionShown = true;
    if (isFinished()) {
        m_shown.name = Shown::Name::End;
        m_shown.focus = Shown::Focus::Stay;
        return true;
    }
    const int entry = m_tirage_quiz[std::size_t(m_tir)];
    m_numero_attendu = Catalogue::quizCode(entry);
    m_moves.judge = true;
    m_moves.pass = true;
    m_shown.name = Shown::Name::Entry;
    m_shown.entry = entry;
    m_shown.drawnAt = m_tir;
    m_shown.boxOpen = true;
    writeBox(QString());
    m_shown.verdict = Verdict::NotJudged;
    m_shown.answerShown = false;
    m_shown.focus = Shown::Focus::Box;
    return true;
}

bool QuizSeries::type(const QString &text)
{
    if (!m_shown.boxOpen)
        return refused();
    m_shown.box = text;
    return true;
}

QuizSeries::Verdict QuizSeries::judge()
{
    if (!canJudge()) {
        refused();
        return Verdict::NotJudged;
    }
    if (m_shown.box.isEmpty()) {
        m_shown.focus = Shown::Focus::Box;
        return Verdict::NotJudged;
    }
    countSeriesBegun();
    const QString answer = normalisedAnswer(m_shown.box);
    m_moves.judge = false;
    m_moves.pass = false;
    const Verdict verdict = answer == m_numero_attendu ? Verdict::Right : Verdict::Wrong;
    if (verdict == Verdict::Right) {
        ++m_nb_reussites_quiz;
        m_moves.draw = true;
    } else {
        ++m_nb_erreurs_quiz;
        m_moves.showAnswer = true;
    }
    ++m_tir;
    writeBox(answer);
    m_shown.boxOpen = false;
    m_shown.verdict = verdict;
    m_shown.focus = verdict == Verdict::Right ? Shown::Focus::Draw : Shown::Focus::ShowAnswer;
    return verdict;
}

bool QuizSeries::pass()
{
    if (!canPass())
        return refused();
    countSeriesBegun();
    ++m_tir;
    m_moves.draw = true;
    m_moves.judge = false;
    m_moves.pass = false;
    m_shown.boxOpen = false;
    m_shown.focus = Shown::Focus::Draw;
    return true;
}

bool QuizSeries::showAnswer()
{
    if (!canShowAnswer())
        return refused();
    m_moves.draw = true;
    m_moves.showAnswer = false;
    writeBox(m_numero_attendu);
    m_shown.answerShown = true;
    m_shown.focus = Shown::Focus::Draw;
    return true;
}

void QuizSeries::writeBox(const QString &text)
{
    m_shown.box = text;
    ++m_shown.boxWrites;
}

// The first entry judged or passed counts the series as begun; from then on a
// return waits for a reset.
void QuizSeries::countSeriesBegun()
{
    if (m_tir != 1)
        return;
    ++m_nb_essais_quiz;
    m_moves.leave = false;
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
