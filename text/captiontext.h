// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Map captions break their lines at "\r\n" and also at a lone "\r"; this is the
// one place that knows how they are split and measured, shared by the caption
// widget and the map generator.
#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

namespace CaptionText {

inline constexpr int LineHeight = 12;
inline constexpr int FontPixelSize = 9;

QStringList lines(const QString &text);
QFont font(); // the Verdana face, 9 pixels, regular
QSize extent(const QString &text, const QFont &font);
// Whether the extents the placement tables hold are those drawn here: the
// chosen face is installed. A face standing in has widths of its own.
bool tablesHoldExtents();

} // namespace CaptionText
