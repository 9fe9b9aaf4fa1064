// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed catalogue of the 96 metropolitan departments and of the overseas
// departments, collectivities and territories, six of which the number quiz
// asks. Read-only; every text that names a department comes from here.
#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace Catalogue {

inline constexpr int DepartmentCount = 96; // department indexes 1..96
inline constexpr int QuizEntryCount = 102; // quiz entries 1..102
inline constexpr int Corse2A = 20;
inline constexpr int Corse2B = 96;

struct Department
{
    QStringView code; // "01".."19", "2A", "21".."95", "2B"
    QStringView name; // "Ain"
    QStringView articlePhrase; // "l'Ain ?"
    QStringView prefecturePhrase; // "Bourg-en-Bresse ?"
    QStringView departmentCaption; // name, with "\r\n" (or the lone "\r" of 13) breaks
    QStringView prefectureCaption; // prefecture without " ?", with breaks
};

// Today's overseas categories, in the order the reference list gives them.
enum class OverseasCategory {
    Department, // art. 73 of the Constitution
    Collectivity, // collectivité d'outre-mer, art. 74
    OtherTerritory, // a status of its own
};

struct OverseasTerritory
{
    QStringView code; // "971".."978"; empty where the list gives none
    QStringView name; // as the list writes it: "Guadeloupe"
    QStringView seat; // the list's remark after the name: "chef-lieu : Basse-Terre"
    OverseasCategory category;
    QStringView quizText; // "La Guadeloupe"; empty for those the quiz does not ask
};

// index 1..96
const Department &department(int index);

// In the list's order: by category, then as the list gives them.
std::span<const OverseasTerritory> overseasTerritories();

QString code(int index);
QString bareArticlePhrase(int index); // "l'Ain"
QString barePrefecture(int index); // "Bourg-en-Bresse"
QString numbersTooltip(int index); // "l'Ain (préf. : Bourg-en-Bresse)"
QString numberPhrase(int index); // "le département n° 01"

// entry 1..102
QString quizText(int entry); // "L'Ain", "La Guadeloupe"
QString quizCode(int entry); // "01", "971"
bool isCollectivity(int entry); // 101, Saint-Pierre-et-Miquelon, only

// Upper-cases the ASCII letters a..z only; everything else stays as it is.
QString upperAscii(QStringView text);

} // namespace Catalogue
