// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A window the game opens beside the main one (the results, the carnet, the
// class's summary): a dialog to the desktop, in the game's face, that hides
// on a close request or Escape, as a dialog closes, and never ends the
// program, which ends with the main window.
#pragma once

#include <QWidget>

class QKeyEvent;

class SideWindow : public QWidget
{
    Q_OBJECT

public:
    SideWindow();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
