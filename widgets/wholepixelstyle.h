// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Buttons drawn whole at fractional scalings (125 %, 175 %). The styles draw a
// button's frame into a picture of whole device pixels, its size rounded down:
// where the button's width or height in device pixels ends in more than half a
// pixel, its right or bottom border fell outside that picture. Such a frame is
// drawn one pixel narrower (or lower), which the picture holds whole.
//
// It also drops a selector's list below the selector, as a drop-down list
// does everywhere, rather than over it as some styles place it.
#pragma once

#include <QProxyStyle>

class WholePixelStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    // Wraps the application's style once, whatever it is.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
