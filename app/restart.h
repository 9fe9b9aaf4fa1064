// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting the game again, at another size: the new program is started
// before this one ends. Tests record the request instead.
#pragma once

#include <QStringList>
#include <QtGlobal>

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
