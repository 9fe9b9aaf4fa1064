// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icofile.h"

#include <QBuffer>
#include <QImageWriter>

#include <stdexcept>

namespace Mapgen {

namespace {

// Low byte first, as the format requires, whatever the machine's own byte order: 256 is written as
// 00 01.
void put16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void put32(QByteArray &out, qsizetype value)
{
    put16(out, int(value & 0xffff));
    put16(out, int((value >> 16) & 0xffff));
}

// Converting to ARGB32 keeps transparency and matches the 32 bits per pixel announced in the
// directory entry.
QByteArray png(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture.convertToFormat(QImage::Format_ARGB32)))
        throw std::runtime_error("cannot encode an icon picture: "
                                 + writer.errorString().toStdString());
    return bytes;
}

} // namespace

// Directory and picture data grow side by side in one pass and are joined at the end, in the order
// the offsets assume.
QByteArray icoFile(const std::vector<QImage> &pictures)
{
    // The header, one directory entry per picture, then the pictures.
    const qsizetype headerSize = 6, entrySize = 16;
    QByteArray directory, data;
    put16(directory, 0); // reserved
    put16(directory, 1); // an icon, not a cursor
    put16(directory, int(pictures.size()));
    // Offsets count from the start of the file, so the first picture follows the whole directory:
    // with two pictures, at 6 + 2 * 16 = 38.
    qsizetype offset = headerSize + entrySize * qsizetype(pictures.size());
    for (const QImage &picture : pictures) {
        // The entry has a single byte for each side, which is why 256 is the limit.
        if (picture.width() != picture.height() || picture.width() < 1 || picture.width() > 256)
            throw std::runtime_error("an icon picture must be square, 1 to 256 pixels wide");
        const QByteArray bytes = png(picture);
        const int side = picture.width() == 256 ? 0 : picture.width(); // 0 stands for 256
        directory.append(char(side));
        directory.append(char(side));
        directory.append(char(0)); // no palette
        directory.append(char(0)); // reserved
        put16(directory, 1); // colour planes
        put16(directory, 32); // bits per pixel
        put32(directory, bytes.size());
        put32(directory, offset);
        // Moves on only after the entry is written, so each entry points at its own picture.
        offset += bytes.size();
        data.append(bytes);
    }
    return directory + data;
}

} // namespace Mapgen
