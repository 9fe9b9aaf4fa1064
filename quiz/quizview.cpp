// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quizview.h"

#include "data/catalogue.h"
#include "game/quizseries.h"
#include "widgets/answerbox.h"
#include "widgets/caption.h"
#include "widgets/toolkit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace Toolkit;

// The window's texts, translated as the window's own.
QString tr(const char *text)
{
    return QCoreApplication::translate("TForm4", text);
}

const char *const departmentQuestion
    = QT_TRANSLATE_NOOP("TForm4", "Quel est le numéro de ce département ?");
const char *const collectivityQuestion
    = QT_TRANSLATE_NOOP("TForm4", "Quel est le numéro de cette collectivité territoriale ?");

QString nameOf(const QuizSeries::Shown &shown)
{
    switch (shown.name) {
    case QuizSeries::Shown::Name::Blank:
        break;
    case QuizSeries::Shown::Name::Unknown:
        return QStringLiteral("?");
    case QuizSeries::Shown::Name::Entry:
        return Catalogue::quizText(shown.entry);
    case QuizSeries::Shown::Name::End:
        return tr(QT_TRANSLATE_NOOP("TForm4", "Fin"));
    }
    return QString();
}

QColor boxColour(const QuizSeries::Shown &shown)
{
    if (shown.answerShown)
        return QColor(clWhite);
    switch (shown.verdict) {
    case QuizSeries::Verdict::Right:
        return QColor(clLime);
    case QuizSeries::Verdict::Wrong:
        return QColor(clRed);
    case QuizSeries::Verdict::NotJudged:
        break;
    }
    return QColor(clWhite);
}

} // namespace

QuizView::QuizView(const Controls &controls)
    : m_ui(controls)
{
}

void QuizView::refresh(const QuizSeries &series)
{
    using Focus = QuizSeries::Shown::Focus;
    const QuizSeries::Shown &shown = series.shown();

    // The buttons first: one that loses the keys as it is disabled hands them
    // on along the chain as it stands before the rest changes.
    const QuizSeries::Moves &moves = series.moves();
    m_ui.draw->setEnabled(moves.draw);
    m_ui.judge->setEnabled(moves.judge);
    m_ui.showAnswer->setEnabled(moves.showAnswer);
    m_ui.leave->setEnabled(moves.leave);
    m_ui.pass->setEnabled(moves.pass);

    // The list stands where a series would, while none is started.
    m_ui.list->setVisible(!series.isStarted());
    m_ui.start->setText(series.isStarted() ? tr(QT_TRANSLATE_NOOP("TForm4", "Ré&initialiser"))
                                           : tr(QT_TRANSLATE_NOOP("TForm4", "&Commencer")));

    // The department question until an entry is drawn.
    m_ui.question->setText(
        shown.entry && QuizSeries::questionFor(shown.entry) == QuizSeries::Question::Collectivity
            ? tr(collectivityQuestion)
            : tr(departmentQuestion));
    m_ui.question->setVisible(shown.questionShown);
    m_ui.name->setText(nameOf(shown));

    // Written only as a move wrote it: typing is never written over, and a
    // text written afresh leaves nothing to undo.
    if (shown.boxWrites != m_boxWrites) {
        m_ui.box->setText(shown.box);
        m_boxWrites = shown.boxWrites;
    }
    m_ui.box->setReadOnly(!shown.boxOpen);
    m_ui.box->setBackgroundColor(boxColour(shown));
    m_ui.box->setTextColor(QColor(shown.answerShown ? clBlue : clBlack));

    m_ui.position->setText(QString::number(shown.drawnAt));
    m_ui.tries->setText(QString::number(series.nb_essais_quiz()));
    m_ui.right->setText(QString::number(shown.countsShown ? series.nb_reussites_quiz() : 0));
    m_ui.wrong->setText(QString::number(shown.countsShown ? series.nb_erreurs_quiz() : 0));

    switch (shown.focus) {
    case Focus::Stay:
        break;
    case Focus::Start:
        m_ui.start->setFocus();
        break;
    case Focus::Draw:
        m_ui.draw->setFocus();
        break;
    case Focus::Box:
        m_ui.box->setFocus();
        break;
    case Focus::ShowAnswer:
        m_ui.showAnswer->setFocus();
        break;
    }
}
