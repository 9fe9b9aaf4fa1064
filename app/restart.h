// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting the game again, at another size: the new program is started
// before this one ends. Tests record the request instead.
#pragma once

#include "game/mapgames.h"
#include "game/playsets.h"

#include <QList>
#include <QStringList>
#include <QUrlQuery>
#include <QtGlobal>

#include <utility>

class Restarter
{
public:
    virtual ~Restarter() = default;
    // False when the program could not be started.
    virtual bool restart(const QStringList &arguments) = 0;
};

#if QT_CONFIG(process)
// The same program, from the same folder (the help is looked for there first).
class ProcessRestarter final : public Restarter
{
public:
    bool restart(const QStringList &arguments) override;
};
#endif

#ifdef Q_OS_WASM
// In the browser, where nothing starts a program: the page loads again, asking
// for the size in its address.
class PageRestarter final : public Restarter
{
public:
    bool restart(const QStringList &arguments) override;
};
#endif

// What a restart keeps: the game and the set chosen, on the new program's
// command line ("--jeu=2", "--ensemble=region:5"). The tries start again at 0.
struct KeptChoices
{
    int game = MapGames::DepartmentsGame;
    PlaySets::Choice set;

    friend bool operator==(const KeptChoices &, const KeptChoices &) = default;
};

QStringList argumentsFor(const KeptChoices &kept);
// What is not understood is left at its default: the whole country, the
// departments game.
KeptChoices keptFrom(const QStringList &arguments);

// In the browser the page's address carries a restart's arguments instead,
// the size with them: "?taille=ecran&jeu=2&ensemble=region:5".
QList<std::pair<QString, QString>> pageItemsFor(const QStringList &arguments);
// The game's and the set's arguments the page's address gives, for keptFrom()
// to read with the same care as a command line's.
QStringList argumentsFromPage(const QUrlQuery &page);
