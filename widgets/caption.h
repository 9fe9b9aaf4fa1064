// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// A label whose box follows its text: whenever the text changes the box takes
// the width of the longest line and the height of its lines, keeping its top
// left corner. Lines break at "\r\n" and at a lone "\r", which QLabel would
// show as a stray glyph; text() gives back the text exactly as it was set.
#pragma once

#include <QWidget>

class Caption : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit Caption(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // The text with the size its box takes in the caption's face, known
    // beforehand (the placement tables hold it): the box is not measured.
    void setText(const QString &text, QSize box);
    // The text as it reads, on one line: what assistive technology says.
    QString spokenText() const;

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment); // Qt::AlignLeft or Qt::AlignHCenter

    // Height of one line; 0 takes the font's own line height.
    void setLineHeight(int pixels);

    QColor textColor() const;
    void setTextColor(const QColor &color);

    // An opaque background in this colour; an invalid colour leaves it transparent.
    void setBackgroundColor(const QColor &color);

    QSize sizeHint() const override;

signals:
    // What the caption says changed: its text, or whether it is shown at all.
    void readingChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
    bool takeText(const QString &text); // whether it changed
    void tellReading();
    int lineHeight() const;

    QString m_text;
    QStringList m_lines;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    int m_lineHeight = 0;
    QColor m_background;
    bool m_fitDue = false; // hidden and empty: fitted when shown or given a text
    // The box as fitted to the text: a single line then fills it exactly.
    QSize m_fitted;
    // Each line's width, measured when first drawn centred, kept until the
    // text or the face changes: repaints lay nothing out again.
    mutable QList<int> m_lineWidths;
};
