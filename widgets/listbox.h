// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference list box with its pop-up menu ("Sélectionner tout", "Copier",
// "Imprimer"). The list window and the quiz window each hold one; the commands
// act on the box they belong to.
#pragma once

#include "data/referencelist.h"

#include <QTextEdit>

class PrinterSource;
class QPrinter;
class QAction;
class QMenu;

class ReferenceListBox : public QTextEdit
{
    Q_OBJECT

public:
    ReferenceListBox(ReferenceList::Variant variant, PrinterSource &printers,
                     QWidget *parent = nullptr);

    QMenu *PopupMenu1 = nullptr;
    QAction *Selectionner = nullptr; // "Sélectionner tout"
    QAction *Copier = nullptr; // "Copier"
    QAction *Imprimer1 = nullptr; // "Imprimer"

    void SelectionnerClick();
    void CopierClick();
    void Imprimer1Click();

private:
    void tellNotPrinted(const QString &why);
    bool printPages(QPrinter &printer) const;

    PrinterSource &m_printers;
};
