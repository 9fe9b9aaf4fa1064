// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sidewindow.h"

#include "toolkit.h"

#include <QKeyEvent>

SideWindow::SideWindow()
    : QWidget(nullptr, Qt::Dialog)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(Toolkit::sansSerif());
}

void SideWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hide();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
