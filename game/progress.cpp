// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress.h"

#include "data/catalogue.h"
#include "game/mapgames.h"
#include "platform/random.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Days a box waits before it is due again.
constexpr std::array<int, Progress::TopBox + 1> waits = { 1, 1, 2, 4, 8, 16 };

// The games' names in the file, in the selector's order.
const char *const gameKeys[Progress::GameCount + 1]
    = { nullptr, "departements", "prefectures", "numeros", "quiz" };

QString itemCode(int game, int item)
{
    return game == MapGames::QuizGame ? Catalogue::quizCode(item) : Catalogue::code(item);
}

// A code back to its item: the quiz's entries include the departments'.
int itemOf(int game, const QString &code)
{
    static const QHash<QString, int> entries = [] {
        QHash<QString, int> byCode;
        for (int entry = 1; entry <= Catalogue::QuizEntryCount; ++entry)
            byCode.insert(Catalogue::quizCode(entry), entry);
        return byCode;
    }();
    const int item = entries.value(code, 0);
    return item <= Progress::itemCount(game) ? item : 0;
}

} // namespace

// --- The boxes and the days -------------------------------------------------------

Progress::Record Progress::answered(const Record *before, bool right, Day today)
{
    const Day day = before ? std::max(before->day, today) : today;
    if (!right)
        return { 0, day };
    if (!before)
        return { 1, day };
    // Once a day: a second right answer that day says nothing new.
    if (before->day >= today)
        return *before;
    return { std::min(before->box + 1, TopBox), day };
}

Progress::Day Progress::dueDay(const Record &record)
{
    return record.day + waits[std::size_t(std::clamp(record.box, 0, TopBox))];
}

bool Progress::isDue(const Record &record, Day today)
{
    return today >= dueDay(record);
}

Progress::Shade Progress::shade(const Record *record)
{
    if (!record)
        return Shade::NeverAsked;
    if (record->box == 0)
        return Shade::ToLearn;
    return isKnown(*record) ? Shade::Known : Shade::Learning;
}

Progress::Record Progress::merged(const Record &a, const Record &b)
{
    if (a.day != b.day)
        return a.day > b.day ? a : b;
    return a.box <= b.box ? a : b;
}

int Progress::itemCount(int game)
{
    return game == MapGames::QuizGame ? Catalogue::QuizEntryCount : Catalogue::DepartmentCount;
}

bool Progress::isTracked(int game)
{
    return game >= 1 && game <= GameCount;
}

// --- A pupil -------------------------------------------------------------------------

PupilProgress::PupilProgress(QString name)
    : m_name(std::move(name))
{
}

const PupilProgress::Records &PupilProgress::records(int game) const
{
    return m_records[Progress::isTracked(game) ? std::size_t(game) : 0];
}

const PupilProgress::Record *PupilProgress::record(int game, int item) const
{
    const Records &own = records(game);
    const auto found = own.find(item);
    return found == own.end() ? nullptr : &found->second;
}

void PupilProgress::answer(int game, int item, bool right, Day today)
{
    if (!Progress::isTracked(game) || item < 1 || item > Progress::itemCount(game))
        return;
    set(game, item, Progress::answered(record(game, item), right, today));
}

void PupilProgress::set(int game, int item, Record record)
{
    if (Progress::isTracked(game))
        m_records[std::size_t(game)][item] = record;
}

int PupilProgress::knownCount(int game) const
{
    const Records &own = records(game);
    return int(std::count_if(own.begin(), own.end(),
                             [](const auto &entry) { return Progress::isKnown(entry.second); }));
}

std::vector<int> PupilProgress::due(int game, Day today) const
{
    std::vector<std::pair<Day, int>> overdue; // by due day, the earliest first
    for (const auto &[item, kept] : records(game))
        if (Progress::isDue(kept, today))
            overdue.emplace_back(Progress::dueDay(kept), item);
    std::sort(overdue.begin(), overdue.end());
    std::vector<int> items;
    items.reserve(overdue.size());
    for (const auto &entry : overdue)
        items.push_back(entry.second);
    return items;
}

PupilProgress::Day PupilProgress::lastPlayed() const
{
    Day last = 0;
    for (const Records &game : m_records)
        for (const auto &entry : game)
            last = std::max(last, entry.second.day);
    return last;
}

bool PupilProgress::isEmpty() const
{
    return std::all_of(m_records.begin(), m_records.end(),
                       [](const Records &game) { return game.empty(); });
}

void PupilProgress::mergeFrom(const PupilProgress &other)
{
    for (int game = 1; game <= Progress::GameCount; ++game) {
        Records &own = m_records[std::size_t(game)];
        for (const auto &[item, theirs] : other.records(game)) {
            const auto found = own.find(item);
            own[item] = found == own.end() ? theirs : Progress::merged(found->second, theirs);
        }
    }
}

// --- The file -------------------------------------------------------------------------

QByteArray PupilProgress::toJson() const
{
    QJsonObject games;
    for (int game = 1; game <= Progress::GameCount; ++game) {
        QJsonObject items;
        for (const auto &[item, kept] : records(game))
            items.insert(itemCode(game, item),
                         QJsonObject { { QStringLiteral("boite"), kept.box },
                                       { QStringLiteral("jour"),
                                         QDate::fromJulianDay(kept.day).toString(Qt::ISODate) } });
        games.insert(QLatin1String(gameKeys[game]), items);
    }
    const QJsonObject document { { QStringLiteral("format"), Progress::FormatVersion },
                                 { QStringLiteral("nom"), m_name },
                                 { QStringLiteral("jeux"), games } };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

PupilProgress::Parsed PupilProgress::fromJson(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject root = document.object();
    const int format = root.value(QStringLiteral("format")).toInt(0);
    const QString name = root.value(QStringLiteral("nom")).toString();
    if (format < 1 || name.isEmpty())
        return {};
    Parsed parsed { format > Progress::FormatVersion ? Parse::Newer : Parse::Read,
                    PupilProgress(name) };
    const QJsonObject games = root.value(QStringLiteral("jeux")).toObject();
    for (int game = 1; game <= Progress::GameCount; ++game) {
        const QJsonObject items = games.value(QLatin1String(gameKeys[game])).toObject();
        for (auto entry = items.begin(); entry != items.end(); ++entry) {
            const int item = itemOf(game, entry.key());
            const QJsonObject kept = entry.value().toObject();
            const int box = kept.value(QStringLiteral("boite")).toInt(-1);
            const QDate day
                = QDate::fromString(kept.value(QStringLiteral("jour")).toString(), Qt::ISODate);
            if (item == 0 || box < 0 || box > Progress::TopBox || !day.isValid()) {
                // A newer format may hold what this one cannot read; this
                // one's own file is damaged.
                if (parsed.status == Parse::Newer)
                    continue;
                return {};
            }
            parsed.progress.set(game, item, { box, Progress::dayOf(day) });
        }
    }
    return parsed;
}

// --- Today's review -----------------------------------------------------------------

std::vector<int> Progress::reviewDeal(const PupilProgress &pupil, int game, Day today,
                                      RandomSource &random)
{
    if (!MapGames::isMapGame(game))
        return {};
    std::vector<int> deal = pupil.due(game, today);
    if (deal.size() > std::size_t(ReviewDue))
        deal.resize(std::size_t(ReviewDue));
    std::vector<int> known;
    for (const auto &[item, kept] : pupil.records(game))
        if (isKnown(kept) && !isDue(kept, today))
            known.push_back(item);
    for (int drawn = 0; drawn < ReviewKnown && !known.empty(); ++drawn) {
        const int at = random.uniform(0, int(known.size()) - 1);
        deal.push_back(known[std::size_t(at)]);
        known.erase(known.begin() + at);
    }
    std::sort(deal.begin(), deal.end());
    return deal;
}
