// The logo and the application icon.
#pragma once

#include "geodata.h"

#include <QByteArray>
#include <QImage>

namespace Mapgen {

// 32 x 32, two colours: the author's mark "TV" in yellow on a blue square.
QImage logoImage();

// Mainland France in horizontal bands of blue, white and red, with a thin dark
// outline, transparent around it.
QImage applicationIcon(const GeoData &geo, int size);

// The same picture as an SVG document, for the desktop's scalable icon.
QByteArray applicationIconSvg(const GeoData &geo);

} // namespace Mapgen
