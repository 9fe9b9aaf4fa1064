// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz's answer box: one line, large, centred, coloured by the judgement.
#pragma once

#include <QLineEdit>
#include <QValidator>

// The box keeps a single line: any line break that reaches it (a paste, a
// drop) is dropped, so "01\r\n" copied from elsewhere arrives as "01". The
// mandatory breaks of Unicode count: CR, LF, VT, FF, NEL, LS and PS.
class SingleLineFilter final : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
    static bool isLineBreak(QChar c);
};

// The answer box. Every character typed is handed to the window first (as
// characterTyped) and then goes on to the box as usual; Enter arrives as
// character 13 and never adds a line. The top row of a French keyboard types
// digits without Shift here: "&" is 1, "é" 2 ... "à" 0.
class AnswerBox final : public QLineEdit
{
    Q_OBJECT

public:
    explicit AnswerBox(QWidget *parent = nullptr);

    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;
    void setTextColor(const QColor &color);
    QColor textColor() const;

signals:
    void characterTyped(QChar character);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_fontDue = false; // a face given while hidden, laid out when shown
};
