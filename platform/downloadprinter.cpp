// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "downloadprinter.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>

DownloadPrinter::DownloadPrinter()
    : QPrinter(QPrinter::HighResolution)
{
    static int printed = 0;
    m_file = QDir::temp().absoluteFilePath(QStringLiteral("tervalis-print-%1.pdf").arg(++printed));
    setOutputFormat(QPrinter::PdfFormat);
    setOutputFileName(m_file);
}

DownloadPrinter::~DownloadPrinter()
{
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return; // nothing was printed
    const QByteArray content = file.readAll();
    file.close();
    file.remove();
    if (!content.isEmpty())
        QFileDialog::saveFileContent(content, fileNameFor(docName()));
}

QString DownloadPrinter::fileNameFor(const QString &docName)
{
    // "Carte muette : Bretagne" becomes "Carte muette - Bretagne.pdf".
    static const QRegularExpression forbidden(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f]+)"));
    QString name = docName;
    name.replace(forbidden, QStringLiteral("-"));
    name = name.simplified();
    if (name.isEmpty())
        name = QStringLiteral("Tervalis");
    return name + QStringLiteral(".pdf");
}
