// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that appears under the player's hand, at the end of a game, must
// not take the rest of what that hand was doing: the second press of a double
// click, a key still held or pressed again by habit. Installed on a window,
// this guard drops every press on it within the double-click interval after
// it is shown, and any key pressed before it was shown (its repeats and its
// release), until that key is let go.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <set>

class QWidget;

class PressGuard : public QObject
{
    Q_OBJECT

public:
    // Guards `window` and every widget in it.
    explicit PressGuard(QWidget *window);

    // The double-click interval since the window was last shown has passed.
    bool isSettled() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inWindow(QObject *watched) const;

    QWidget *m_window;
    QElapsedTimer m_shown;
    // The keys pressed while the window takes keys, still held.
    std::set<int> m_pressedHere;
    // The mouse buttons whose press was dropped: their release goes too.
    Qt::MouseButtons m_dropped;
};
