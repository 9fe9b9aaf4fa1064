// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pressguard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace {

bool isModifier(int key)
{
    return key == Qt::Key_Alt || key == Qt::Key_Shift || key == Qt::Key_Control
        || key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

} // namespace

PressGuard::PressGuard(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // The presses go to whichever of its widgets is under the pointer or has
    // the focus, and shortcuts are asked of the focus first: the application
    // sees them all before any of them.
    qApp->installEventFilter(this);
}

bool PressGuard::isSettled() const
{
    return !m_shown.isValid()
        || m_shown.elapsed() >= QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

bool PressGuard::inWindow(QObject *watched) const
{
    if (!watched->isWidgetType())
        return false;
    return static_cast<QWidget *>(watched)->window() == m_window;
}

bool PressGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched == m_window && !event->spontaneous()) {
            m_shown.start();
            m_pressedHere.clear();
            m_dropped = {};
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!inWindow(watched) || isSettled())
            return false;
        m_dropped |= static_cast<QMouseEvent *>(event)->button();
        return true;
    case QEvent::MouseButtonRelease: {
        if (!inWindow(watched))
            return false;
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        const bool dropped = m_dropped.testFlag(button);
        m_dropped &= ~Qt::MouseButtons(button);
        return dropped;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Modifiers alone press nothing; Alt must reach the accelerators after them.
        if (!inWindow(watched) || isModifier(key->key()))
            return false;
        const bool held = m_pressedHere.count(key->key()) != 0;
        const bool fresh = !key->isAutoRepeat() && isSettled();
        if (held || fresh) {
            m_pressedHere.insert(key->key());
            return false;
        }
        // Taken as the window's own key and dropped: no shortcut, no press.
        event->accept();
        return true;
    }
    case QEvent::KeyRelease: {
        if (!inWindow(watched))
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->isAutoRepeat())
            return m_pressedHere.count(key->key()) == 0;
        return m_pressedHere.erase(key->key()) == 0 && !isModifier(key->key());
    }
    default:
        return false;
    }
}
