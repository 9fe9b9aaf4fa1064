// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// mapgen: draws the map picture, its department mask and the icons from open
// geographic data, and computes the tables that go with the picture: the
// placements, the regions and the departments' outlines.
//
//     mapgen GEO_DIR REPO_ROOT [DEBUG_DIR]
//
// GEO_DIR holds departements.geojson and departements.csv; the outputs are
// written under REPO_ROOT (assets/ and data/). Nothing is written there unless
// all checks pass. With DEBUG_DIR, pictures of the three placements drawn over
// the map are written there, also when the checks fail.

#include "captiontext.h"
#include "catalogue.h"
#include "checks.h"
#include "fixedrows.h"
#include "geodata.h"
#include "icofile.h"
#include "icons.h"
#include "mapdrawing.h"
#include "outlinetable.h"
#include "placer.h"
#include "regiontable.h"
#include "tablewriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

using namespace Mapgen;

// saveImage puts this text into each PNG it writes; the SVG, the ICO and the generated sources go
// through saveText, which adds nothing to the bytes it is given.
const QString Attribution = QStringLiteral("Boundaries: IGN - Admin Express (Licence Ouverte / "
                                           "Open Licence); prefectures: Etalab (Licence Ouverte)");

// The joined string is a temporary that lives until the end of the full expression, so the pointer
// from qPrintable stays valid for the whole fputs call.
void print(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
}

// Taken by value because the text is set on the image itself: the caller's picture, which may
// still be needed, keeps its own state. A failed write throws, and main turns that into exit code
// 1.
void saveImage(QImage image, const QString &path)
{
    // Has to come before the write, since the writer stores the texts the image carries at that
    // moment.
    image.setText(QStringLiteral("Source"), Attribution);
    QImageWriter writer(path, "png");
    if (!writer.write(image))
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()).toStdString());
}

// Opened without QIODevice::Text, so no line ends are translated on any platform. The binary ICO
// data depends on this as much as the generated sources do.
void saveText(const QByteArray &text, const QString &path)
{
    QFile file(path);
    // A short write counts as a failure too: the number of bytes written must equal the size of
    // the text.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}

// How far each fixed prefecture point stands from its town under the fits.
void printFits(const GeoData &geo, const Fits &fits)
{
    // Department indexes start at 1 while geo starts at 0, hence the index - 1. Each listed
    // department must have a fixed row, because fixedRow's result is dereferenced here without a
    // null test.
    const auto report
        = [&](const char *name, const Similarity &fit, std::initializer_list<int> indexes) {
              print(QStringLiteral("%1: %2 km per pixel")
                        .arg(QLatin1String(name))
                        .arg(fit.kmPerPixel(), 0, 'f', 4));
              for (int index : indexes) {
                  const QPointF town = fit.map(geo[std::size_t(index - 1)].prefecture);
                  const QPointF point = pointCentre(fixedRow(index)->placements[2].point);
                  const QPointF d = town - point;
                  print(QStringLiteral("  %1 %2: town at %3,%4, point at %5,%6, off by %7 px")
                            .arg(Catalogue::code(index), Catalogue::barePrefecture(index))
                            .arg(town.x(), 0, 'f', 1)
                            .arg(town.y(), 0, 'f', 1)
                            .arg(point.x(), 0, 'f', 1)
                            .arg(point.y(), 0, 'f', 1)
                            .arg(std::hypot(d.x(), d.y()), 0, 'f', 2));
              }
          };
    // These three lists repeat the ones in fitProjections, so the distances printed are what the
    // fits leave over at the very points they were fitted to. Change a list in both places, or the
    // report no longer describes the fit.
    report("mainland", fits.mainland, { 1, 4, 13, 55, 59, 90 });
    report("Paris inset", fits.paris, { 75, 92, 93, 94 });
    report("Corsica inset", fits.corsica, { Catalogue::Corse2A, Catalogue::Corse2B });
}

// Measures how far the placer moved the points it was free to move. The mainland fit is enough for
// all of them: the departments of both insets have fixed rows, which fitProjections relies on, and
// are skipped.
void printPrefectureMoves(const GeoData &geo, const MapDrawing &map, const Tables &tables)
{
    double largest = 0, total = 0;
    int count = 0;
    QString worst;
    for (int index = 1; index <= DepartmentCount; ++index) {
        if (fixedRow(index))
            continue;
        const QPointF town = map.fits.mainland.map(geo[std::size_t(index - 1)].prefecture);
        const QPointF d = pointCentre(tables[2][std::size_t(index - 1)].point) - town;
        const double moved = std::hypot(d.x(), d.y());
        total += moved, ++count;
        // With a strict comparison, the first of several equally distant departments is the one
        // named.
        if (moved > largest)
            largest = moved, worst = Catalogue::code(index);
    }
    print(QStringLiteral("prefecture points: %1 px from their towns on average, at most %2 px (%3)")
              .arg(total / count, 0, 'f', 2)
              .arg(largest, 0, 'f', 2)
              .arg(worst));
}

// The map with the points and captions of one placement, as the board shows
// them, and the caption boxes outlined.
QImage placementPicture(const MapDrawing &map, const Table &table)
{
    // The map picture is palette-indexed, and QPainter cannot paint on an indexed image. The
    // conversion also makes a copy, so map.picture stays as it will be saved.
    QImage image = map.picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(CaptionText::font());
    for (int index = 1; index <= DepartmentCount; ++index) {
        const Spot &s = table[std::size_t(index - 1)];
        painter.setPen(QColor(255, 0, 0, 90));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset runs the line through the centres of the box's outermost pixels: a
        // box 20 wide starting at x = 10 covers pixels 10 to 29, and the line goes from 10.5 to
        // 29.5.
        painter.drawRect(QRectF(s.caption).adjusted(0.5, 0.5, -0.5, -0.5));
        const bool left = captionFlushLeft(index);
        painter.setPen(Qt::black);
        const QStringList lines = CaptionText::lines(s.text);
        for (qsizetype i = 0; i < lines.size(); ++i)
            painter.drawText(
                QRect(s.caption.left(), s.caption.top() + int(i) * CaptionText::LineHeight,
                      s.caption.width(), CaptionText::LineHeight),
                (left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, lines[i]);
        painter.setPen(Qt::black);
        painter.setBrush(QColor(0, 0, 255));
        // With a pen one pixel wide, an outline drawn on a rectangle of width w covers w + 1
        // pixels; taking one off each side keeps the disc at its true size.
        painter.drawEllipse(pointDisc(s.point).adjusted(0, 0, -1, -1));
    }
    return image;
}

} // namespace

// Works in two stages: first everything is computed and checked, then the files under REPO_ROOT
// are written. Returns 0 on success, 1 when a check fails or an exception arrives, 2 on a wrong
// number of arguments.
int main(int argc, char *argv[])
{
    // Caption widths are measured as the board measures them; the offscreen
    // platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The program's own name counts as an argument, so 3 means two directories and 4 adds
    // DEBUG_DIR.
    if (arguments.size() != 3 && arguments.size() != 4) {
        std::fputs("usage: mapgen GEO_DIR REPO_ROOT [DEBUG_DIR]\n", stderr);
        return 2;
    }
    const QDir geoDir(arguments[1]), repo(arguments[2]);

    try {
        const GeoData geo = loadGeoData(geoDir.absolutePath());
        // drawMap throws when the layout itself is impossible, for instance when the compass rose
        // would cover land. Such a run ends in the catch below, before any debug picture is made.
        const MapDrawing map = drawMap(geo);
        printFits(geo, map.fits);
        // The length comes from the mainland fit, rounded to a whole pixel; it does not hold
        // inside the insets, which have scales of their own.
        print(QStringLiteral("scale bar: 100 km = %1 px").arg(map.scaleBarLength));

        const Tables tables = placeAll(geo, map);
        // Collects the breaches and notes of all the checks that follow instead of stopping at the
        // first, so one run reports every breach found.
        CheckResult checks = checkTables(tables, map);
        const QList<RegionRow> regions = regionRows(geo);
        // Uses the same fits as the picture, so that the outlines lie over the departments as
        // drawn.
        const Outlines outlines = simplifiedOutlines(geo, map.fits);
        for (const CheckResult &more : { checkPalette(map, geo), checkRegions(geo, regions),
                                         checkOutlines(outlines, map, tables) }) {
            checks.breaches << more.breaches;
            checks.notes << more.notes;
        }
        for (int density : { 1, 2, 3 }) {
            const CheckResult ink = checkCaptionInk(tables, density);
            checks.breaches << ink.breaches;
            checks.notes << ink.notes;
        }

        // The map and the logo for screens of 2 and 3 pixels per pixel.
        std::vector<DensePicture> denseMaps;
        // The dense pictures are drawn now and kept until the saving stage, because their points
        // are checked too and a breach must still be able to stop all output. drawDense reuses the
        // fits and scale bar length of map.
        for (int density : { 2, 3 }) {
            denseMaps.push_back(drawDense(geo, map, density));
            const CheckResult dense = checkDensePoints(tables, denseMaps.back());
            checks.breaches << dense.breaches;
            checks.notes << dense.notes;
        }
        printPrefectureMoves(geo, map, tables);
        if (arguments.size() == 4) {
            const QDir debug(arguments[3]);
            // In the order of the tables: entry 2 is the prefecture placement, the one
            // printPrefectureMoves reads as tables[2]. There must be a name for each of the
            // PlacementCount placements.
            static const char *names[] = { "design", "department", "prefecture" };
            for (int p = 0; p < PlacementCount; ++p)
                placementPicture(map, tables[std::size_t(p)])
                    .save(debug.filePath(
                        QStringLiteral("placement-%1.png").arg(QLatin1String(names[p]))));
        }
        for (const QString &note : checks.notes)
            print(note);
        // The gate between the two stages. A new check has to add its breaches above this point,
        // and a new output under REPO_ROOT belongs below it.
        if (!checks.breaches.isEmpty()) {
            for (const QString &breach : checks.breaches)
                std::fputs(qPrintable(QStringLiteral("error: ") + breach + u'\n'), stderr);
            std::fputs("mapgen: checks failed, nothing written\n", stderr);
            return 1;
        }

        // The target directories, assets/icons included, must already exist: opening a file for
        // writing does not create them.
        saveImage(map.picture, repo.filePath(QStringLiteral("assets/map.png")));
        saveImage(logoImage(), repo.filePath(QStringLiteral("assets/logo.png")));
        saveImage(applicationIcon(geo, 32), repo.filePath(QStringLiteral("assets/tervalis.png")));
        saveImage(applicationIcon(geo, 256),
                  repo.filePath(QStringLiteral("assets/tervalis-256.png")));
        // The pixel values matter here, not the colours: each is a department index, or 0 for sea
        // and frames. The image must therefore stay indexed on its way to the file.
        saveImage(map.mask, repo.filePath(QStringLiteral("assets/map-mask.png")));
        for (const DensePicture &dense : denseMaps) {
            const QString suffix = QStringLiteral("@%1x.png").arg(dense.density);
            saveImage(dense.picture, repo.filePath(QStringLiteral("assets/map") + suffix));
            saveImage(dense.mask, repo.filePath(QStringLiteral("assets/map-mask") + suffix));
            saveImage(logoImage(dense.density),
                      repo.filePath(QStringLiteral("assets/logo") + suffix));
        }
        print(QStringLiteral("written: assets/map@2x.png, assets/map@3x.png, assets/logo@2x.png, "
                             "assets/logo@3x.png, assets/map-mask{,@2x,@3x}.png"));
        saveText(placementsSource(tables),
                 repo.filePath(QStringLiteral("data/placements_table.cpp")));
        saveText(regionsSource(regions), repo.filePath(QStringLiteral("data/regions_table.cpp")));
        saveText(outlinesSource(outlines),
                 repo.filePath(QStringLiteral("data/outlines_table.cpp")));
        print(QStringLiteral("written: data/regions_table.cpp, data/outlines_table.cpp"));
        print(QStringLiteral("written: assets/map.png, assets/logo.png, assets/tervalis.png, "
                             "assets/tervalis-256.png, data/placements_table.cpp"));

        // The desktop's icon theme: the sizes that the pictures above do not
        // cover, and a scalable one.
        for (int size : { 16, 24, 48, 64, 128 })
            saveImage(applicationIcon(geo, size),
                      repo.filePath(QStringLiteral("assets/icons/tervalis-%1.png").arg(size)));
        saveText(applicationIconSvg(geo),
                 repo.filePath(QStringLiteral("assets/icons/tervalis.svg")));
        print(QStringLiteral("written: assets/icons/tervalis-{16,24,48,64,128}.png, "
                             "assets/icons/tervalis.svg"));
        // The Windows program's icon, every size Windows shows it at.
        std::vector<QImage> sizes;
        for (int size : { 16, 24, 32, 48, 64, 128, 256 })
            sizes.push_back(applicationIcon(geo, size));
        // saveText serves for this binary file as well, as it writes the byte array unchanged.
        saveText(icoFile(sizes), repo.filePath(QStringLiteral("assets/icons/tervalis.ico")));
        print(QStringLiteral("written: assets/icons/tervalis.ico"));
    } catch (const std::exception &error) {
        // Errors thrown while drawing and while saving both end here, with the same exit code as
        // failed checks; the message on stderr tells them apart.
        std::fprintf(stderr, "mapgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
