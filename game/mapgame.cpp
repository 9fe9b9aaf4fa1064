// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mapgame.h"

#include "data/catalogue.h"
#include "platform/random.h"

#include <QtGlobal>

#include <algorithm>
#include <numeric>
#include <utility>

MapGame::MapGame(RandomSource &random, std::vector<int> departments)
    : m_random(random)
    , m_departments(std::move(departments))
    , m_positionOf(std::size_t(Catalogue::DepartmentCount + 1), 0)
{
    Q_ASSERT(!m_departments.empty());
    if (m_departments != PlaySets::wholeCountry())
        m_choice = PlaySets::listed(m_departments);
    m_played = m_choice;
    markAsked();
}

void MapGame::setChoice(PlaySets::Choice choice)
{
    m_choice = std::move(choice);
}

std::vector<int> MapGame::chosenDepartments() const
{
    if (m_choice == m_played)
        return m_departments;
    if (m_choice.kind == PlaySets::Kind::Short)
        return PlaySets::wholeCountry();
    // Only a short round draws: the others name their departments.
    return PlaySets::departments(m_choice, m_random);
}

bool MapGame::asks(int department) const
{
    return department >= 1 && std::size_t(department) < m_asks.size()
        && m_asks[std::size_t(department)];
}

void MapGame::markAsked()
{
    m_asks.assign(std::size_t(Catalogue::DepartmentCount + 1), false);
    for (int department : m_departments)
        m_asks[std::size_t(department)] = true;
}

std::vector<int> MapGame::replaySet() const
{
    std::vector<int> set;
    for (std::size_t position = 1; position < m_questions.size(); ++position) {
        const Question &q = m_questions[position];
        if (q.result == Result::Missed || q.result == Result::Shown || q.result == Result::Skipped)
            set.push_back(q.department);
    }
    return set;
}

// A move that is not allowed stops the sanitizer build, which runs with
// assertions; a player's build refuses it and changes nothing.
MapGame::Outcome MapGame::refused()
{
    Q_ASSERT_X(false, "MapGame", "a move the rules do not allow now");
    return { Outcome::Kind::Refused };
}

bool MapGame::choose(int game)
{
    if (!m_moves.choose || !(MapGames::isMapGame(game) || game == QuizGame)) {
        refused();
        return false;
    }
    m_jeu = game;
    m_started = false;
    m_dealt = false;
    m_held = false;
    m_triedByClick = false;
    m_last = {};
    clearResults();
    // Skip and reveal wait for the chosen game's start: used now, they would
    // play on the draw of the game left and wipe the chosen game's counts.
    m_moves = {};
    return true;
}

MapGame::Start MapGame::start()
{
    m_random.reseed();
    m_played = m_choice;
    m_departments = PlaySets::departments(m_played, m_random);
    Q_ASSERT(!m_departments.empty());
    markAsked();
    std::fill(m_positionOf.begin(), m_positionOf.end(), 0);
    const std::vector<int> order = drawOrder(m_random, size());
    m_questions.assign(order.size(), Question {});
    for (std::size_t position = 1; position < order.size(); ++position) {
        const int department = m_departments[std::size_t(order[position] - 1)];
        m_questions[position].department = department;
        m_positionOf[std::size_t(department)] = int(position);
    }
    // In the numbers game every caption stays shown: the numbers are the board.
    m_shownAtStart = isMapGame() && description().captionsShown;
    m_moves = { true, true, true, true };
    m_dealt = true;
    m_held = false;
    m_revealing = false;
    m_startedOnce = true;
    m_last = {};
    if (m_started) {
        raz();
        return Start::Again;
    }
    Counts &c = counts();
    c.missed = 0;
    c.found = 0;
    m_rang = 1;
    m_started = true;
    m_countsShown = true;
    return Start::First;
}

MapGame::Outcome MapGame::answer(int department)
{
    if (!m_moves.answer)
        return refused();
    const int wanted = asked();
    Outcome outcome;
    if (department == wanted) {
        m_questions[std::size_t(m_rang)].result = Result::Found;
        ++counts().found;
        outcome = advance({ Outcome::Kind::Found, wanted });
    } else if (judgement(department) != Judgement::Unjudged || !asks(department)) {
        // A point already judged, or one the game does not ask, changes nothing.
        return {};
    } else {
        miss(Result::Missed, department);
        outcome = advance({ Outcome::Kind::Missed, wanted, department });
    }
    if (outcome.countedTry)
        m_triedByClick = true;
    m_last = outcome;
    return outcome;
}

MapGame::Outcome MapGame::skip()
{
    if (!m_moves.skip)
        return refused();
    m_questions[std::size_t(m_rang)].result = Result::Skipped;
    // As any answer: a try at the first position, even in a set of one.
    m_last = advance({ Outcome::Kind::Skipped });
    if (m_last.countedTry)
        m_triedByClick = false;
    return m_last;
}

MapGame::Outcome MapGame::reveal()
{
    if (!m_moves.reveal)
        return refused();
    const Outcome outcome { Outcome::Kind::Shown, asked(), 0, false, m_rang == size() };
    miss(Result::Shown, 0);
    if (!outcome.over)
        ++m_rang;
    m_revealing = true;
    // The board stays still while the answers are shown, and the game cannot
    // be left until it is over.
    m_moves.answer = false;
    m_moves.choose = false;
    m_last = settle(outcome);
    return m_last;
}

void MapGame::raz()
{
    Counts &c = counts();
    c.found = 0;
    c.missed = 0;
    clearResults();
    m_rang = 1;
}

void MapGame::clearResults()
{
    for (Question &q : m_questions) {
        q.result = Result::Pending;
        q.clicked = 0;
    }
}

// The first answer of a game counts a try; the last one ends the game.
MapGame::Outcome MapGame::advance(Outcome outcome)
{
    if (m_rang == 1) {
        outcome.countedTry = true;
        ++counts().tries;
    }
    if (m_rang == size())
        outcome.over = true;
    else
        ++m_rang;
    return settle(outcome);
}

// Once a game has counted its try, it is played out: no reveal, no other game
// until it is over; once over, only a start or another game.
MapGame::Outcome MapGame::settle(const Outcome &outcome)
{
    if (outcome.countedTry) {
        m_moves.reveal = false;
        m_moves.choose = false;
    }
    if (outcome.over)
        m_moves = { false, false, false, true };
    return outcome;
}

// Charged to the department asked, whatever point was clicked.
void MapGame::miss(Result result, int clicked)
{
    ++counts().missed;
    Question &q = m_questions[std::size_t(m_rang)];
    q.result = result;
    q.clicked = clicked;
}

int MapGame::tirage(int position) const
{
    Q_ASSERT(position >= 0 && position <= size());
    if (position < 1 || std::size_t(position) >= m_questions.size())
        return 0;
    return m_questions[std::size_t(position)].department;
}

const MapGame::Question &MapGame::question(int position) const
{
    Q_ASSERT(position >= 1 && std::size_t(position) < m_questions.size());
    return m_questions[std::size_t(position)];
}

bool MapGame::montre(int department) const
{
    return m_shownAtStart
        || (isMapGame() && description().missShowsCaption
            && judgement(department) == Judgement::Missed);
}

MapGame::Judgement MapGame::judgement(int department) const
{
    if (department < 1 || std::size_t(department) >= m_positionOf.size())
        return Judgement::Unjudged;
    const int position = m_positionOf[std::size_t(department)];
    if (position == 0 || std::size_t(position) >= m_questions.size())
        return Judgement::Unjudged;
    switch (m_questions[std::size_t(position)].result) {
    case Result::Found:
        return Judgement::Found;
    case Result::Missed:
    case Result::Shown:
        return Judgement::Missed;
    case Result::Pending:
    case Result::Skipped:
        break;
    }
    return Judgement::Unjudged;
}

int MapGame::nb_essais(int game) const
{
    return countsOf(game).tries;
}

int MapGame::nb_reussites(int game) const
{
    return countsOf(game).found;
}

int MapGame::nb_erreurs(int game) const
{
    return countsOf(game).missed;
}

MapGame::Counts &MapGame::counts()
{
    Q_ASSERT(m_jeu >= NoGame && m_jeu <= QuizGame);
    return m_counts[std::size_t(m_jeu)];
}

const MapGame::Counts &MapGame::countsOf(int game) const
{
    Q_ASSERT(game >= NoGame && game <= QuizGame);
    return m_counts[std::size_t(game)];
}

bool MapGame::holdForList()
{
    if (!isMapGame() || !description().withList) {
        refused();
        return false;
    }
    if (!m_held) {
        m_movesBeforeHold = m_moves;
        m_startedBeforeHold = m_started;
    }
    m_started = true;
    m_held = true;
    m_moves.answer = false;
    m_moves.skip = false;
    m_moves.reveal = false;
    return true;
}

bool MapGame::resumeFromList()
{
    if (!m_held) {
        refused();
        return false;
    }
    m_held = false;
    m_started = m_startedBeforeHold;
    m_moves = m_movesBeforeHold;
    return true;
}
