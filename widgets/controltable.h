// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// One way to build a window's controls from its tables: a row names the
// control, places it, gives its text (marked with QT_TRANSLATE_NOOP in the
// window's context, translated here) and says where the window keeps it.
#pragma once

#include "caption.h"
#include "toolkit.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <QPushButton>
#include <QRect>

namespace ControlTable {

// A push button with the hand cursor, which Enter presses as Space does.
template<typename Keeper, typename Window> struct Button
{
    QPushButton *Keeper::*control;
    const char *name;
    const char *text;
    QRect geometry;
    bool enabled;
    void (Window::*onClick)(); // none: the window connects it itself
};

template<typename Made = QPushButton, typename Keeper, typename Window>
Made *make(Window *window, Keeper &keeper, const Button<Keeper, Window> &row)
{
    auto *button = new Made(
        QCoreApplication::translate(Window::staticMetaObject.className(), row.text), window);
    button->setObjectName(QLatin1String(row.name));
    button->setGeometry(row.geometry);
    button->setEnabled(row.enabled);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(true);
    keeper.*row.control = button;
    if (row.onClick)
        QObject::connect(button, &QPushButton::clicked, window, row.onClick);
    return button;
}

// A line of text at its place, in the windows' face, its size and colour.
template<typename Keeper> struct Text
{
    Caption *Keeper::*control; // none: the window does not keep it
    const char *name;
    const char *text;
    QPoint at;
    int pixelSize;
    bool bold;
    QRgb colour;
    bool visible;
};

template<typename Keeper>
Caption *make(QWidget *window, const char *context, Keeper &keeper, const Text<Keeper> &row)
{
    auto *caption = new Caption(window);
    caption->setObjectName(QLatin1String(row.name));
    caption->setFont(Toolkit::sansSerif(row.pixelSize, row.bold));
    caption->setTextColor(QColor(row.colour));
    caption->setText(QCoreApplication::translate(context, row.text));
    caption->move(row.at);
    caption->setVisible(row.visible);
    if (row.control)
        keeper.*row.control = caption;
    return caption;
}

} // namespace ControlTable
