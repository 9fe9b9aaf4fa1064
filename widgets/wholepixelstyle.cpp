// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wholepixelstyle.h"

#include "selector.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>
#include <memory>

namespace {

// One logical pixel less where `length` ends in more than half a device pixel.
int whole(int length, qreal ratio)
{
    const qreal device = length * ratio;
    return device - std::floor(device) > 0.5 + 1e-6 ? length - 1 : length;
}

bool isButtonFrame(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_PanelButtonCommand || element == QStyle::PE_FrameButtonBevel
        || element == QStyle::PE_FrameDefaultButton || element == QStyle::PE_PanelButtonBevel;
}

// The option with its frame's size held whole at the painter's scaling; null
// when nothing changes.
template<typename Option>
std::unique_ptr<Option> wholeFrame(const QStyleOption *option, const QPainter *painter)
{
    const auto *given = qstyleoption_cast<const Option *>(option);
    if (!given || !painter || !painter->device())
        return {};
    const qreal ratio = painter->device()->devicePixelRatioF();
    if (ratio == std::floor(ratio))
        return {};
    QRect rect = given->rect;
    rect.setWidth(whole(rect.width(), ratio));
    rect.setHeight(whole(rect.height(), ratio));
    if (rect == given->rect)
        return {};
    auto adjusted = std::make_unique<Option>(*given);
    adjusted->rect = rect;
    return adjusted;
}

} // namespace

void WholePixelStyle::install()
{
    if (qobject_cast<WholePixelStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(
        new WholePixelStyle(QStyleFactory::create(QApplication::style()->name())));
}

void WholePixelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    if (isButtonFrame(element)) {
        if (const auto adjusted = wholeFrame<QStyleOption>(option, painter)) {
            QProxyStyle::drawPrimitive(element, adjusted.get(), painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void WholePixelStyle::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    if (element == CE_PushButtonBevel) {
        if (const auto adjusted = wholeFrame<QStyleOptionButton>(option, painter)) {
            QProxyStyle::drawControl(element, adjusted.get(), painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int WholePixelStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    // A hint asked by the selectors only: no style sheet to parse and apply.
    if (hint == SH_ComboBox_Popup && qobject_cast<const Selector *>(widget))
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
