// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt presses a button for its accelerator (Alt and the underlined letter) with
// a short animation and emits the click only at its end, 100 ms later. By then
// the game may have moved on, and a second press in between is lost. Installed
// on a window's buttons, this filter clicks them at once instead.
#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

class ImmediateClick : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Every push button below the window.
    static void installOn(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
