// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results.h"

#include "data/catalogue.h"
#include "mapgame.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("GameResults", text);
}

// The department asked, by its name and code, whatever the game asked it by.
QString answer(int department)
{
    return tr("(%1, %2)")
        .arg(Catalogue::department(department).name.toString(), Catalogue::code(department));
}

} // namespace

GameResults GameResults::of(const MapGame &rules)
{
    GameResults r;
    if (!rules.isMapGame())
        return r;
    const int game = rules.jeu();
    r.game = game;
    r.gameName = QCoreApplication::translate("MapGames", rules.description().entry);
    r.setName = PlaySets::name(rules.played());
    r.setSize = rules.size();
    r.setNamesItsSize = rules.played().kind == PlaySets::Kind::Short;
    r.replay = rules.replaySet();
    for (int position = 1; position <= rules.size() && rules.tirage(position); ++position) {
        const MapGame::Question &q = rules.question(position);
        // Always a question, also in the numbers game, whose line asks without its mark.
        const QString asked = MapGames::questionOn(MapGames::named(game, q.department))
            + QStringLiteral(" ? ") + answer(q.department);
        switch (q.result) {
        case MapGame::Result::Pending:
            break;
        case MapGame::Result::Found:
            ++r.found;
            break;
        case MapGame::Result::Missed:
            ++r.missed;
            r.lines << asked + QLatin1Char(' ') + MapGames::clickedOn(game, q.clicked);
            break;
        case MapGame::Result::Shown:
            ++r.shown;
            r.lines << asked + QLatin1Char(' ') + tr("Réponse montrée.");
            break;
        case MapGame::Result::Skipped:
            ++r.skipped;
            r.lines << asked + QLatin1Char(' ') + tr("Question passée.");
            break;
        }
    }
    r.errors = r.missed + r.shown;
    return r;
}
