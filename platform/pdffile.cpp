// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdffile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <utility>

PdfFileReplacement::PdfFileReplacement(QString target)
    : m_target(std::move(target))
{
    const QFileInfo info(m_target);
    // Hidden beside the target, in the same folder: on the same disk, so that
    // its room is found before the target is touched.
    QTemporaryFile part(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                        + QStringLiteral(".XXXXXX"));
    part.setAutoRemove(false);
    if (part.open())
        m_part = part.fileName();
}

PdfFileReplacement::~PdfFileReplacement()
{
    if (!m_part.isEmpty())
        QFile::remove(m_part);
}

bool PdfFileReplacement::isWhole(const QByteArray &bytes)
{
    QByteArray end = bytes.right(16);
    while (end.endsWith('\n') || end.endsWith('\r'))
        end.chop(1);
    return bytes.startsWith("%PDF-") && end.endsWith("%%EOF");
}

bool PdfFileReplacement::putInPlace()
{
    if (m_part.isEmpty())
        return false;
    QFile part(m_part);
    if (!part.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = part.readAll();
    part.close();
    if (!isWhole(bytes))
        return false;
    // QSaveFile writes beside the target again and renames over it in one
    // step, on every system; a write it cannot finish leaves the target alone.
    QSaveFile target(m_target);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size()
        || !target.commit())
        return false;
    QFile::remove(m_part);
    m_part.clear();
    return true;
}
