// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mapgames.h"

#include "data/catalogue.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <iterator>

namespace MapGames {

namespace {

QString articlePhrase(int department)
{
    return Catalogue::department(department).articlePhrase.toString();
}

QString prefecturePhrase(int department)
{
    return Catalogue::department(department).prefecturePhrase.toString();
}

const Description games[] = {
    { "Localiser les départements", &articlePhrase, &Catalogue::code,
      Placements::Layout::Department, 0xff0000, false, true, false, false },
    { "Localiser les préfectures", &prefecturePhrase, &Catalogue::bareArticlePhrase,
      Placements::Layout::Prefecture, 0x800080, false, true, false, false },
    { "Associer départements et numéros", &Catalogue::numberPhrase, &Catalogue::numbersTooltip,
      Placements::Layout::Department, 0x0000ff, true, false, true, true },
};
static_assert(std::size(games) == MapGameCount);

} // namespace

bool isMapGame(int game)
{
    return game >= DepartmentsGame && game <= NumbersGame;
}

const Description &of(int game)
{
    Q_ASSERT(isMapGame(game));
    return games[game - DepartmentsGame];
}

QString questionOn(const QString &subject)
{
    return (subject.startsWith(QLatin1String("les "))
                ? QCoreApplication::translate("MapGames", "Où sont ")
                : QCoreApplication::translate("MapGames", "Où est "))
        + subject;
}

QString named(int game, int department)
{
    QString text = of(game).question(department);
    if (text.endsWith(QLatin1String(" ?")))
        text.chop(2);
    return text;
}

QString clickedOn(int game, int department)
{
    const QString clicked = named(game, department);
    switch (game) {
    case PrefecturesGame:
        return QCoreApplication::translate("MapGames", "Tu as cliqué sur %1, dans %2.")
            .arg(clicked, Catalogue::bareArticlePhrase(department));
    case NumbersGame:
        return QCoreApplication::translate("MapGames", "Tu as cliqué sur %1, %2.")
            .arg(clicked, Catalogue::bareArticlePhrase(department));
    default:
        return QCoreApplication::translate("MapGames", "Tu as cliqué sur %1.").arg(clicked);
    }
}

} // namespace MapGames
