// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tests that drive the main window share: finding a control by its
// name, and the player's choice of a game.
#pragma once

#include "board/Unit1.h"

#include <QComboBox>
#include <QLatin1String>
#include <QWidget>

template<typename T = QWidget> T *child(QWidget *window, const char *name)
{
    auto *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The player's choice in the selector, as the mouse or keyboard makes it.
inline void choose(TForm1 *form, int entry)
{
    auto *selector = child<QComboBox>(form, "ComboBox1");
    selector->setCurrentIndex(entry);
    emit selector->activated(entry);
}
