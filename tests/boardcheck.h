// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player sees of the main window, judged against the rules' state:
// every point's colour and place, every caption, the question, the counts
// and the controls of the moves allowed. The random play runs it after every
// event; the window tests after their moves, through boardMismatch().
#pragma once

#include "board/Unit1.h"
#include "boardsupport.h"
#include "data/catalogue.h"
#include "data/placements.h"
#include "game/playsets.h"
#include "game/quizseries.h"
#include "platform/random.h"
#include "widgets/caption.h"
#include "widgets/dimmedmap.h"
#include "widgets/point.h"

#include <QColor>
#include <QComboBox>
#include <QPoint>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <array>

namespace BoardCheck {

inline constexpr int Departments = Catalogue::DepartmentCount;
using Judgement = MapGame::Judgement;

// "Où est l'Ain ?", "Où sont les Vosges ?"
inline QString questionFor(const QString &subject)
{
    return (subject.startsWith(QLatin1String("les ")) ? QStringLiteral("Où sont ")
                                                      : QStringLiteral("Où est "))
        + subject;
}

// The question texts and tooltips of a map game, from the catalogue.
inline QString libelleOf(int game, int department)
{
    switch (game) {
    case MapGame::PrefecturesGame:
        return Catalogue::department(department).prefecturePhrase.toString();
    case MapGame::NumbersGame:
        return Catalogue::numberPhrase(department);
    default:
        return Catalogue::department(department).articlePhrase.toString();
    }
}

inline QString tooltipOf(int game, int department)
{
    switch (game) {
    case MapGame::PrefecturesGame:
        return Catalogue::bareArticlePhrase(department);
    case MapGame::NumbersGame:
        return Catalogue::numbersTooltip(department);
    default:
        return Catalogue::code(department);
    }
}

// The same, per game 1..3 and department, made once.
struct GameTexts
{
    std::array<std::array<QString, Departments + 1>, 4> libelle, tooltip;

    static const GameTexts &get()
    {
        static const GameTexts texts = [] {
            GameTexts t;
            for (int game = 1; game <= 3; ++game) {
                for (int i = 1; i <= Departments; ++i) {
                    t.libelle[std::size_t(game)][std::size_t(i)] = libelleOf(game, i);
                    t.tooltip[std::size_t(game)][std::size_t(i)] = tooltipOf(game, i);
                }
            }
            return t;
        }();
        return texts;
    }
};

// The sets other than a short round are named, not drawn.
struct NoDraw final : RandomSource
{
    void reseed() override { }
    int uniform(int low, int) override { return low; }
    static NoDraw &get()
    {
        static NoDraw none;
        return none;
    }
};

// --- What broke ---------------------------------------------------------------

inline QString shown(const QString &v)
{
    return QLatin1Char('"') + v + QLatin1Char('"');
}
inline QString shown(int v)
{
    return QString::number(v);
}
inline QString shown(qsizetype v)
{
    return QString::number(v);
}
inline QString shown(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
inline QString shown(const QColor &v)
{
    return v.name();
}
inline QString shown(const QSet<int> &v)
{
    QList<int> sorted(v.begin(), v.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList items;
    for (int i : sorted)
        items << QString::number(i);
    return QLatin1Char('{') + items.join(QLatin1String(", ")) + QLatin1Char('}');
}
inline QString shown(const QPoint &v)
{
    return QStringLiteral("(%1, %2)").arg(v.x()).arg(v.y());
}
inline QString shown(const QUrl &v)
{
    return v.toString();
}
inline QString shown(const MapGame::Moves &v)
{
    return QStringLiteral("answer %1, skip %2, reveal %3, choose %4")
        .arg(v.answer)
        .arg(v.skip)
        .arg(v.reveal)
        .arg(v.choose);
}
inline QString shown(const QuizSeries::Moves &v)
{
    return QStringLiteral("draw %1, judge %2, answer %3, pass %4, leave %5")
        .arg(v.draw)
        .arg(v.judge)
        .arg(v.showAnswer)
        .arg(v.pass)
        .arg(v.leave);
}
inline QString shown(Judgement v)
{
    return v == Judgement::Found ? QStringLiteral("Found")
        : v == Judgement::Missed ? QStringLiteral("Missed")
                                 : QStringLiteral("Unjudged");
}

// Keeps the first property broken: the later ones mostly follow from it.
class Checker
{
public:
    void fail(const QString &what)
    {
        if (m_failure.isEmpty())
            m_failure = what;
    }
    bool that(bool ok, const char *property, int index = -1)
    {
        if (!ok && m_failure.isEmpty())
            m_failure = QString::fromUtf8(property) + where(index);
        return ok;
    }
    template<typename A, typename B>
    bool same(const A &actual, const B &expected, const char *property, int index = -1)
    {
        if (actual == expected)
            return true;
        if (m_failure.isEmpty())
            m_failure = QStringLiteral("%1%2: %3, expected %4")
                            .arg(QString::fromUtf8(property), where(index), shown(actual),
                                 shown(expected));
        return false;
    }
    bool failed() const { return !m_failure.isEmpty(); }
    const QString &failure() const { return m_failure; }

private:
    static QString where(int index)
    {
        return index < 0 ? QString() : QStringLiteral(" [%1]").arg(index);
    }
    QString m_failure;
};

// --- The rules' state, to compare before and after an event ---------------------

struct Board
{
    int jeu = 0;
    bool started = false;
    int rang = 0;
    MapGame::Moves moves;
    std::array<int, Departments + 1> tirage {};
    std::array<Judgement, Departments + 1> judged {};
    std::array<bool, Departments + 1> montre {};
    std::array<int, 4> nb_essais {}, nb_reussites {}, nb_erreurs {};
    PlaySets::Choice choice; // for the next start
    int size = 0;
    bool dealt = false;
    std::array<bool, Departments + 1> asks {};

    static Board of(const MapGame &g)
    {
        Board b;
        b.choice = g.choice();
        b.size = g.size();
        b.dealt = g.isDealt();
        b.jeu = g.jeu();
        b.started = g.isStarted();
        b.rang = g.rang();
        b.moves = g.moves();
        for (int i = 1; i <= g.size(); ++i)
            b.tirage[std::size_t(i)] = g.tirage(i);
        for (int i = 1; i <= Departments; ++i) {
            b.judged[std::size_t(i)] = g.judgement(i);
            b.montre[std::size_t(i)] = g.montre(i);
            b.asks[std::size_t(i)] = g.asks(i);
        }
        for (int game = 1; game <= 3; ++game) {
            b.nb_essais[std::size_t(game)] = g.nb_essais(game);
            b.nb_reussites[std::size_t(game)] = g.nb_reussites(game);
            b.nb_erreurs[std::size_t(game)] = g.nb_erreurs(game);
        }
        return b;
    }
    int asked() const { return tirage[std::size_t(rang)]; }
    Judgement judgement(int i) const { return judged[std::size_t(i)]; }
    // Out of a game over part of the country: grey, no tooltip.
    bool outside(int i) const { return dealt && size < Departments && !asks[std::size_t(i)]; }
    int count(Judgement j) const { return int(std::count(judged.begin() + 1, judged.end(), j)); }
    int tries() const { return nb_essais[std::size_t(jeu)]; }
    int found() const { return nb_reussites[std::size_t(jeu)]; }
    int missed() const { return nb_erreurs[std::size_t(jeu)]; }
    bool operator==(const Board &) const = default;
};

// The main window's controls, found once by their names.
struct BoardControls
{
    explicit BoardControls(TForm1 *form)
        : start(child<QPushButton>(form, "re_commencer"))
        , skip(child<QPushButton>(form, "boutonPasse"))
        , reveal(child<QPushButton>(form, "boutonVoir"))
        , always { start, child<QPushButton>(form, "BitBtn1"), child<QPushButton>(form, "Button1"),
                   child<QPushButton>(form, "boutonAide") }
        , selector(child<QComboBox>(form, "ComboBox1"))
        , regions(child<QComboBox>(form, "ComboRegion"))
        , question(child<Caption>(form, "question"))
        , subject(child<Caption>(form, "deptmt_a_voir"))
        , tries(child<Caption>(form, "essai"))
        , errors(child<Caption>(form, "Nbrerreur"))
        , found(child<Caption>(form, "Nbrreussi"))
    {
    }
    QPushButton *start, *skip, *reveal;
    std::array<QPushButton *, 4> always; // start, close, About, help
    QComboBox *selector, *regions;
    Caption *question, *subject, *tries, *errors, *found;
};

inline void checkBoard(Checker &c, TForm1 *form, const BoardControls &ui)
{
    const MapGame &g = form->game();
    const Board b = Board::of(g);
    QComboBox *selector = ui.selector;
    if (!form->isVisible()) {
        c.same(b.jeu, int(MapGame::QuizGame), "the main window is hidden for the quiz only");
        return;
    }
    if (!c.that(b.jeu >= MapGame::DepartmentsGame && b.jeu <= MapGame::NumbersGame,
                "the main window shows a map game"))
        return;
    c.same(selector->currentIndex(), b.jeu - 1, "the selector shows the game played");

    // The controls are the moves the rules allow, and only those.
    for (int i = 1; i <= Departments; ++i)
        c.same(form->point(i)->isEnabled(), b.moves.answer && g.asks(i),
               "a point takes answers as the rules do, in the set played", i);
    c.same(ui.skip->isEnabled(), b.moves.skip, "Je passe is enabled as the rules allow a skip");
    c.same(ui.reveal->isEnabled(), b.moves.reveal, "Voir is enabled as the rules allow a reveal");
    c.same(selector->isEnabled(), b.moves.choose, "the selector is enabled as the rules allow");
    for (QPushButton *button : ui.always)
        c.that(button->isEnabled(), "start, close, About and help are always enabled");

    // The counts shown are the game's.
    c.same(ui.errors->text(), QString::number(b.missed()), "the errors shown are the game's");
    c.same(ui.found->text(), QString::number(b.found()), "the right answers shown are the game's");
    QString tries = ui.tries->text();
    c.that(tries.startsWith(QStringLiteral("essai n°")), "the try line reads essai n°");
    c.same(tries.mid(8).trimmed(), QString::number(b.tries()), "the tries shown are the game's");

    // Each point shows its judgement; a board dealt shows the game's counts,
    // one chosen and not yet dealt is clear and names every department.
    const bool dealt = ui.question->isVisible();
    for (int i = 1; i <= Departments; ++i)
        c.same(form->point(i)->brushColor(),
               b.outside(i) ? QColor(DimmedMap::Grey) : judgementColour(b.judgement(i)),
               "a point's colour is its judgement, grey out of the game", i);
    for (int i = 1; i <= Departments; ++i)
        c.same(int(form->point(i)->mark()),
               int(b.outside(i)                              ? MapPoint::Mark::None
                       : b.judgement(i) == Judgement::Found  ? MapPoint::Mark::Tick
                       : b.judgement(i) == Judgement::Missed ? MapPoint::Mark::Cross
                                                             : MapPoint::Mark::None),
               "a point's mark is its judgement", i);
    for (int i = 1; i <= Departments; ++i)
        c.same(form->point(i)->isOutOfPlay(), b.outside(i), "a point is out of the game", i);
    if (dealt) {
        c.same(b.count(Judgement::Found), b.found(), "the lime points are the right answers");
        c.same(b.count(Judgement::Missed), b.missed(), "the red points are the errors");
        for (int i = 1; i <= Departments; ++i) {
            c.same(form->caption(i)->isVisible(), b.montre[std::size_t(i)],
                   "a caption is shown as the rules say", i);
            c.same(b.montre[std::size_t(i)],
                   b.jeu == MapGame::NumbersGame || b.judgement(i) == Judgement::Missed,
                   "a caption comes out for a miss, and always in the numbers game", i);
        }
    } else {
        c.same(b.count(Judgement::Unjudged), Departments, "a board not yet dealt is clear");
        for (int i = 1; i <= Departments; ++i)
            c.that(form->caption(i)->isVisible(), "a board not yet dealt names every department",
                   i);
        c.that(!ui.subject->isVisible(), "a board not yet dealt asks nothing");
    }

    // A game dealt over part of the country dims the rest of the map; a board
    // not yet dealt, or dealt over the whole country, dims nothing.
    const QSet<int> &dimmedOutside = child<DimmedMapPicture>(form, "Image1")->played();
    const std::vector<int> &set = g.departments();
    c.same(dimmedOutside,
           g.isDealt() && g.size() < Departments ? QSet<int>(set.begin(), set.end()) : QSet<int>(),
           "the map is dimmed outside the set dealt, and only then");
    // The region selector names the set the next start deals: the one dealt,
    // until another is chosen.
    c.same(ui.regions->currentText(), PlaySets::name(g.choice()),
           "the region selector names the set chosen");
    if (g.isDealt() && g.choice() == g.played())
        c.that(g.choice().kind == PlaySets::Kind::Short
                   || PlaySets::departments(g.choice(), NoDraw::get()) == set,
               "the set dealt is the one the region selector names");

    // Where the player stands in the set played.
    auto *progression = child<Caption>(form, "progression");
    c.same(progression->isVisible(), dealt, "the position is shown while a game is dealt");
    if (dealt)
        c.same(progression->text(), QStringLiteral("Question %1 / %2").arg(b.rang).arg(b.size),
               "the position is the game's, in its set");

    // The question names the department asked.
    if (b.moves.skip) {
        c.that(b.rang >= 1 && b.rang <= Departments, "a game under way stands at a position");
        const int asked = b.asked();
        c.same(b.judgement(asked), Judgement::Unjudged, "the department asked is not yet judged");
        c.same(ui.question->text(), questionFor(form->libelle(asked)),
               "the question names the department asked");
        c.same(ui.subject->text(), form->libelle(asked),
               "the line below the map names the department asked");
        c.that(dealt && ui.subject->isVisible(), "a game under way shows its question");
    }

    // The board of the game chosen: its texts and its layout; in the numbers
    // game a miss puts its point and number back at the design place.
    const GameTexts &texts = GameTexts::get();
    const auto layout = b.jeu == MapGame::PrefecturesGame ? Placements::Layout::Prefecture
                                                          : Placements::Layout::Department;
    for (int i = 1; i <= Departments; ++i) {
        c.same(form->libelle(i), texts.libelle[std::size_t(b.jeu)][std::size_t(i)],
               "the question texts are the game's", i);
        c.same(form->point(i)->toolTip(),
               b.outside(i) ? QString() : texts.tooltip[std::size_t(b.jeu)][std::size_t(i)],
               "the tooltips are the game's, none out of the game", i);
        const bool moved
            = b.jeu == MapGame::NumbersGame && dealt && b.judgement(i) == Judgement::Missed;
        const Placements::Row &row
            = Placements::row(moved ? Placements::Layout::Design : layout, i);
        c.same(form->point(i)->pos(), QPoint(row.pointLeft, row.pointTop),
               "a point stands where the game puts it", i);
        c.same(form->caption(i)->pos(), QPoint(row.captionLeft, row.captionTop),
               "a caption stands where the game puts it", i);
        c.same(form->caption(i)->text(), moved ? Catalogue::code(i) : row.text.toString(),
               "a caption reads what the game puts there", i);
    }
}

// The first property of the board broken, or nothing.
inline QString boardMismatch(TForm1 *form)
{
    Checker c;
    checkBoard(c, form, BoardControls(form));
    return c.failure();
}

} // namespace BoardCheck
