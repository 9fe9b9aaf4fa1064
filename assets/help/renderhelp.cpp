// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the help document from its HTML source into a PDF file.
//
// Usage: renderhelp <input.html> <output.pdf>
//
// Run at build time; it needs no display: unless QT_QPA_PLATFORM says otherwise, it uses
// Qt's offscreen platform.

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

const char *const defaultTitle = "Tervalis – Aide";

int fail(const QString &message)
{
    std::fprintf(stderr, "renderhelp: %s\n", qUtf8Printable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: renderhelp <input.html> <output.pdf>"));
    const QString inputPath = args.at(1);
    const QString outputPath = args.at(2);

    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(inputPath, input.errorString()));
    const QString html = QString::fromUtf8(input.readAll());
    input.close();
    if (html.trimmed().isEmpty())
        return fail(QStringLiteral("%1 is empty").arg(inputPath));

    QTextDocument document;
    // Pictures are named relative to the source. Printing works on a copy of the
    // document, which finds them through the document's own address.
    const QUrl source = QUrl::fromLocalFile(QFileInfo(inputPath).absoluteFilePath());
    document.setBaseUrl(source);
    document.setMetaInformation(QTextDocument::DocumentUrl, source.toString());
    document.setHtml(html);
    if (document.isEmpty())
        return fail(QStringLiteral("%1 has no text to render").arg(inputPath));

    QString title = document.metaInformation(QTextDocument::DocumentTitle).trimmed();
    if (title.isEmpty()) {
        title = QString::fromUtf8(defaultTitle);
        document.setMetaInformation(QTextDocument::DocumentTitle, title);
    }

    QFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));

    {
        QPdfWriter writer(&output);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tervalis"));
        // The document sets its own 2 cm margins and page numbers when printed.
        if (!writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                              QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter)))
            return fail(QStringLiteral("cannot set the A4 page layout"));
        document.print(&writer);
    }

    const bool written = output.error() == QFileDevice::NoError;
    const QString writeError = output.errorString();
    output.close();
    if (!written || QFileInfo(outputPath).size() == 0) {
        QFile::remove(outputPath);
        return fail(QStringLiteral("writing %1 failed: %2").arg(outputPath, writeError));
    }
    return 0;
}
