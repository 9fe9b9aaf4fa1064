// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// For the browser test only (TERVALIS_WEB_TEST_HOOK): the page cannot read
// what the canvas shows, so this tells it, as JSON in window.tervalisProbe,
// several times a second: the department asked, every point's place and
// colour, the code the quiz expects, and every shown control's text and place
// (a menu's lines too).
// Places are in the game's own pixels on the page's screen; `ratio` (the
// windows' device pixel ratio) turns them into device pixels.
#pragma once

#include <QJsonArray>
#include <QObject>
#include <QTimer>

class WindowSet;

class WebProbe final : public QObject
{
    Q_OBJECT

public:
    explicit WebProbe(const WindowSet &windows);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void publish();

    const WindowSet &m_windows;
    QTimer m_timer;
    QJsonArray m_presses; // the last mouse buttons: where Qt took them, and which widget
};
