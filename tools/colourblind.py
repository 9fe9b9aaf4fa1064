#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shows a screenshot as pupils with a colour vision deficiency see it.

    tools/colourblind.py shot.png [outdir]

Writes shot-protanopia.png, shot-deuteranopia.png, shot-tritanopia.png and
shot-cvd.png (the original and the three side by side), and prints how far
apart a found point (lime) and a missed one (red) stand in each, in CIELAB
units (CIE 1976): below about 30 the two read as one colour on a busy map.

The simulation is Machado, Oliveira and Fernandes (2009), at full severity:
a 3 x 3 matrix applied to linear RGB. Needs python3-numpy and python3-pil.
"""
import os
import sys

import numpy as np
from PIL import Image

# Machado et al. 2009, severity 1.0.
MATRICES = {
    "protanopia": [[0.152286, 1.052583, -0.204868],
                   [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968],
                     [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
    "tritanopia": [[1.255528, -0.076749, -0.178779],
                   [-0.078411, 0.930809, 0.147602],
                   [0.004733, 0.691367, 0.303900]],
}

FOUND = (0, 255, 0)
MISSED = (255, 0, 0)


def to_linear(srgb):
    c = srgb / 255.0
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    c = np.clip(linear, 0.0, 1.0)
    c = np.where(c <= 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055)
    return np.round(c * 255.0).astype(np.uint8)


def simulate(rgb, matrix):
    """rgb: array (..., 3) of 0..255; returns the simulated sRGB."""
    linear = to_linear(np.asarray(rgb, dtype=np.float64))
    return to_srgb(linear @ np.asarray(matrix).T)


def lab(rgb):
    linear = to_linear(np.asarray(rgb, dtype=np.float64))
    xyz = linear @ np.array([[0.4124, 0.3576, 0.1805],
                             [0.2126, 0.7152, 0.0722],
                             [0.0193, 0.1192, 0.9505]]).T
    xyz = xyz / np.array([0.95047, 1.0, 1.08883])
    f = np.where(xyz > (6 / 29) ** 3, np.cbrt(xyz), xyz / (3 * (6 / 29) ** 2) + 4 / 29)
    return np.array([116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])])


def delta_e(a, b):
    return float(np.linalg.norm(lab(a) - lab(b)))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    source = sys.argv[1]
    outdir = sys.argv[2] if len(sys.argv) > 2 else os.path.dirname(source) or "."
    stem = os.path.splitext(os.path.basename(source))[0]
    original = np.asarray(Image.open(source).convert("RGB"))
    panels = [original]
    print(f"found {FOUND} and missed {MISSED}, as seen: CIELAB distance")
    print(f"  normal vision: {delta_e(FOUND, MISSED):.0f}")
    for name, matrix in MATRICES.items():
        seen = simulate(original, matrix)
        Image.fromarray(seen).save(os.path.join(outdir, f"{stem}-{name}.png"))
        panels.append(seen)
        found, missed = simulate(FOUND, matrix), simulate(MISSED, matrix)
        print(f"  {name}: {delta_e(found, missed):.0f} "
              f"(found as {tuple(int(v) for v in found)}, missed as {tuple(int(v) for v in missed)})")
    Image.fromarray(np.concatenate(panels, axis=1)).save(os.path.join(outdir, f"{stem}-cvd.png"))


if __name__ == "__main__":
    main()
