// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geodata.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Mapgen {

namespace {

// Being noreturn, it lets callers go on without an else or a dummy return value: after a call, the
// checked condition is known to hold.
[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    return file.readAll();
}

// GeoJSON positions put longitude first, then latitude, the order lambert93 takes. Projecting here
// means that no degrees are kept beyond this point.
Ring readRing(const QJsonArray &coordinates)
{
    Ring ring;
    ring.reserve(coordinates.size());
    for (const QJsonValue &position : coordinates) {
        const QJsonArray lonLat = position.toArray();
        ring.append(lambert93(lonLat.at(0).toDouble(), lonLat.at(1).toDouble()));
    }
    return ring;
}

void readGeometry(const QJsonObject &geometry, QList<Ring> &rings)
{
    const QString type = geometry.value(u"type").toString();
    const QJsonArray coordinates = geometry.value(u"coordinates").toArray();
    // A Polygon is wrapped as a list of one so that both types share the loop below. The rings of
    // all polygons end up in one flat list, which no longer tells an outer ring from a hole; code
    // that fills them must work that out from the fill rule.
    QList<QJsonArray> polygons;
    if (type == u"Polygon")
        polygons.append(coordinates);
    else if (type == u"MultiPolygon")
        for (const QJsonValue &polygon : coordinates)
            polygons.append(polygon.toArray());
    else
        fail(QStringLiteral("unexpected geometry type %1").arg(type));
    for (const QJsonArray &polygon : polygons)
        for (const QJsonValue &ring : polygon)
            rings.append(readRing(ring.toArray()));
}

} // namespace

int indexOfCode(const QString &code)
{
    if (code == u"2A")
        return Catalogue::Corse2A;
    if (code == u"2B")
        return Catalogue::Corse2B;
    bool ok = false;
    const int number = code.toInt(&ok);
    // Two characters are required, so "1" and "971" are refused while "01" gives 1. Number 20 is
    // refused because Corsica is known only by its codes 2A and 2B, handled above.
    if (!ok || code.size() != 2 || number < 1 || number > 95 || number == 20)
        return 0;
    return number;
}

namespace {

// Lambert conformal conic, two standard parallels (44° and 49° N), origin
// 46.5° N 3° E, false easting 700 km, false northing 6600 km, on GRS80.
struct Lambert93
{
    static constexpr double pi = std::numbers::pi;
    static constexpr double a = 6378137.0;
    static constexpr double f = 1.0 / 298.257222101;
    // Filled in by the constructor in this order, as each value depends on those before it.
    double e, n, bigF, rho0;
    const double lambda0 = rad(3);

    static double rad(double deg) { return deg * pi / 180; }
    // Radius of the parallel at latitude phi, as a fraction of the semi-major axis a.
    double m(double phi) const
    {
        const double s = std::sin(phi);
        return std::cos(phi) / std::sqrt(1 - e * e * s * s);
    }
    // Falls to 0 at the north pole and grows southwards; raised to the power n, it gives the
    // distance from the cone's apex.
    double t(double phi) const
    {
        const double s = std::sin(phi);
        return std::tan(pi / 4 - phi / 2) / std::pow((1 - e * s) / (1 + e * s), e / 2);
    }

    Lambert93()
        : e(std::sqrt(f * (2 - f)))
    {
        const double phi1 = rad(44), phi2 = rad(49);
        // The cone constant, about 0.7256: the ratio at which meridians close up on the flat map.
        // This choice makes the scale exact on both standard parallels.
        n = (std::log(m(phi1)) - std::log(m(phi2))) / (std::log(t(phi1)) - std::log(t(phi2)));
        bigF = m(phi1) / (n * std::pow(t(phi1), n));
        rho0 = a * bigF * std::pow(t(rad(46.5)), n);
    }
};

const Lambert93 &lambert()
{
    static const Lambert93 projection;
    return projection;
}

} // namespace

// Polar coordinates around the cone's apex: rho is the distance from it and theta the angle from
// the 3° E meridian. At 3° E, 46.5° N, theta is 0 and rho equals rho0, so the result is (700000,
// 6600000), the false origin.
QPointF lambert93(double lonDeg, double latDeg)
{
    const Lambert93 &l = lambert();
    const double rho = l.a * l.bigF * std::pow(l.t(Lambert93::rad(latDeg)), l.n);
    const double theta = l.n * (Lambert93::rad(lonDeg) - l.lambda0);
    return { 700000.0 + rho * std::sin(theta), 6600000.0 + l.rho0 - rho * std::cos(theta) };
}

// The same angle as theta in lambert93: zero at 3° E, positive to the east. At 9° E it is 0.7256 *
// 6, about 4.35° or 0.076 radians.
double meridianConvergence(double lonDeg)
{
    return lambert().n * (Lambert93::rad(lonDeg) - lambert().lambda0);
}

// With the turn already applied to the points, the best scale and shift have a closed form and
// need no iteration. Example without a turn: (0, 0) and (1000, 0) metres aimed at pixels (10, 20)
// and (12, 20) give scale 0.002, dx 10 and dy 20.
Similarity fitSimilarity(const QList<QPointF> &unturned, const QList<QPointF> &target, double turn)
{
    // Checked in debug builds only. The points must also not all coincide, or the denominator
    // below is zero.
    Q_ASSERT(unturned.size() == target.size() && unturned.size() >= 2);
    QList<QPointF> source;
    for (const QPointF &p : unturned)
        source.append(QPointF(std::cos(turn) * p.x() - std::sin(turn) * p.y(),
                              std::sin(turn) * p.x() + std::cos(turn) * p.y()));
    QPointF sourceMean, targetMean;
    for (qsizetype i = 0; i < source.size(); ++i) {
        sourceMean += source[i];
        targetMean += target[i];
    }
    sourceMean /= double(source.size());
    targetMean /= double(source.size());
    // Minimise sum |s*X + dx - u|^2 + |dy - s*Y - v|^2 over s, dx, dy.
    double numerator = 0, denominator = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        // Measured from the means, the shifts drop out of the sum and the scale can be solved
        // alone.
        const QPointF p = source[i] - sourceMean;
        const QPointF q = target[i] - targetMean;
        // The minus sign comes from the picture's y axis, which points down while the metres' y
        // points north.
        numerator += p.x() * q.x() - p.y() * q.y();
        denominator += p.x() * p.x() + p.y() * p.y();
    }
    Similarity fit;
    fit.turn = turn;
    fit.scale = numerator / denominator;
    // The shifts are chosen so that the mean of the source lands exactly on the mean of the
    // target.
    fit.dx = targetMean.x() - fit.scale * sourceMean.x();
    fit.dy = targetMean.y() + fit.scale * sourceMean.y();
    return fit;
}

GeoData loadGeoData(const QString &geoDir)
{
    GeoData data;
    // Set before reading, so that the check at the end can name a department for which no data
    // came.
    for (int i = 0; i < DepartmentCount; ++i)
        data[std::size_t(i)].index = i + 1;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        readAll(geoDir + QStringLiteral("/departements.geojson")), &error);
    if (document.isNull())
        fail(QStringLiteral("departements.geojson: %1").arg(error.errorString()));
    // A document without "features" yields an empty array and passes through here; the
    // completeness check further down then stops the run.
    for (const QJsonValue &feature : document.object().value(u"features").toArray()) {
        const QJsonObject object = feature.toObject();
        const QString code = object.value(u"properties").toObject().value(u"code").toString();
        const int index = indexOfCode(code);
        if (index == 0)
            fail(QStringLiteral("departements.geojson: unknown code \"%1\"").arg(code));
        GeoDepartment &department = data[std::size_t(index - 1)];
        department.code = code;
        readGeometry(object.value(u"geometry").toObject(), department.rings);
    }

    const QList<QByteArray> lines
        = readAll(geoDir + QStringLiteral("/departements.csv")).split('\n');
    const QList<QByteArray> header = lines.value(0).trimmed().split(',');
    // Columns are found by name, so their order in the file is free and further columns do no
    // harm.
    const auto column = [&](const char *name) {
        const qsizetype at = header.indexOf(QByteArray(name));
        if (at < 0)
            fail(QStringLiteral("departements.csv: no column %1").arg(QLatin1String(name)));
        return at;
    };
    const qsizetype codeColumn = column("code"), regionColumn = column("region_code"),
                    regionNameColumn = column("region_nom"), lonColumn = column("prefecture_lon"),
                    latColumn = column("prefecture_lat");
    int rows = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Trimming also removes the carriage return of files with Windows line ends.
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(',');
        // Fields are split at every comma, with no support for quotes, so a name containing a
        // comma changes the count and stops the run here.
        if (fields.size() != header.size())
            fail(QStringLiteral("departements.csv: line %1 has %2 fields")
                     .arg(i + 1)
                     .arg(fields.size()));
        const int index = indexOfCode(QString::fromUtf8(fields[codeColumn]));
        if (index == 0)
            fail(QStringLiteral("departements.csv: unknown code on line %1").arg(i + 1));
        GeoDepartment &department = data[std::size_t(index - 1)];
        department.regionCode = QString::fromUtf8(fields[regionColumn]);
        department.regionName = QString::fromUtf8(fields[regionNameColumn]);
        department.prefecture
            = lambert93(fields[lonColumn].toDouble(), fields[latColumn].toDouble());
        ++rows;
    }
    // Rings come only from the GeoJSON and region codes only from the CSV, so this catches a
    // department absent from either file.
    for (const GeoDepartment &department : data)
        if (department.rings.isEmpty() || department.regionCode.isEmpty())
            fail(QStringLiteral("department index %1 is missing from the data")
                     .arg(department.index));
    // Catches duplicates: a repeated code overwrites its first row and leaves every department
    // filled, but makes 97 rows.
    if (rows != DepartmentCount)
        fail(QStringLiteral("departements.csv: %1 rows, expected %2")
                 .arg(rows)
                 .arg(DepartmentCount));
    return data;
}

} // namespace Mapgen
