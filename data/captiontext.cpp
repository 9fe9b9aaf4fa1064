#include "captiontext.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>

namespace CaptionText {

QStringList lines(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

QFont font()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(FontPixelSize);
    return f;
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

} // namespace CaptionText
