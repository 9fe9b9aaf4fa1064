// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The row of push buttons at the foot of the results, the carnet and the
// class's summary, laid out left to right as they are added.
#pragma once

#include <QHBoxLayout>

class QPushButton;
class QString;
class QWidget;

class ButtonRow final : public QHBoxLayout
{
public:
    // The buttons are `window`'s; the row is added to its layout by the caller.
    explicit ButtonRow(QWidget *window);

    // A button named for the tests and the screen readers' scripts, with the
    // hand cursor; Enter presses it while it has the keys.
    QPushButton *add(const char *name, const QString &text);

private:
    QWidget *m_window;
};
