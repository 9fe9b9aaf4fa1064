// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz window as a view of its series: refresh() sets every control the
// player sees (the question, the name, the answer box's text, colours and
// typing, the counts, the position, the buttons, the list, where the keys go)
// from the series' state and what its last move left on display. Nothing
// else sets them: the window's handlers play a move and refresh.
#pragma once

class AnswerBox;
class Caption;
class QLabel;
class QPushButton;
class QuizSeries;
class QWidget;

class QuizView
{
public:
    // The controls it draws, made by the window, which owns them.
    struct Controls
    {
        QLabel *question = nullptr;
        QLabel *name = nullptr;
        AnswerBox *box = nullptr;
        QPushButton *draw = nullptr;
        QPushButton *judge = nullptr;
        QPushButton *showAnswer = nullptr;
        QPushButton *leave = nullptr;
        QPushButton *start = nullptr;
        QPushButton *pass = nullptr;
        Caption *tries = nullptr;
        Caption *right = nullptr;
        Caption *wrong = nullptr;
        Caption *position = nullptr;
        QWidget *list = nullptr;
    };

    explicit QuizView(const Controls &controls);

    void refresh(const QuizSeries &series);

private:
    Controls m_ui;
    int m_boxWrites = 0; // the series' writes of the box the box shows
};
