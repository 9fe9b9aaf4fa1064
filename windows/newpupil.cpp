// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newpupil.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NewPupilDialog::NewPupilDialog(QWidget *parent, Taker take)
    : QDialog(parent)
    , m_take(std::move(take))
{
    setObjectName(QStringLiteral("nouveauJoueur"));
    setWindowTitle(tr("Nouveau joueur"));
    auto *layout = new QVBoxLayout(this);
    auto *question = new QLabel(
        tr("Ton prénom ou un surnom suffit. Tervalis garde ici tes progrès d’un jour à "
           "l’autre\u00a0; rien ne quitte cet ordinateur."),
        this);
    question->setWordWrap(true);
    layout->addWidget(question);
    nom = new QLineEdit(this);
    nom->setObjectName(QStringLiteral("nom"));
    nom->setAccessibleName(tr("Prénom ou surnom"));
    question->setBuddy(nom);
    layout->addWidget(nom);
    refus = new QLabel(this);
    refus->setObjectName(QStringLiteral("refus"));
    refus->setWordWrap(true);
    QPalette red = refus->palette();
    red.setColor(QPalette::WindowText, QColor(170, 0, 0));
    refus->setPalette(red);
    refus->hide();
    layout->addWidget(refus);
    auto *buttons = new QDialogButtonBox(this);
    creer = buttons->addButton(tr("&Créer"), QDialogButtonBox::AcceptRole);
    creer->setObjectName(QStringLiteral("creer"));
    creer->setDefault(true);
    annuler = buttons->addButton(tr("&Annuler"), QDialogButtonBox::RejectRole);
    annuler->setObjectName(QStringLiteral("annuler"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &NewPupilDialog::tryName);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setMinimumWidth(320);
}

void NewPupilDialog::tryName()
{
    const QString refusal = m_take(nom->text());
    if (refusal.isEmpty()) {
        accept();
        return;
    }
    refus->setText(refusal);
    refus->show();
    nom->setFocus();
    nom->selectAll();
}
