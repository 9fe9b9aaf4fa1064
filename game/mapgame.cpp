// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mapgame.h"

#include "platform/random.h"

#include <QtGlobal>

#include <algorithm>

MapGame::MapGame(RandomSource &random)
    : m_random(random)
{
}

void MapGame::choose(int game)
{
    Q_ASSERT(canChoose());
    Q_ASSERT(game >= DepartmentsGame && game <= QuizGame);
    m_jeu = game;
    m_started = false;
    m_judgements.fill(Judgement::Unjudged);
    // Skip and reveal wait for the chosen game's start: used now, they would
    // play on the draw of the game left and wipe the chosen game's counts.
    m_moves = {};
}

MapGame::Start MapGame::start()
{
    m_random.reseed();
    const std::vector<int> order = drawOrder(m_random, Count);
    std::copy(order.begin(), order.end(), m_tirage.begin());
    // In the numbers game every caption stays shown: the numbers are the board.
    m_montres.fill(m_jeu == NumbersGame);
    m_moves = { true, true, true, true };
    if (m_started) {
        raz();
        return Start::Again;
    }
    Counts &c = counts();
    c.erreurs = 0;
    c.reussites = 0;
    m_rang = 1;
    m_started = true;
    return Start::First;
}

MapGame::Outcome MapGame::answer(int department)
{
    Q_ASSERT(canAnswer());
    const int wanted = asked();
    if (department == wanted) {
        m_judgements[std::size_t(wanted)] = Judgement::Found;
        ++counts().reussites;
        return advance({ Outcome::Kind::Found, wanted });
    }
    if (judgement(department) != Judgement::Unjudged)
        return {};
    miss(wanted);
    return advance({ Outcome::Kind::Missed, wanted });
}

MapGame::Outcome MapGame::skip()
{
    Q_ASSERT(canSkip());
    if (m_rang == Count) {
        const Outcome over { Outcome::Kind::Skipped, 0, false, true };
        settle(over);
        return over;
    }
    return advance({ Outcome::Kind::Skipped });
}

MapGame::Outcome MapGame::reveal()
{
    Q_ASSERT(canReveal());
    const Outcome outcome { Outcome::Kind::Missed, asked(), false, m_rang == Count };
    miss(outcome.department);
    if (!outcome.over)
        ++m_rang;
    // The board stays still while the answers are shown, and the game cannot
    // be left until it is over.
    m_moves.answer = false;
    m_moves.choose = false;
    settle(outcome);
    return outcome;
}

void MapGame::raz()
{
    Counts &c = counts();
    c.reussites = 0;
    c.erreurs = 0;
    m_judgements.fill(Judgement::Unjudged);
    m_rang = 1;
}

// The first answer of a game counts a try; the last one ends the game.
MapGame::Outcome MapGame::advance(Outcome outcome)
{
    if (m_rang == 1) {
        outcome.countedTry = true;
        ++counts().essais;
    }
    if (m_rang == Count)
        outcome.over = true;
    else
        ++m_rang;
    settle(outcome);
    return outcome;
}

// Once a game has counted its try, it is played out: no reveal, no other game
// until it is over; once over, only a start or another game.
void MapGame::settle(const Outcome &outcome)
{
    if (outcome.countedTry) {
        m_moves.reveal = false;
        m_moves.choose = false;
    }
    if (outcome.over)
        m_moves = { false, false, false, true };
}

// The department's caption comes out in the two games that hide them; in the
// numbers game the window puts its point back instead.
void MapGame::miss(int department)
{
    ++counts().erreurs;
    m_judgements[std::size_t(department)] = Judgement::Missed;
    if (m_jeu == DepartmentsGame || m_jeu == PrefecturesGame)
        m_montres[std::size_t(department)] = true;
}

int MapGame::tirage(int position) const
{
    Q_ASSERT(position >= 0 && position <= Count);
    return m_tirage[std::size_t(position)];
}

bool MapGame::montre(int department) const
{
    Q_ASSERT(department >= 1 && department <= Count);
    return m_montres[std::size_t(department)];
}

MapGame::Judgement MapGame::judgement(int department) const
{
    Q_ASSERT(department >= 1 && department <= Count);
    return m_judgements[std::size_t(department)];
}

int MapGame::nb_essais(int game) const
{
    return countsOf(game).essais;
}

int MapGame::nb_reussites(int game) const
{
    return countsOf(game).reussites;
}

int MapGame::nb_erreurs(int game) const
{
    return countsOf(game).erreurs;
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

void MapGame::holdForList()
{
    Q_ASSERT(m_jeu == NumbersGame);
    m_started = true;
    m_moves.answer = false;
    m_moves.skip = false;
    m_moves.reveal = false;
}
