// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classsummary.h"

#include "data/catalogue.h"
#include "data/regions.h"
#include "game/classbook.h"
#include "game/mapgames.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ClassSummary", text);
}

// The codes' order: 2A and 2B between 19 and 21.
double codeOrder(int item)
{
    return item == Catalogue::Corse2B ? Catalogue::Corse2A + 0.5 : item;
}

QByteArray csvField(const QString &text)
{
    QString field = text;
    if (field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('"'))) {
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field.toUtf8();
}

} // namespace

std::vector<ClassSummary::Row> ClassSummary::rows(const ClassBook &book)
{
    std::vector<Row> rows;
    const Progress::Day today = book.today();
    for (const QString &name : book.names()) {
        const PupilProgress *pupil = book.pupil(name);
        Row row { name, {}, pupil->lastPlayed(), 0 };
        for (int game = 1; game <= Progress::GameCount; ++game) {
            row.known[std::size_t(game)] = pupil->knownCount(game);
            if (MapGames::isMapGame(game))
                row.due += int(pupil->due(game, today).size());
        }
        rows.push_back(row);
    }
    return rows;
}

QString ClassSummary::gameName(int game)
{
    if (MapGames::isMapGame(game))
        return QCoreApplication::translate("MapGames", MapGames::of(game).entry);
    return tr("QUIZ : Associer départements et numéros");
}

QString ClassSummary::knownText(int game, int known)
{
    return tr("%1 / %2 connus").arg(known).arg(Progress::itemCount(game));
}

QString ClassSummary::dayText(Progress::Day day)
{
    return day == 0 ? tr("jamais")
                    : QDate::fromJulianDay(day).toString(QStringLiteral("dd/MM/yyyy"));
}

std::vector<ClassSummary::ToLearn> ClassSummary::mostToLearn(const ClassBook &book, int game,
                                                             int count)
{
    std::vector<ToLearn> items;
    for (int item = 1; item <= Progress::itemCount(game); ++item) {
        int pupils = 0;
        for (const QString &name : book.names()) {
            const Progress::Record *kept = book.pupil(name)->record(game, item);
            if (kept && kept->box == 0)
                ++pupils;
        }
        if (pupils > 0)
            items.push_back({ item, pupils });
    }
    std::sort(items.begin(), items.end(), [](const ToLearn &a, const ToLearn &b) {
        return a.pupils != b.pupils ? a.pupils > b.pupils : codeOrder(a.item) < codeOrder(b.item);
    });
    if (items.size() > std::size_t(count))
        items.resize(std::size_t(count));
    return items;
}

QByteArray ClassSummary::csv(const std::vector<Row> &rows)
{
    QByteArray table("\xEF\xBB\xBF");
    QStringList header { tr("Élève") };
    for (int game = 1; game <= Progress::GameCount; ++game)
        header.append(ClassSummary::gameName(game));
    header << tr("Dernier jour joué") << tr("À revoir aujourd’hui");
    auto line = [&table](const QStringList &fields) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i)
                table.append(';');
            table.append(csvField(fields[i]));
        }
        table.append("\r\n");
    };
    line(header);
    for (const Row &row : rows) {
        QStringList fields { row.name };
        for (int game = 1; game <= Progress::GameCount; ++game)
            fields.append(knownText(game, row.known[std::size_t(game)]));
        fields << dayText(row.lastPlayed) << QString::number(row.due);
        line(fields);
    }
    return table;
}

QString ClassSummary::knownSentence(int game, int known)
{
    if (game == MapGames::QuizGame)
        return known == 1
            ? tr("Tu connais 1 numéro sur %1.").arg(Catalogue::QuizEntryCount)
            : tr("Tu connais %1 numéros sur %2.").arg(known).arg(Catalogue::QuizEntryCount);
    return known == 1
        ? tr("Tu connais 1 département sur %1.").arg(Catalogue::DepartmentCount)
        : tr("Tu connais %1 départements sur %2.").arg(known).arg(Catalogue::DepartmentCount);
}

QString ClassSummary::dueSentence(int due)
{
    return tr("À revoir aujourd’hui\u00a0: %1.").arg(due);
}

std::vector<ClassSummary::RegionCount> ClassSummary::regionCounts(const PupilProgress &pupil,
                                                                  int game)
{
    auto known = [&](int item) {
        const Progress::Record *kept = pupil.record(game, item);
        return kept && Progress::isKnown(*kept);
    };
    std::vector<RegionCount> counts;
    for (int region = 1; region <= Regions::count(); ++region) {
        RegionCount count { Regions::name(region).toString(), 0, 0 };
        for (int department : Regions::members(region)) {
            ++count.total;
            count.known += known(department) ? 1 : 0;
        }
        counts.push_back(count);
    }
    if (game == MapGames::QuizGame) {
        RegionCount overseas { tr("Outre-mer"), 0, 0 };
        for (int entry = Catalogue::DepartmentCount + 1; entry <= Catalogue::QuizEntryCount;
             ++entry) {
            ++overseas.total;
            overseas.known += known(entry) ? 1 : 0;
        }
        counts.push_back(overseas);
    }
    return counts;
}
