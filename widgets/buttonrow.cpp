// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "buttonrow.h"

#include <QPushButton>

ButtonRow::ButtonRow(QWidget *window)
    : m_window(window)
{
}

QPushButton *ButtonRow::add(const char *name, const QString &text)
{
    auto *button = new QPushButton(text, m_window);
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(true);
    addWidget(button);
    return button;
}
