// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// "Nouveau joueur...": asks a pupil for a first name or a nickname, says
// that nothing leaves this computer, and tells in French why a name is
// refused, staying open until one is taken or the pupil gives up.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class NewPupilDialog final : public QDialog
{
    Q_OBJECT

public:
    // Takes the typed name, or says why not (empty when it is taken).
    using Taker = std::function<QString(const QString &typed)>;
    NewPupilDialog(QWidget *parent, Taker take);

    QLineEdit *nom = nullptr;
    QLabel *refus = nullptr;
    QPushButton *creer = nullptr;
    QPushButton *annuler = nullptr;

private:
    void tryName();

    Taker m_take;
};
