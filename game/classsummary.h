// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What the teacher reads of the class ("Suivi de la classe"), and what a
// pupil reads of their own ("Mon carnet"): counts drawn from the pupils'
// progress, the same on screen, on paper and in the exported table.
#pragma once

#include "game/progress.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

class ClassBook;

namespace ClassSummary {

struct Row
{
    QString name;
    std::array<int, Progress::GameCount + 1> known {}; // by game, slot 0 unused
    Progress::Day lastPlayed = 0; // 0: never
    int due = 0; // over the three map games, today
};

std::vector<Row> rows(const ClassBook &book);

// A game's name as the selector writes it, 1..4.
QString gameName(int game);

// "54 / 96 connus"
QString knownText(int game, int known);
// "18/12/2026", or "jamais"
QString dayText(Progress::Day day);

struct ToLearn
{
    int item = 0;
    int pupils = 0;
};
// The items of a game in box 0 for the most pupils, at most `count`, ties in
// the order of their codes (01 .. 19, 2A, 2B, 21 ..).
std::vector<ToLearn> mostToLearn(const ClassBook &book, int game, int count = 10);

// The table for a spreadsheet: a header row, ";" between fields, UTF-8 with
// a byte-order mark, as French spreadsheets open it.
QByteArray csv(const std::vector<Row> &rows);

// --- A pupil's own ---------------------------------------------------------------

// "Tu connais 12 départements sur 96." ("… numéros sur 102." in the quiz)
QString knownSentence(int game, int known);
// "À revoir aujourd'hui : 3."
QString dueSentence(int due);

struct RegionCount
{
    QString name;
    int known = 0;
    int total = 0;
};
// Each region's known departments in that game, then, for the quiz, overseas.
std::vector<RegionCount> regionCounts(const PupilProgress &pupil, int game);

} // namespace ClassSummary
