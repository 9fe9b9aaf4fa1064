// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A selector of the board: a drop-down list that the mouse wheel passes over.
// A plain combo box turns its choice with the wheel, and takes the focus with
// it: a pupil scrolling over the window would change the game being played.
// Its list and its keys still choose.
#pragma once

#include <QComboBox>

class Selector : public QComboBox
{
    Q_OBJECT

public:
    explicit Selector(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
