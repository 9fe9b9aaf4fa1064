// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerbox.h"

#include <QKeyEvent>

#include <algorithm>
#include <string_view>
#include <utility>

// --- SingleLineFilter ---------------------------------------------------------

bool SingleLineFilter::isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x000A: // LF
    case 0x000B: // VT
    case 0x000C: // FF
    case 0x000D: // CR
    case 0x0085: // NEL
    case 0x2028: // LS
    case 0x2029: // PS
        return true;
    default:
        return false;
    }
}

QValidator::State SingleLineFilter::validate(QString &input, int &pos) const
{
    if (std::none_of(input.cbegin(), input.cend(), isLineBreak))
        return Acceptable;
    const int before = int(std::count_if(input.cbegin(), input.cbegin() + pos, isLineBreak));
    input.removeIf(isLineBreak);
    pos -= before;
    return Acceptable;
}

// --- AnswerBox ----------------------------------------------------------------

namespace {

// The ten keys above the letters of a French keyboard, unshifted, from 1 to 0.
// A pupil on a laptop without a keypad types "&é" for 12 and means it.
constexpr std::u16string_view frenchTopRow = u"&é\"'(-è_çà";

// The digit a key of that row stands for, or the character itself.
QChar digitOf(QChar typed)
{
    const std::size_t at = frenchTopRow.find(typed.unicode());
    if (at == std::u16string_view::npos)
        return typed;
    return QChar(char16_t(u'0' + (at + 1) % 10));
}

} // namespace

AnswerBox::AnswerBox(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setAccessibleName(QStringLiteral("Numéro à taper"));
    setValidator(new SingleLineFilter(this));
    // The whole box takes the judging colour, not only the text's strip.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void AnswerBox::setBackgroundColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

QColor AnswerBox::backgroundColor() const
{
    return palette().color(QPalette::Base);
}

void AnswerBox::setTextColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

QColor AnswerBox::textColor() const
{
    return palette().color(QPalette::Text);
}

void AnswerBox::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter may come without a text; both Enter keys are character 13.
    QString typed = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = QString(QChar(13));
    // Alt with a letter is an accelerator, never text, even when its button is
    // disabled and Qt hands the key on to the box.
    const Qt::KeyboardModifiers held = event->modifiers();
    if (held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // A key of the French top row goes on as its digit; the keypad's minus
    // stays a minus.
    if (typed.size() == 1 && !held.testFlag(Qt::KeypadModifier)) {
        if (const QChar digit = digitOf(typed.front()); digit != typed.front()) {
            emit characterTyped(digit);
            QKeyEvent asDigit(QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), held,
                              QString(digit), event->isAutoRepeat());
            QLineEdit::keyPressEvent(&asDigit);
            event->setAccepted(asDigit.isAccepted());
            return;
        }
    }
    for (const QChar c : std::as_const(typed))
        emit characterTyped(c);
    QLineEdit::keyPressEvent(event);
}

void AnswerBox::changeEvent(QEvent *event)
{
    // The quiz's large face is laid out when the box is first shown: the
    // quiz window, hidden at start, then costs the start nothing of it.
    if (event->type() == QEvent::FontChange && !isVisible()) {
        m_fontDue = true;
        QWidget::changeEvent(event);
        return;
    }
    QLineEdit::changeEvent(event);
}

void AnswerBox::showEvent(QShowEvent *event)
{
    if (std::exchange(m_fontDue, false)) {
        QEvent change(QEvent::FontChange);
        QLineEdit::changeEvent(&change);
    }
    QLineEdit::showEvent(event);
}
