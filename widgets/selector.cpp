// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "selector.h"

#include "toolkit.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace {

// The list's rows, with room above and below the entry centred in them for
// the accents of capitals.
class RowDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index)
            + QSize(0, 2 * Toolkit::accentRoom(option.font));
    }
};

} // namespace

Selector::Selector(QWidget *parent)
    : QComboBox(parent)
{
    setItemDelegate(new RowDelegate(this));
    // A click or Tab gives the focus, the wheel does not.
    setFocusPolicy(Qt::StrongFocus);
    // Its frame and its list's in the desktop's own shade, not in the tint of
    // the window it stands on, which the styles darken for their outlines.
    QPalette shades = palette();
    shades.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
    setPalette(shades);
    connect(this, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { setToolTip(text); });
}

QRect Selector::textField(const QStyleOptionComboBox &option) const
{
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                   this);
}

QString Selector::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString text = currentIndex() < 0 ? placeholderText() : option.currentText;
    // The label is drawn a pixel in from each side of the field.
    return fontMetrics().elidedText(text, Qt::ElideRight, textField(option).width() - 2);
}

void Selector::paintEvent(QPaintEvent *)
{
    // As QComboBox draws itself, with the text cut to its field.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty())
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void Selector::showPopup()
{
    // Measured as it opens: the entries may have changed since, and a list
    // never opened costs nothing at start.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
    QComboBox::showPopup();
}

void Selector::wheelEvent(QWheelEvent *event)
{
    // Left to the window beneath, which has nothing to scroll.
    event->ignore();
}
