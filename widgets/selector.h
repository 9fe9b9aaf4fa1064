// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A selector of the board: a drop-down list that the mouse wheel passes over.
// A plain combo box turns its choice with the wheel, and takes the focus with
// it: a pupil scrolling over the window would change the game being played.
// Its list and its keys still choose. Closed, it shows its choice whole or
// cut with "…" (some styles cut it mid-letter), and tells it whole in its
// tooltip.
#pragma once

#include <QComboBox>

class QStyleOptionComboBox;

class Selector : public QComboBox
{
    Q_OBJECT

public:
    explicit Selector(QWidget *parent = nullptr);

    // The choice as the closed selector draws it.
    QString shownText() const;

    // The open list as wide as its longest entry, however narrow the box.
    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textField(const QStyleOptionComboBox &option) const;
};
