// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "selector.h"

#include <QWheelEvent>

Selector::Selector(QWidget *parent)
    : QComboBox(parent)
{
    // A click or Tab gives the focus, the wheel does not.
    setFocusPolicy(Qt::StrongFocus);
}

void Selector::wheelEvent(QWheelEvent *event)
{
    // Left to the window beneath, which has nothing to scroll.
    event->ignore();
}
