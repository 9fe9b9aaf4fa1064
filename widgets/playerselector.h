// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Who plays: "Invité" first, then the pupils of the class, then "Nouveau
// joueur...", which asks for a name. That question opens only when the entry
// is chosen from the open list or by Enter on it, never as the arrow keys
// pass over it. A long name is elided in the closed box and whole in its
// tooltip.
#pragma once

#include "widgets/selector.h"

#include <QStringList>

class PlayerSelector final : public Selector
{
    Q_OBJECT

public:
    explicit PlayerSelector(QWidget *parent = nullptr);

    // The pupils, in their order; `current` chosen (empty: the guest).
    // Without `newOffered` no pupil can be added.
    void setPlayers(const QStringList &pupils, const QString &current, bool newOffered);
    // The pupil chosen; empty for the guest.
    QString player() const { return m_player; }
    void setPlayer(const QString &pupil);

signals:
    // The player's choice: a pupil, or the guest (empty).
    void playerChosen(const QString &pupil);
    void newPlayerAsked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void entryActivated(int index);
    bool isNewEntry(int index) const;
    void showPlayer();
    int textWidth() const; // the closed box's room for the name

    QString m_player;
    bool m_keyed = false; // an arrow key is moving the closed box
};
