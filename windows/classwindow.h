// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// "Suivi de la classe", for the teacher: one row per pupil (known per game,
// the day last played, how many are due today), the departments to learn
// for the most pupils in one game, and the commands that print it, export
// it for a spreadsheet, remove a pupil or erase everything (each asked
// first: none can be undone). The window shows what it is given; the window
// set does the removing.
#pragma once

#include "game/classsummary.h"
#include "widgets/sidewindow.h"

#include <functional>
#include <memory>

class ClassBook;
class PrinterSource;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTextDocument;

class ClassSummaryWindow : public SideWindow
{
    Q_OBJECT

public:
    explicit ClassSummaryWindow(PrinterSource &printers);
    ~ClassSummaryWindow() override;

    // The class as the book holds it now, the list for that game.
    void setClass(const ClassBook &book, int game);
    int game() const { return m_game; }
    const std::vector<ClassSummary::Row> &rows() const { return m_rows; }

    // What "&Imprimer" prints.
    std::unique_ptr<QTextDocument> printedDocument() const;

    // Where "E&xporter..." writes; a save dialog unless a test says otherwise.
    std::function<QString(QWidget *parent)> askExportFile;
    // Whether the teacher confirms a command that cannot be undone.
    std::function<bool(QWidget *parent, const QString &question, const QString &yes)> confirm;

    QComboBox *jeuSuivi = nullptr;
    QTableWidget *tableauClasse = nullptr;
    QListWidget *aApprendre = nullptr;
    QPushButton *imprimerSuivi = nullptr;
    QPushButton *exporterSuivi = nullptr;
    QPushButton *retirerEleve = nullptr;
    QPushButton *toutEffacer = nullptr;
    QPushButton *fermerSuivi = nullptr;

public slots:
    void imprimerSuiviClick();
    void exporterSuiviClick();
    void retirerEleveClick();
    void toutEffacerClick();

signals:
    void gameChosen(int game);
    void removeAsked(const QString &name);
    void eraseAllAsked();

private:
    static QString exportName();
    QStringList toLearnLines() const;

    PrinterSource &m_printers;
    int m_game = 1;
    std::vector<ClassSummary::Row> m_rows;
    std::vector<ClassSummary::ToLearn> m_toLearn;
    QLabel *m_toLearnTitle = nullptr;
};
