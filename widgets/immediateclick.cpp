// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "immediateclick.h"

#include <QAbstractButton>
#include <QShortcutEvent>
#include <QWidget>

void ImmediateClick::installOn(QWidget *window)
{
    auto *filter = new ImmediateClick(window);
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        button->installEventFilter(filter);
}

bool ImmediateClick::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    // An ambiguous accelerator only moves the focus, as Qt does.
    if (static_cast<QShortcutEvent *>(event)->isAmbiguous())
        return false;
    auto *button = static_cast<QAbstractButton *>(watched);
    button->setFocus(Qt::ShortcutFocusReason);
    button->click(); // does nothing on a disabled button
    return true;
}
