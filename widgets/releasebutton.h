// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A push button that also tells the release of any mouse button over it,
// after its own click: the main window's start button does one thing on the
// click and another on the release. A release it does not take (any button
// but the left) goes on to the window, as for any push button.
#pragma once

#include <QPushButton>

class ReleaseButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

signals:
    void mouseUp(Qt::MouseButton button);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
