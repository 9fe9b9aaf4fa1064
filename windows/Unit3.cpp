// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit3.h"

#include "widgets/listbox.h"
#include "widgets/toolkit.h"

#include <QVBoxLayout>

TForm3::TForm3(PrinterSource &printers)
    // A tool window of the main window: kept above it by every window manager.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Liste des départements"));
    // Hiding is all a close request may do; the program ends with the main window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(442, 348);

    setFont(Toolkit::sansSerif());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(240, 240, 240)); // clBtnFace
    setPalette(colours);
    setAutoFillBackground(true);

    RichEdit1 = new ReferenceListBox(ReferenceList::Variant::ListWindow, printers, this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);
}

TForm3::~TForm3() = default;
