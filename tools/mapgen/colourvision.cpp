// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colourvision.h"

#include <algorithm>
#include <cmath>

namespace Mapgen::ColourVision {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0, as tools/colourblind.py has them.
constexpr Matrix Protan { { { 0.152286, 1.052583, -0.204868 },
                            { 0.114503, 0.786281, 0.099216 },
                            { -0.003882, -0.048116, 1.051998 } } };
// Each row of the three matrices sums to 1 within rounding, so white and the greys come out
// unchanged and only coloured light shifts.
constexpr Matrix Deutan { { { 0.367322, 0.860646, -0.227968 },
                            { 0.280085, 0.672501, 0.047413 },
                            { -0.011820, 0.042940, 0.968881 } } };
constexpr Matrix Tritan { { { 1.255528, -0.076749, -0.178779 },
                            { -0.078411, 0.930809, 0.147602 },
                            { 0.004733, 0.691367, 0.303900 } } };

// Undoes the sRGB curve, since the matrices and the luminance weights hold only for linear light.
// Takes a channel from 0 to 255 and returns 0 to 1.
double toLinear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int toSrgb(double linear)
{
    // The matrices have negative terms and terms above 1, so results can leave the range: pure
    // green seen through Protan has red 1.05 and blue -0.048, which become 1 and 0 here.
    const double c = std::clamp(linear, 0.0, 1.0);
    const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return int(std::nearbyint(s * 255.0)); // numpy rounds half to even, as nearbyint does
}

std::array<double, 3> linearOf(QRgb colour)
{
    return { toLinear(qRed(colour)), toLinear(qGreen(colour)), toLinear(qBlue(colour)) };
}

std::array<double, 3> labOf(QRgb colour)
{
    const auto [r, g, b] = linearOf(colour);
    // The divisors are the white point, so white gives three values close to 1, hence L near 100
    // and a and b near 0.
    const std::array<double, 3> xyz { (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047,
                                      0.2126 * r + 0.7152 * g + 0.0722 * b,
                                      (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883 };
    std::array<double, 3> f {};
    // Below delta cubed, about 0.00886, a straight line replaces the cube root, whose slope grows
    // without limit near zero. The two pieces meet at that threshold.
    constexpr double delta = 6.0 / 29;
    for (std::size_t i = 0; i < 3; ++i)
        f[i] = xyz[i] > delta * delta * delta ? std::cbrt(xyz[i])
                                              : xyz[i] / (3 * delta * delta) + 4.0 / 29;
    return { 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2]) };
}

double luminance(QRgb colour)
{
    const auto [r, g, b] = linearOf(colour);
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

} // namespace

const char *viewName(View view)
{
    switch (view) {
    case View::Normal:
        return "normal vision";
    case View::Protanopia:
        return "protanopia";
    case View::Deuteranopia:
        return "deuteranopia";
    case View::Tritanopia:
        break;
    }
    return "tritanopia";
}

QRgb seen(QRgb colour, View view)
{
    const Matrix *m = view == View::Protanopia ? &Protan
        : view == View::Deuteranopia           ? &Deutan
        : view == View::Tritanopia             ? &Tritan
                                               : nullptr;
    // Normal vision has no matrix. The colour skips the round trip through linear light and only
    // gets full alpha, as qRgb gives the other views.
    if (!m)
        return colour | 0xff000000;
    const std::array<double, 3> in = linearOf(colour);
    std::array<int, 3> out {};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = toSrgb((*m)[i][0] * in[0] + (*m)[i][1] * in[1] + (*m)[i][2] * in[2]);
    return qRgb(out[0], out[1], out[2]);
}

double difference(QRgb a, QRgb b, View view)
{
    // Both colours go through the simulation first, including its rounding to 8 bits, so the
    // distance is between colours a screen can show.
    const std::array<double, 3> p = labOf(seen(a, view)), q = labOf(seen(b, view));
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

double contrast(QRgb a, QRgb b)
{
    // Sorting the two luminances makes the order of the arguments irrelevant. Black on white gives
    // 1.05 / 0.05 = 21, and equal colours give 1.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace Mapgen::ColourVision
