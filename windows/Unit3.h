// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The list window: the reference list of department numbers and names, shown
// over the main window in the numbers game. It has nothing with which the
// player could move or close it; the main window and the About window show
// and hide it.
#pragma once

#include <QWidget>

class ReferenceListBox;
class PrinterSource;

class TForm3 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm3(PrinterSource &printers);
    ~TForm3() override;

    // Its pop-up menu's commands are the list's own.
    ReferenceListBox *RichEdit1 = nullptr;
};
