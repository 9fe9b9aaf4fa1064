// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "releasebutton.h"

#include <QMouseEvent>

void ReleaseButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool over = rect().contains(event->position().toPoint());
    const Qt::MouseButton button = event->button();
    QPushButton::mouseReleaseEvent(event); // the click comes first
    if (over)
        emit mouseUp(button);
}
