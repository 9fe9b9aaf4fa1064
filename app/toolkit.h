// The named colours of the widget toolkit the game's windows were first drawn
// with, and its fonts, asked by family name with a height in pixels (11 pixels
// is 8 points at 96 dots per inch). Where a family is missing, fontconfig
// serves the nearest one.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace Toolkit {

inline constexpr QRgb clBlack = qRgb(0, 0, 0);
inline constexpr QRgb clWhite = qRgb(255, 255, 255);
inline constexpr QRgb clRed = qRgb(255, 0, 0);
inline constexpr QRgb clLime = qRgb(0, 255, 0);
inline constexpr QRgb clBlue = qRgb(0, 0, 255);
inline constexpr QRgb clNavy = qRgb(0, 0, 128);
inline constexpr QRgb clPurple = qRgb(128, 0, 128);
inline constexpr QRgb clFuchsia = qRgb(255, 0, 255);
inline constexpr QRgb clYellow = qRgb(255, 255, 0);
inline constexpr QRgb clAqua = qRgb(0, 255, 255);

inline QFont pixelFont(const QString &family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The windows' own font.
inline QFont sansSerif(int pixels = 11, bool bold = false)
{
    return pixelFont(QStringLiteral("MS Sans Serif"), pixels, bold);
}

} // namespace Toolkit
