// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captiontext.h"

#include "faces.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>

namespace CaptionText {

QStringList lines(const QString &text)
{
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        result.append(text.sliced(start, i - start));
        // "\r\n" is one break; a lone "\r" or "\n" is one too.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    result.append(text.sliced(start));
    return result;
}

QFont font()
{
    return Faces::font(Faces::Design::Verdana, FontPixelSize);
}

QSize extent(const QString &text, const QFont &f)
{
    const QFontMetrics metrics(f);
    const QStringList parts = lines(text);
    int width = 0;
    for (const QString &line : parts)
        width = std::max(width, metrics.horizontalAdvance(line));
    return { width, LineHeight * int(parts.size()) };
}

bool tablesHoldExtents()
{
    return QFontDatabase::hasFamily(Faces::face(Faces::Design::Verdana).family.toString());
}

} // namespace CaptionText
