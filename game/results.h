// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// How a map game went, once it is over: the game and the set played, the
// counts of each kind of answer, one line per question not found, and the
// departments a mistakes round asks again. The rules' side, without widgets;
// windows/results.h is the window that shows it.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class MapGame;

struct GameResults
{
    int game = 0;
    QString gameName; // "Localiser les départements"
    QString setName; // "Bretagne", "Toute la France"...
    int setSize = 0;
    bool setNamesItsSize = false; // "20 départements au hasard"
    int found = 0;
    // As the main window counts them: the wrong clicks and the answers shown.
    int errors = 0;
    int missed = 0; // wrong clicks
    int shown = 0;
    int skipped = 0;
    // In the order asked, each naming the department asked and what was
    // clicked: "Où est Nîmes ? (Gard, 30) Tu as cliqué sur Montpellier, dans l'Hérault."
    QStringList lines;
    std::vector<int> replay; // missed, shown or skipped

    static GameResults of(const MapGame &rules);
};
