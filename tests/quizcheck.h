// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player sees of the quiz window, judged against its series: every
// control from what the series holds on display, its moves and its counts;
// and what the series holds on display against its own rules (the entry
// waiting for its answer is the one at the current position ...). The random
// play runs it after every event; the window tests after their moves,
// through quizMismatch().
#pragma once

#include "boardcheck.h"
#include "data/catalogue.h"
#include "game/quizseries.h"
#include "quiz/Unit4.h"
#include "widgets/answerbox.h"
#include "widgets/caption.h"
#include "widgets/listbox.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <algorithm>

namespace QuizCheck {

using BoardCheck::Checker;
using Shown = QuizSeries::Shown;

inline const QString Start = QStringLiteral("&Commencer");
inline const QString Reset = QStringLiteral("Ré&initialiser");
inline const QString End = QStringLiteral("Fin");
inline const QString DepartmentQuestion = QStringLiteral("Quel est le numéro de ce département ?");
inline const QString CollectivityQuestion
    = QStringLiteral("Quel est le numéro de cette collectivité territoriale ?");

inline const QColor Lime(0, 255, 0);
inline const QColor Red(255, 0, 0);
inline const QColor White(255, 255, 255);
inline const QColor Black(0, 0, 0);
inline const QColor Blue(0, 0, 255);

inline QString nameShown(const Shown &shown)
{
    switch (shown.name) {
    case Shown::Name::Blank:
        return QString();
    case Shown::Name::Unknown:
        return QStringLiteral("?");
    case Shown::Name::Entry:
        return Catalogue::quizText(shown.entry);
    case Shown::Name::End:
        return End;
    }
    return QString();
}

// The control the last move handed the keys to, or none.
inline QWidget *focusOf(const TForm4 *q, Shown::Focus focus)
{
    switch (focus) {
    case Shown::Focus::Stay:
        return nullptr;
    case Shown::Focus::Start:
        return q->Button5;
    case Shown::Focus::Draw:
        return q->Button1;
    case Shown::Focus::Box:
        return q->Memo1;
    case Shown::Focus::ShowAnswer:
        return q->Button3;
    }
    return nullptr;
}

// Right after a move: the keys are where it handed them.
inline void checkFocus(Checker &c, const TForm4 *q)
{
    QWidget *wanted = focusOf(q, q->series().shown().focus);
    if (wanted)
        c.same(QApplication::focusWidget() == wanted, true,
               "the keys go where the last move handed them");
}

inline void checkQuiz(Checker &c, const TForm4 *q)
{
    const QuizSeries &s = q->series();
    const QuizSeries::Moves &moves = s.moves();
    const Shown &shown = s.shown();

    // The controls are the moves the rules allow, and only those.
    c.same(q->Button1->isEnabled(), moves.draw, "Tirer is enabled as the rules allow");
    c.same(q->Button2->isEnabled(), moves.judge, "Vérifier is enabled as the rules allow");
    c.same(q->Button3->isEnabled(), moves.showAnswer, "Réponse is enabled as the rules allow");
    c.same(q->Button4->isEnabled(), moves.leave, "Retour is enabled as the rules allow");
    c.same(q->Button6->isEnabled(), moves.pass, "Je passe is enabled as the rules allow");
    c.that(q->Button5->isEnabled(), "Commencer is always enabled");
    c.same(q->Button5->text(), s.isStarted() ? Reset : Start,
           "the start button reads Réinitialiser while a series is started");
    c.same(q->RichEdit1->isVisibleTo(q), !s.isStarted(),
           "the quiz's list is shown while no series is started");

    // Every line and the box show what the series holds on display.
    c.same(q->Label2->isVisibleTo(q), shown.questionShown, "the question band is shown as held");
    c.same(q->Label2->text(),
           shown.entry && QuizSeries::questionFor(shown.entry) == QuizSeries::Question::Collectivity
               ? CollectivityQuestion
               : DepartmentQuestion,
           "the question fits the entry drawn last");
    c.same(q->Label3->text(), nameShown(shown), "the name line shows what is held");
    c.same(q->Memo1->text(), shown.box, "the box shows the text held");
    c.same(q->Memo1->isReadOnly(), !shown.boxOpen, "the box takes typing as held");
    const QColor verdict = shown.verdict == QuizSeries::Verdict::Right ? Lime
        : shown.verdict == QuizSeries::Verdict::Wrong                  ? Red
                                                                       : White;
    c.same(q->Memo1->backgroundColor(), shown.answerShown ? White : verdict,
           "the box's colour is the verdict, white once the answer is shown");
    c.same(q->Memo1->textColor(), shown.answerShown ? Blue : Black,
           "the box's text is blue once the answer is shown");
    c.same(q->Label10->text(), QString::number(shown.drawnAt), "Tir n° is the entry's position");
    c.same(q->Label7->text(), QString::number(s.nb_essais_quiz()), "Essais shows the series begun");
    c.same(q->Label8->text(), QString::number(shown.countsShown ? s.nb_reussites_quiz() : 0),
           "Bonnes réponses shows the series'");
    c.same(q->Label9->text(), QString::number(shown.countsShown ? s.nb_erreurs_quiz() : 0),
           "Erreurs shows the series'");

    // What is held on display agrees with the rules.
    const int tir = s.tir();
    c.that(tir >= 0 && tir <= QuizSeries::Done, "the position is within the series");
    c.that(s.nb_reussites_quiz() >= 0 && s.nb_erreurs_quiz() >= 0
               && s.nb_reussites_quiz() + s.nb_erreurs_quiz() <= std::max(0, tir - 1),
           "right and wrong answers are at most the entries dealt with");
    c.same(s.isFinished(), tir == QuizSeries::Done, "a series is finished past its last entry");
    // A reset leaves only a start or a return, and shows no counts.
    const bool idle = !s.isStarted() && moves == QuizSeries::Moves {};
    c.that(shown.countsShown || idle, "the counts are hidden only from a reset to a start");
    const QString box = shown.box;
    c.that(std::none_of(box.begin(), box.end(), SingleLineFilter::isLineBreak),
           "the answer box holds one line");
    if (s.isStarted() && moves.judge) {
        const int entry
            = tir >= 1 && tir <= QuizSeries::Entries ? s.tirage_quiz()[std::size_t(tir)] : 0;
        c.that(entry >= 1, "an entry is on display");
        c.same(int(shown.name), int(Shown::Name::Entry), "the entry to judge is named");
        c.same(shown.entry, entry, "the entry to judge is the one drawn");
        c.same(s.numero_attendu(), Catalogue::quizCode(entry),
               "the entry to judge expects its code");
        c.that(shown.questionShown, "the question is shown while an entry waits");
        c.same(shown.drawnAt, tir, "Tir n° is the position of the entry waiting");
        c.that(shown.boxOpen, "an entry waiting for its answer takes typing");
        c.that(shown.verdict == QuizSeries::Verdict::NotJudged && !shown.answerShown,
               "the box is white until judged");
    }
    if (moves.showAnswer) {
        c.that(!shown.boxOpen, "a wrong answer stays as it was judged");
        c.same(int(shown.verdict), int(QuizSeries::Verdict::Wrong), "a wrong answer is red");
        c.that(!shown.answerShown && box != s.numero_attendu(),
               "a wrong answer is not the expected code");
    }
    if (shown.name == Shown::Name::End)
        c.that(s.isFinished() && moves == QuizSeries::Moves { false, false, false, false, false },
               "Fin ends a finished series, with nothing but a reset left");
}

// The first property of the quiz window broken, or nothing.
inline QString quizMismatch(const TForm4 *q)
{
    Checker c;
    checkQuiz(c, q);
    return c.failure();
}

} // namespace QuizCheck
