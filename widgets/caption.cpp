// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption.h"

#include "text/captiontext.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

Caption::Caption(QWidget *parent)
    : QWidget(parent)
{
    fitToText();
}

void Caption::setText(const QString &text)
{
    // The board sets every text at each move; most stay as they were.
    if (text == m_text && !m_lines.isEmpty())
        return;
    const bool changed = takeText(text);
    fitToText();
    update();
    if (changed)
        tellReading();
}

void Caption::setText(const QString &text, QSize box)
{
    if (text == m_text && !m_lines.isEmpty() && size() == box)
        return;
    const bool changed = takeText(text);
    resize(box);
    m_fitted = box;
    update();
    if (changed)
        tellReading();
}

bool Caption::takeText(const QString &text)
{
    const bool changed = text != m_text;
    m_text = text;
    m_lines = CaptionText::lines(text);
    m_lineWidths.clear();
    return changed;
}

void Caption::tellReading()
{
    // A screen reader reads the new question or count as it comes.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    emit readingChanged();
}

bool Caption::event(QEvent *event)
{
    // Shown or hidden, even inside a hidden window: a hidden caption says
    // nothing, and a screen reader must not keep what it said before.
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::Show) && m_fitDue)
        fitToText();
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        tellReading();
    return QWidget::event(event);
}

QString Caption::spokenText() const
{
    // A word cut at its hyphen joins up again; other lines meet at a blank.
    QString spoken;
    for (const QString &line : m_lines) {
        if (!spoken.isEmpty() && !spoken.endsWith(QLatin1Char('-')))
            spoken += QLatin1Char(' ');
        spoken += line;
    }
    return spoken.simplified();
}

void Caption::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Caption::setLineHeight(int pixels)
{
    m_lineHeight = pixels;
    fitToText();
}

QColor Caption::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void Caption::setTextColor(const QColor &color)
{
    if (textColor() == color)
        return;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    update();
}

void Caption::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

int Caption::lineHeight() const
{
    return m_lineHeight > 0 ? m_lineHeight : fontMetrics().height();
}

QSize Caption::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    for (const QString &line : m_lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return { width, lineHeight() * int(std::max<qsizetype>(m_lines.size(), 1)) };
}

void Caption::fitToText()
{
    // A line that waits hidden for its first text (the question, the
    // subject) need not load its face at start.
    m_fitDue = m_text.isEmpty() && isHidden();
    if (!m_fitDue) {
        m_fitted = sizeHint();
        resize(m_fitted);
    }
}

void Caption::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_lineWidths.clear();
        fitToText();
    }
    QWidget::changeEvent(event);
}

void Caption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.isValid())
        painter.fillRect(rect(), m_background);
    painter.setPen(textColor());
    const int height = lineHeight();
    const int ascentOffset = (height - fontMetrics().height()) / 2 + fontMetrics().ascent();
    const bool centred = m_alignment & Qt::AlignHCenter;
    // A lone line in the box fitted to it fills it: nothing to centre.
    const bool filled = m_lines.size() == 1 && size() == m_fitted;
    if (centred && !filled && m_lineWidths.size() != m_lines.size()) {
        m_lineWidths.clear();
        for (const QString &line : m_lines)
            m_lineWidths.append(fontMetrics().horizontalAdvance(line));
    }
    for (int i = 0; i < m_lines.size(); ++i) {
        const int x = centred && !filled ? (width() - m_lineWidths.at(i)) / 2 : 0;
        painter.drawText(x, i * height + ascentOffset, m_lines.at(i));
    }
}
