// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tests that drive the main window share: finding a control by its
// name, the player's choice of a game, what a point's colour says, and clicks
// and keys delivered as the platform delivers them.
#pragma once

#include "board/Unit1.h"
#include "data/catalogue.h"
#include "widgets/point.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLatin1String>
#include <QList>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

template<typename T = QWidget> T *child(QWidget *window, const char *name)
{
    auto *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// A still blue point other than the one asked: a wrong answer.
inline int wrongBluePoint(TForm1 *form)
{
    for (int i = 1; i <= Catalogue::DepartmentCount; ++i)
        if (i != form->game().asked() && form->point(i)->brushColor() == QColor(Qt::blue))
            return i;
    return 0;
}

// The player's choice in the selector, as the mouse or keyboard makes it.
inline void choose(TForm1 *form, int entry)
{
    auto *selector = child<QComboBox>(form, "ComboBox1");
    // A player cannot choose while a game holds the selector.
    if (!selector->isEnabled())
        qFatal("the selector is disabled: no game can be chosen now");
    selector->setCurrentIndex(entry);
    emit selector->activated(entry);
}

// A point's fill tells how the game judged its department.
inline QColor judgementColour(MapGame::Judgement judgement)
{
    switch (judgement) {
    case MapGame::Judgement::Found:
        return QColor(0, 255, 0);
    case MapGame::Judgement::Missed:
        return QColor(255, 0, 0);
    case MapGame::Judgement::Unjudged:
        break;
    }
    return QColor(0, 0, 255);
}

// Whether a click at this place of its window reaches the control (or a
// part of it): the window hands it to what lies on top there.
inline bool reaches(const QWidget *control, QPoint inWindow)
{
    const QWidget *under = control->window()->childAt(inWindow);
    return under == control || (under && control->isAncestorOf(under));
}

// The places in its window, every `step` pixels of the control, where a click
// reaches the control.
inline QList<QPoint> clickSpots(const QWidget *control, int step = 2)
{
    QList<QPoint> spots;
    for (int y = step / 2; y < control->height(); y += step) {
        for (int x = step / 2; x < control->width(); x += step) {
            const QPoint at = control->mapTo(control->window(), QPoint(x, y));
            if (reaches(control, at))
                spots.append(at);
        }
    }
    return spots;
}

// A click at a place of a window: the window finds the control beneath, as it
// does for the player's mouse.
inline void clickInWindow(QWidget *window, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(window->windowHandle(), button, {}, at);
}

// A key pressed while `window` is active: it goes to the control that has the
// focus there, through the window's shortcuts first.
inline void pressKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
}
