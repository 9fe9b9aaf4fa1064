// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playerselector.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// What an entry stands for, in its data.
enum Entry { Guest, Pupil, NewPlayer };

} // namespace

PlayerSelector::PlayerSelector(QWidget *parent)
    : Selector(parent)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, &PlayerSelector::entryActivated);
    setPlayers({}, {}, false);
}

void PlayerSelector::setPlayers(const QStringList &pupils, const QString &current, bool newOffered)
{
    clear();
    addItem(tr("Invité"), int(Guest));
    for (const QString &pupil : pupils) {
        addItem(pupil, int(Pupil));
        // Whole in the open list's tooltip too, however narrow the list.
        setItemData(count() - 1, pupil, Qt::ToolTipRole);
    }
    if (newOffered)
        addItem(tr("Nouveau joueur..."), int(NewPlayer));
    m_player = pupils.contains(current) ? current : QString();
    showPlayer();
}

void PlayerSelector::setPlayer(const QString &pupil)
{
    m_player = findText(pupil) > 0 ? pupil : QString();
    showPlayer();
}

void PlayerSelector::showPlayer()
{
    setCurrentIndex(m_player.isEmpty() ? 0 : findText(m_player));
    const bool elided = fontMetrics().horizontalAdvance(currentText()) > textWidth();
    setToolTip(elided ? currentText() : QString());
}

int PlayerSelector::textWidth() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .width();
}

bool PlayerSelector::isNewEntry(int index) const
{
    return index >= 0 && itemData(index).toInt() == NewPlayer;
}

void PlayerSelector::entryActivated(int index)
{
    if (isNewEntry(index)) {
        // Passed over by the arrows: shown, not asked, until Enter.
        if (!m_keyed)
            emit newPlayerAsked();
        return;
    }
    m_player = itemData(index).toInt() == Pupil ? itemText(index) : QString();
    showPlayer();
    emit playerChosen(m_player);
}

void PlayerSelector::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && isNewEntry(currentIndex())) {
        emit newPlayerAsked();
        event->accept();
        return;
    }
    m_keyed = true;
    Selector::keyPressEvent(event);
    m_keyed = false;
}

void PlayerSelector::focusOutEvent(QFocusEvent *event)
{
    // Left on "Nouveau joueur..." without Enter: the box shows who plays.
    if (isNewEntry(currentIndex()))
        showPlayer();
    Selector::focusOutEvent(event);
}

void PlayerSelector::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, textWidth());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
