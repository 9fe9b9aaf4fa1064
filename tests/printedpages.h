// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What a printed PDF must show, and the reading that checks it as a reader sees it, with poppler's
// tools (pdfinfo, pdftotext, pdffonts, pdftoppm). The print tests describe the pages they expect
// and check them here; a Windows build, where poppler's tools do not run, hands each file and its
// description over to a folder, and `readprinted` checks them on the building machine with this
// same reading (scripts/windows-test.sh).
#pragma once

#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <optional>

namespace PrintedPages {

struct Expected
{
    QString title; // the document's title, as its properties give it
    int pages = 1; // exactly, or more than this when `morePages`
    bool morePages = false;
    QString paper; // its paper's name (A4), when given
    // Every line that is not blank, trimmed, in this order, from the first page to the last.
    QStringList lines;
    // Each found word after word, whatever the blanks between (columns, line ends), in this
    // order when `inOrder`.
    QStringList phrases;
    bool inOrder = false;
    // The pages' words, all of them, in any order.
    QStringList words;
    QString font; // a face the file carries, named without its blanks
    // The first word's top left corner on the first page, in points (a word starts a little
    // below the top of its line: the tolerance is wider down).
    std::optional<QPointF> firstWordAt;
    bool blueInk = false; // whatever is dark is blue
};

inline constexpr const char *tools[] = { "pdfinfo", "pdftotext", "pdffonts", "pdftoppm" };

inline QStringList missingTools()
{
    QStringList missing;
    for (const char *tool : tools)
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing.append(QString::fromLatin1(tool));
    return missing;
}

// Runs a poppler tool on a printed file; empty when it fails.
inline QByteArray poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// As a reader reads it: poppler gives a non-breaking space as either blank.
inline QString asRead(QString text)
{
    return text.replace(QChar(0xa0), QLatin1Char(' ')).remove(QLatin1Char('\f'));
}

inline QString pagesText(const QString &pdf)
{
    return asRead(QString::fromUtf8(poppler(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") })));
}

inline QString info(const QString &pdf, const QString &field)
{
    const QString text = QString::fromUtf8(poppler(QStringLiteral("pdfinfo"), { pdf }));
    return QRegularExpression(QStringLiteral("^%1: *(.*)$").arg(field),
                              QRegularExpression::MultilineOption)
        .match(text)
        .captured(1);
}

inline QStringList words(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

inline QRegularExpression phrasePattern(const QString &phrase)
{
    QStringList escaped;
    for (const QString &word : words(asRead(phrase)))
        escaped.append(QRegularExpression::escape(word));
    return QRegularExpression(
        QStringLiteral("(^|\\s)%1(?=\\s|$)").arg(escaped.join(QStringLiteral("\\s+"))));
}

inline QString shown(const QStringList &list)
{
    if (list.isEmpty())
        return QStringLiteral("none");
    return QLatin1Char('"') + list.join(QStringLiteral("\" \"")) + QLatin1Char('"');
}

// What the file shows that it should not, or empty when it shows what is expected.
inline QString mismatch(const QString &pdf, const Expected &expected)
{
    if (!QFile::exists(pdf))
        return QStringLiteral("no file %1").arg(pdf);
    const QString title = info(pdf, QStringLiteral("Title"));
    if (asRead(title) != asRead(expected.title))
        return QStringLiteral("title \"%1\", not \"%2\"").arg(title, expected.title);
    const int pages = info(pdf, QStringLiteral("Pages")).toInt();
    if (expected.morePages ? pages <= expected.pages : pages != expected.pages)
        return QStringLiteral("%1 pages, not %2%3")
            .arg(pages)
            .arg(expected.morePages ? QStringLiteral("more than ") : QString())
            .arg(expected.pages);

    const QString size = info(pdf, QStringLiteral("Page size"));
    if (!expected.paper.isEmpty() && !size.endsWith(QStringLiteral("(%1)").arg(expected.paper)))
        return QStringLiteral("pages of %1, not %2").arg(size, expected.paper);

    const QString text = pagesText(pdf);
    if (!expected.lines.isEmpty()) {
        QStringList printed;
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                printed.append(line.trimmed());
        QStringList lines;
        for (const QString &line : expected.lines)
            if (!asRead(line).trimmed().isEmpty())
                lines.append(asRead(line).trimmed());
        if (printed != lines) {
            const auto [got, wanted]
                = std::mismatch(printed.cbegin(), printed.cend(), lines.cbegin(), lines.cend());
            return QStringLiteral("line %1 is \"%2\", not \"%3\" (%4 lines, not %5)")
                .arg(got - printed.cbegin() + 1)
                .arg(got == printed.cend() ? QStringLiteral("(none)") : *got,
                     wanted == lines.cend() ? QStringLiteral("(none)") : *wanted)
                .arg(printed.size())
                .arg(lines.size());
        }
    }
    qsizetype after = -1;
    for (const QString &phrase : expected.phrases) {
        const QRegularExpressionMatch found = phrasePattern(phrase).match(text);
        if (!found.hasMatch())
            return QStringLiteral("no \"%1\" in:\n%2").arg(phrase, text);
        if (expected.inOrder) {
            if (found.capturedStart() <= after)
                return QStringLiteral("\"%1\" comes too early in:\n%2").arg(phrase, text);
            after = found.capturedStart();
        }
    }
    if (!expected.words.isEmpty()) {
        QStringList printed = words(text);
        QStringList wanted;
        for (const QString &phrase : expected.words)
            wanted.append(words(asRead(phrase)));
        printed.sort();
        wanted.sort();
        if (printed != wanted) {
            QStringList extra;
            QStringList missing;
            std::set_difference(printed.cbegin(), printed.cend(), wanted.cbegin(), wanted.cend(),
                                std::back_inserter(extra));
            std::set_difference(wanted.cbegin(), wanted.cend(), printed.cbegin(), printed.cend(),
                                std::back_inserter(missing));
            return QStringLiteral(
                       "words printed and not expected: %1; expected and not printed: %2")
                .arg(shown(extra), shown(missing));
        }
    }

    if (!expected.font.isEmpty()) {
        const QString fonts = QString::fromUtf8(poppler(QStringLiteral("pdffonts"), { pdf }));
        if (!fonts.contains(expected.font))
            return QStringLiteral("no face %1 in:\n%2").arg(expected.font, fonts);
    }
    if (expected.firstWordAt) {
        const QString boxes
            = QString::fromUtf8(poppler(QStringLiteral("pdftotext"),
                                        { QStringLiteral("-bbox"), QStringLiteral("-l"),
                                          QStringLiteral("1"), pdf, QStringLiteral("-") }));
        const QRegularExpressionMatch first
            = QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\""))
                  .match(boxes);
        const QPointF corner = *expected.firstWordAt;
        if (!first.hasMatch() || qAbs(first.captured(1).toDouble() - corner.x()) >= 3
            || qAbs(first.captured(2).toDouble() - corner.y()) >= 6)
            return QStringLiteral("the first word at %1, not at %2,%3")
                .arg(first.captured(0), QString::number(corner.x()), QString::number(corner.y()));
    }
    if (expected.blueInk) {
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("page"));
        poppler(QStringLiteral("pdftoppm"),
                { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, image });
        const QImage page(image + QStringLiteral(".png"));
        if (page.isNull())
            return QStringLiteral("the first page could not be drawn");
        int inked = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor pixel = page.pixelColor(x, y);
                if (pixel.red() >= 128)
                    continue;
                ++inked;
                if (pixel.blue() <= 200 || pixel.green() > pixel.red() + 30)
                    return QStringLiteral("%1 at %2,%3").arg(pixel.name()).arg(x).arg(y);
            }
        }
        if (inked <= 1000)
            return QStringLiteral("only %1 pixels inked").arg(inked);
    }
    return {};
}

// The description as a file beside the print, for the reading elsewhere.
inline QByteArray toJson(const Expected &expected)
{
    QJsonObject object { { QStringLiteral("title"), expected.title },
                         { QStringLiteral("pages"), expected.pages },
                         { QStringLiteral("morePages"), expected.morePages },
                         { QStringLiteral("paper"), expected.paper },
                         { QStringLiteral("lines"), QJsonArray::fromStringList(expected.lines) },
                         { QStringLiteral("phrases"),
                           QJsonArray::fromStringList(expected.phrases) },
                         { QStringLiteral("inOrder"), expected.inOrder },
                         { QStringLiteral("words"), QJsonArray::fromStringList(expected.words) },
                         { QStringLiteral("font"), expected.font },
                         { QStringLiteral("blueInk"), expected.blueInk } };
    if (expected.firstWordAt)
        object.insert(QStringLiteral("firstWordAt"),
                      QJsonArray { expected.firstWordAt->x(), expected.firstWordAt->y() });
    return QJsonDocument(object).toJson();
}

inline std::optional<Expected> fromJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const auto list = [&object](const char *name) {
        QStringList strings;
        for (const QJsonValue &value : object.value(QLatin1String(name)).toArray())
            strings.append(value.toString());
        return strings;
    };
    Expected expected;
    expected.title = object.value(QLatin1String("title")).toString();
    expected.pages = object.value(QLatin1String("pages")).toInt();
    expected.morePages = object.value(QLatin1String("morePages")).toBool();
    expected.paper = object.value(QLatin1String("paper")).toString();
    expected.lines = list("lines");
    expected.phrases = list("phrases");
    expected.inOrder = object.value(QLatin1String("inOrder")).toBool();
    expected.words = list("words");
    expected.font = object.value(QLatin1String("font")).toString();
    expected.blueInk = object.value(QLatin1String("blueInk")).toBool();
    const QJsonArray corner = object.value(QLatin1String("firstWordAt")).toArray();
    if (corner.size() == 2)
        expected.firstWordAt = QPointF(corner[0].toDouble(), corner[1].toDouble());
    return expected;
}

} // namespace PrintedPages
