// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What a pupil knows, game by game: for each department (each quiz entry)
// ever asked, a box and the day it was last asked. A miss, an answer shown
// or a skip puts it in box 0; a right answer at the first try moves it up a
// box, once a day at most, up to the top box. The higher the box, the longer
// it waits before it is asked again: spaced over days, recalled just before
// it is forgotten.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <map>
#include <vector>

class RandomSource;

namespace Progress {

inline constexpr int TopBox = 5;
// Known from this box on: right at the first try on three different days
// since the last miss.
inline constexpr int KnownBox = 3;
// The games whose progress is kept: the three map games and the quiz, by
// their number in the game selector.
inline constexpr int GameCount = 4;
// A review deals at most this many due departments, and this many already
// known on top of them: what is known is tested again.
inline constexpr int ReviewDue = 20;
inline constexpr int ReviewKnown = 4;
// The version of the pupil's file this program writes.
inline constexpr int FormatVersion = 1;

// Days count as Julian day numbers: one a day, whatever the calendar.
using Day = qint64;
inline Day dayOf(QDate date)
{
    return date.toJulianDay();
}

struct Record
{
    int box = 0;
    Day day = 0; // last asked

    friend bool operator==(const Record &, const Record &) = default;
};

// How the carnet shades an item.
enum class Shade { NeverAsked, ToLearn, Learning, Known };

// After an answer on `today`. A clock set back finds the record's own day
// later than today: the answer counts as given that day, so that nothing is
// lost and nothing is due twice.
Record answered(const Record *before, bool right, Day today);
// The first day it is due again: box 0 the next day, then after 1, 2, 4, 8
// and 16 days.
Day dueDay(const Record &record);
bool isDue(const Record &record, Day today);
inline bool isKnown(const Record &record)
{
    return record.box >= KnownBox;
}
Shade shade(const Record *record);
// Two records of the same item, from two PCs: the later day wins; on the
// same day, the lower box.
Record merged(const Record &a, const Record &b);

// The items of a game: 96 departments, or the quiz's 102 entries.
int itemCount(int game);
bool isTracked(int game);

} // namespace Progress

class PupilProgress
{
public:
    using Day = Progress::Day;
    using Record = Progress::Record;
    using Records = std::map<int, Record>; // by department (quiz entry)

    PupilProgress() = default;
    explicit PupilProgress(QString name);

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // Game 1..4; nothing for another.
    const Records &records(int game) const;
    const Record *record(int game, int item) const;
    void answer(int game, int item, bool right, Day today);
    void set(int game, int item, Record record);

    int knownCount(int game) const;
    // The items due on `today`, the longest overdue first (ties by item).
    std::vector<int> due(int game, Day today) const;
    // The last day anything was asked; 0 for never.
    Day lastPlayed() const;
    bool isEmpty() const;

    // Every record of the other, as `merged` settles each item.
    void mergeFrom(const PupilProgress &other);

    // A readable JSON document with its format's version.
    QByteArray toJson() const;
    enum class Parse { Read, Damaged, Newer };
    struct Parsed;
    static Parsed fromJson(const QByteArray &bytes);

    friend bool operator==(const PupilProgress &, const PupilProgress &) = default;

private:
    QString m_name;
    std::array<Records, Progress::GameCount + 1> m_records {}; // slot 0 unused
};

struct PupilProgress::Parsed
{
    Parse status = Parse::Damaged;
    // For a newer format, what could be read of it (at least the name).
    PupilProgress progress;
};

namespace Progress {

// What "À revoir aujourd'hui" deals in a map game: the due departments, the
// longest overdue first, at most ReviewDue, then up to ReviewKnown drawn at
// random among the known ones not due. Ascending.
std::vector<int> reviewDeal(const PupilProgress &pupil, int game, Day today, RandomSource &random);

} // namespace Progress
