// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// How far apart two colours look, to pupils with normal colour vision and to
// those with one of the three dichromacies, and how well black text reads on
// a colour. The same simulation as tools/colourblind.py: Machado, Oliveira
// and Fernandes (2009) at full severity, on linear RGB; distances in CIELAB
// (CIE 1976).
#pragma once

#include <QColor>

#include <array>

namespace Mapgen::ColourVision {

enum class View { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<View, 4> Views { View::Normal, View::Protanopia, View::Deuteranopia,
                                             View::Tritanopia };

const char *viewName(View view);

// The colour as seen in a view (sRGB, rounded as the script rounds it).
QRgb seen(QRgb colour, View view);

// CIELAB distance between two colours as both are seen in a view.
double difference(QRgb a, QRgb b, View view);

// WCAG 2 contrast ratio between two colours, 1 to 21.
double contrast(QRgb a, QRgb b);

} // namespace Mapgen::ColourVision
