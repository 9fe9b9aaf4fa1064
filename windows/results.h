// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The results of a map game just ended ("Bilan"): the game and the set
// played, the counts, one line per department missed, shown or skipped, and
// the way to play those again or to print them. It does not block the main
// window; the window set shows and hides it. The window only: what it shows
// is game/results.h's.
#pragma once

#include "game/results.h"
#include "widgets/sidewindow.h"

#include <memory>

class PressGuard;
class PrinterSource;
class QLabel;
class QListWidget;
class QPushButton;
class QTextDocument;

class ResultsWindow : public SideWindow
{
    Q_OBJECT

public:
    explicit ResultsWindow(PrinterSource &printers);
    ~ResultsWindow() override;

    void setResults(const GameResults &results);
    const GameResults &results() const { return m_results; }

    // What it prints: a title, the date, the game, the set, the counts and lines.
    std::unique_ptr<QTextDocument> printedDocument() const;

    // The double-click interval since it appeared has passed: its buttons
    // take presses again.
    bool takesPresses() const;

    QPushButton *rejouerErreurs = nullptr;
    QPushButton *imprimerBilan = nullptr;
    QPushButton *fermerBilan = nullptr;

public slots:
    void rejouerErreursClick();
    // Through Qt's print dialog, on the printer the seam gives.
    void imprimerBilanClick();

signals:
    void replayAsked();

private:
    PrinterSource &m_printers;
    PressGuard *m_guard = nullptr;
    GameResults m_results;
    QLabel *m_game = nullptr;
    QLabel *m_set = nullptr;
    QLabel *m_counts = nullptr;
    QLabel *m_praise = nullptr;
    QListWidget *m_lines = nullptr;
};
