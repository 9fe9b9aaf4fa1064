// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The number quiz window: builds its controls, turns the player's presses and
// keys into moves of a series of the quiz (game/quizseries.h), which holds the
// rules, the series' state and what is on display, and has its view
// (quizview.h) show where each move left it.
#pragma once

#include "game/quizseries.h"

#include <QWidget>

#include <array>
#include <memory>

class AnswerBox;
class Caption;
class QFrame;
class QLabel;
class QPushButton;
class ReferenceListBox;
class QAction;
class QMenu;
class QuizView;
class PrinterSource;
class RandomSource;

class TForm4 : public QWidget
{
    Q_OBJECT

public:
    TForm4(RandomSource &random, PrinterSource &printers);
    ~TForm4() override;

    const QuizSeries &series() const { return m_series; }

    // --- Controls --------------------------------------------------------------
    QLabel *Label2 = nullptr; // question band
    QLabel *Label3 = nullptr; // name of the entry drawn
    AnswerBox *Memo1 = nullptr;
    QPushButton *Button1 = nullptr; // "&Tirer"
    QPushButton *Button2 = nullptr; // "&Vérifier"
    QPushButton *Button3 = nullptr; // "&Réponse"
    QPushButton *Button4 = nullptr; // "R&etour"
    QPushButton *Button5 = nullptr; // "&Commencer" / "Ré&initialiser"
    QPushButton *Button6 = nullptr; // "Je &passe (Touche +)"
    QFrame *Bevel1 = nullptr;
    QFrame *Bevel2 = nullptr;
    Caption *Label4 = nullptr; // "Essais :"
    Caption *Label5 = nullptr; // "Bonnes réponses :"
    Caption *Label6 = nullptr; // "Erreurs :"
    Caption *Label7 = nullptr; // nb_essais_quiz
    Caption *Label8 = nullptr; // nb_reussites_quiz
    Caption *Label9 = nullptr; // nb_erreurs_quiz
    Caption *Label10 = nullptr; // tir of the entry drawn last
    Caption *Label11 = nullptr; // "Tir n°"
    ReferenceListBox *RichEdit1 = nullptr;

    // --- Handlers --------------------------------------------------------------
    void FormShow();
    void Button5Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button6Click();
    void Memo1KeyPress(QChar key);
    void Memo1Change(const QString &text);
    void Button4Click();

    // The main window's pop-up menu ("Aide", F1), this window's too.
    void shareHelpMenu(QMenu *menu, QAction *help);

signals:
    // "R&etour" hid the window: the map games take over again.
    void quizLeft();
    // The desktop asked to close the window, the only one shown.
    void closeRequested();
    // The entry on display was judged (right or wrong) or passed.
    void entrySettled(int entry, bool right);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildControls(PrinterSource &printers);

    QuizSeries m_series;
    std::unique_ptr<QuizView> m_view;
    int m_shown = 0; // the entry drawn last, until it is judged or passed
    QMenu *m_helpMenu = nullptr; // the main window's, shared
};
