// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/catalogue.h"
#include "data/placements.h"
#include "requirefaces.h"
#include "text/captiontext.h"
#include "tools/mapgen/fixedrows.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>

using Placements::Layout;
using Placements::Row;

Q_DECLARE_METATYPE(Layout)

namespace {

constexpr QRgb Sea = 0xffc4ffff;
constexpr QRgb Magenta = 0xffff00ff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;

const QRect picture(0, 0, Placements::MapWidth, Placements::MapHeight);

// One fill per region, all apart.
const QList<QRgb> regionFills {
    qRgb(255, 210, 255), qRgb(120, 255, 195), qRgb(240, 120, 240), qRgb(180, 165, 255),
    qRgb(240, 150, 165), qRgb(165, 210, 120), qRgb(255, 225, 120), qRgb(120, 195, 180),
    qRgb(135, 180, 255), qRgb(210, 165, 120), qRgb(225, 240, 120), qRgb(120, 210, 240),
    qRgb(225, 150, 225),
};

QRect pointBox(const Row &row)
{
    return { row.pointLeft, row.pointTop, Placements::PointWidth, Placements::PointHeight };
}

QRect captionBox(const Row &row)
{
    return { row.captionLeft, row.captionTop, row.captionWidth, row.captionHeight };
}

// The box the board shows: the table's corner, the extent of the text (a
// fixed row may give another width).
QRect shownBox(const Row &row)
{
    return { QPoint(row.captionLeft, row.captionTop),
             CaptionText::extent(row.text.toString(), CaptionText::font()) };
}

// Blank pixels between two caption boxes: across when they share at least
// 6 rows (they read side by side), otherwise down when they share a column
// (one above the other). Boxes that share neither stand corner to corner.
struct Blank
{
    enum Way { Across, Down, Corner } way;
    int pixels;
};

Blank blankBetween(const QRect &a, const QRect &b)
{
    const int sharedRows = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    const int sharedColumns = std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
    if (sharedRows >= 6)
        return { Blank::Across, std::max(b.left() - a.right(), a.left() - b.right()) - 1 };
    if (sharedColumns > 0)
        return { Blank::Down, std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1 };
    return { Blank::Corner, 0 };
}

// How far a caption box lies from the centre of a point box.
double distanceFromPoint(const QRect &caption, const Row &row)
{
    const QPointF centre(row.pointLeft + Placements::PointWidth / 2.0,
                         row.pointTop + Placements::PointHeight / 2.0);
    const double dx = std::max(
        { 0.0, caption.left() - centre.x(), centre.x() - (caption.left() + caption.width()) });
    const double dy = std::max(
        { 0.0, caption.top() - centre.y(), centre.y() - (caption.top() + caption.height()) });
    return std::hypot(dx, dy);
}

// The departments whose rows are fixed rather than computed from the map data.
bool isFixed(int index)
{
    return Mapgen::fixedRow(index) != nullptr;
}

void addLayoutRows()
{
    QTest::addColumn<Layout>("layout");
    QTest::newRow("design") << Layout::Design;
    QTest::newRow("department") << Layout::Department;
    QTest::newRow("prefecture") << Layout::Prefecture;
}

QImage mapPicture()
{
    return QImage(QStringLiteral(":/map.png"));
}

QRgb colourAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y) | 0xff000000;
}

} // namespace

class TestPlacements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rowsFollowTheCatalogue_data() { addLayoutRows(); }
    void rowsFollowTheCatalogue();
    void captionBoxesFitTheirText_data() { addLayoutRows(); }
    void captionBoxesFitTheirText();
    void fixedRows_data();
    void fixedRows();

    void pointBoxesNeverOverlap_data() { addLayoutRows(); }
    void pointBoxesNeverOverlap();
    void captionsLeaveOtherPointsFree_data() { addLayoutRows(); }
    void captionsLeaveOtherPointsFree();
    void everythingStaysOnThePicture_data() { addLayoutRows(); }
    void everythingStaysOnThePicture();
    void captionsReadApart_data();
    void captionsReadApart();
    void captionsNearestTheirOwnPoint_data() { addLayoutRows(); }
    void captionsNearestTheirOwnPoint();
    void pointsStandOnLand_data() { addLayoutRows(); }
    void pointsStandOnLand();
    void pointsOfADepartmentShareItsColour();

    void mapPictureFormat();
    void mapColours_data();
    void mapColours();
    void scaleBarIsTrueToScale();
    void parisPatchOnTheMainland();
    void icons();
};

void TestPlacements::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(":/map.png")));
}

void TestPlacements::rowsFollowTheCatalogue()
{
    QFETCH(Layout, layout);
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        const Row &row = Placements::row(layout, index);
        const Catalogue::Department &department = Catalogue::department(index);
        const QStringView expected = layout == Layout::Design ? department.code
            : layout == Layout::Department                    ? department.departmentCaption
                                                              : department.prefectureCaption;
        QCOMPARE(row.index, index);
        QCOMPARE(row.text.toString(), expected.toString());
    }
}

void TestPlacements::captionBoxesFitTheirText()
{
    QFETCH(Layout, layout);
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        const Row &row = Placements::row(layout, index);
        const QString text = row.text.toString();
        // Every break holds a carriage return, alone or before a line feed.
        QCOMPARE(row.captionHeight, CaptionText::LineHeight * (int(text.count(u'\r')) + 1));
        // The width the board shows is the text's own, measured as it draws;
        // fixed rows keep the box they were given beside it.
        const int width = CaptionText::extent(text, CaptionText::font()).width();
        QCOMPARE(row.textWidth, width);
        if (!isFixed(index))
            QCOMPARE(row.captionWidth, width);
    }
}

// The rows the generator is given, read from its own table: the picture and
// every computed row were made around them.
void TestPlacements::fixedRows_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("caption");
    QTest::addColumn<QPoint>("point");

    static const char *names[] = { "design", "department", "prefecture" };
    for (const Mapgen::FixedRow &fixed : Mapgen::fixedRows()) {
        for (int p = 0; p < Mapgen::PlacementCount; ++p) {
            const Mapgen::FixedPlacement &placement = fixed.placements[std::size_t(p)];
            QTest::addRow("%s %s", qPrintable(Catalogue::code(fixed.index)), names[p])
                << Layout(p) << fixed.index << placement.text.toString() << placement.caption
                << placement.point;
        }
    }
}

void TestPlacements::fixedRows()
{
    QFETCH(Layout, layout);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QRect, caption);
    QFETCH(QPoint, point);

    const Row &row = Placements::row(layout, index);
    QCOMPARE(row.index, index);
    QCOMPARE(row.text.toString(), text);
    QCOMPARE(captionBox(row), caption);
    QCOMPARE(QPoint(row.pointLeft, row.pointTop), point);
}

void TestPlacements::pointBoxesNeverOverlap()
{
    QFETCH(Layout, layout);
    for (int a = 1; a <= Catalogue::DepartmentCount; ++a)
        for (int b = a + 1; b <= Catalogue::DepartmentCount; ++b)
            QVERIFY2(!pointBox(Placements::row(layout, a))
                          .intersects(pointBox(Placements::row(layout, b))),
                     qPrintable(Catalogue::code(a) + QStringLiteral(" and ") + Catalogue::code(b)));
}

void TestPlacements::captionsLeaveOtherPointsFree()
{
    QFETCH(Layout, layout);
    for (int a = 1; a <= Catalogue::DepartmentCount; ++a)
        for (int b = 1; b <= Catalogue::DepartmentCount; ++b)
            if (a != b)
                QVERIFY2(!captionBox(Placements::row(layout, a))
                              .intersects(pointBox(Placements::row(layout, b))),
                         qPrintable(QStringLiteral("caption of %1 over the point of %2")
                                        .arg(Catalogue::code(a), Catalogue::code(b))));
}

void TestPlacements::everythingStaysOnThePicture()
{
    QFETCH(Layout, layout);
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        const Row &row = Placements::row(layout, index);
        const QString where = Catalogue::code(index);
        QVERIFY2(picture.contains(pointBox(row)), qPrintable(where));
        // Only the department caption of 2B and the prefecture caption of 67 may
        // run past the right edge onto the window's background.
        const bool mayOverhang = (layout == Layout::Department && index == Catalogue::Corse2B)
            || (layout == Layout::Prefecture && index == 67);
        const QRect allowed = mayOverhang ? picture.adjusted(0, 0, 100, 0) : picture;
        QVERIFY2(allowed.contains(captionBox(row)), qPrintable(where));
    }
}

// Two names must never read as one: side by side they stand at least 4
// pixels apart, one above the other at least 1, both in the boxes the table
// gives and in those the board shows. Only a pair of fixed rows may stand
// closer, as given.
void TestPlacements::captionsReadApart_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("across"); // least blank between captions side by side
    QTest::addColumn<int>("down"); // least blank between captions one above the other
    QTest::addColumn<QStringList>("asGiven");

    QTest::newRow("design") << Layout::Design << 4 << 1 << QStringList {};
    QTest::newRow("department") << Layout::Department << 4 << 1
                                << QStringList { QStringLiteral("75/92") };
    QTest::newRow("prefecture") << Layout::Prefecture << 4 << 1 << QStringList {};
}

void TestPlacements::captionsReadApart()
{
    QFETCH(Layout, layout);
    QFETCH(int, across);
    QFETCH(int, down);
    QFETCH(QStringList, asGiven);

    QStringList tooClose;
    for (int a = 1; a <= Catalogue::DepartmentCount; ++a)
        for (int b = a + 1; b <= Catalogue::DepartmentCount; ++b) {
            const QString pair = Catalogue::code(a) + u'/' + Catalogue::code(b);
            if (asGiven.contains(pair)) {
                QVERIFY2(isFixed(a) && isFixed(b), qPrintable(pair));
                continue;
            }
            const Row &rowA = Placements::row(layout, a), &rowB = Placements::row(layout, b);
            for (const auto &[boxA, boxB] : { std::pair(captionBox(rowA), captionBox(rowB)),
                                              std::pair(shownBox(rowA), shownBox(rowB)) }) {
                const Blank blank = blankBetween(boxA, boxB);
                if ((blank.way == Blank::Across && blank.pixels < across)
                    || (blank.way == Blank::Down && blank.pixels < down)) {
                    tooClose << QStringLiteral("%1 (%2 px %3)")
                                    .arg(pair)
                                    .arg(blank.pixels)
                                    .arg(blank.way == Blank::Across ? "side by side" : "stacked");
                    break;
                }
            }
        }
    QVERIFY2(tooClose.isEmpty(), qPrintable(tooClose.join(QStringLiteral(", "))));
}

// A caption names the point nearest to it: no other point stands nearer.
void TestPlacements::captionsNearestTheirOwnPoint()
{
    QFETCH(Layout, layout);
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        const Row &row = Placements::row(layout, index);
        const QRect caption = shownBox(row);
        const double own = distanceFromPoint(caption, row);
        for (int other = 1; other <= Catalogue::DepartmentCount; ++other)
            QVERIFY2(other == index
                         || distanceFromPoint(caption, Placements::row(layout, other)) >= own,
                     qPrintable(QStringLiteral("caption of %1 nearer to the point of %2")
                                    .arg(Catalogue::code(index), Catalogue::code(other))));
    }
}

void TestPlacements::pointsStandOnLand()
{
    QFETCH(Layout, layout);
    const QImage map = mapPicture();
    QVERIFY(!map.isNull());
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        const Row &row = Placements::row(layout, index);
        const QRgb under = colourAt(map, row.pointLeft + 4, row.pointTop + 8);
        QVERIFY2(
            under != Sea && under != Magenta && under != Black,
            qPrintable(QStringLiteral("point of %1 off the land").arg(Catalogue::code(index))));
    }
}

void TestPlacements::pointsOfADepartmentShareItsColour()
{
    // The computed points stand clear of the outlines, so the three points of a
    // department show its fill; a point astray in another region would not.
    const QImage map = mapPicture();
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        if (isFixed(index))
            continue;
        QSet<QRgb> colours;
        for (Layout layout : { Layout::Design, Layout::Department, Layout::Prefecture }) {
            const Row &row = Placements::row(layout, index);
            colours.insert(colourAt(map, row.pointLeft + 4, row.pointTop + 8));
        }
        QVERIFY2(colours.size() == 1, qPrintable(Catalogue::code(index)));
    }
}

void TestPlacements::mapPictureFormat()
{
    const QImage map = mapPicture();
    QCOMPARE(map.size(), QSize(533, 527));
    QCOMPARE(map.format(), QImage::Format_Indexed8);
    QVERIFY(map.colorCount() <= 256);

    // The sea, the frames, the rose and the bar; the lines of the coast and
    // between regions; and each region's fill with its darker shade for the
    // lines between its departments.
    QSet<QRgb> allowed { Sea, Magenta, Black, White, 0xff505a64 };
    for (QRgb fill : regionFills) {
        allowed.insert(fill);
        allowed.insert(qRgb(qRed(fill) * 3 / 5, qGreen(fill) * 3 / 5, qBlue(fill) * 3 / 5));
    }
    for (QRgb colour : map.colorTable())
        QVERIFY2(allowed.contains(colour | 0xff000000), qPrintable(QString::number(colour, 16)));
}

void TestPlacements::mapColours_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("sea, top right corner") << QPoint(530, 5) << Sea;
    QTest::newRow("sea, west of Brittany") << QPoint(30, 200) << Sea;
    QTest::newRow("sea, inside the Paris inset") << QPoint(5, 5) << Sea;
    QTest::newRow("sea, under the buttons") << QPoint(100, 460) << Sea;
    QTest::newRow("beyond the Rhine") << QPoint(520, 200) << Sea;
    QTest::newRow("Paris frame, vertical") << QPoint(109, 25) << Magenta;
    QTest::newRow("Paris frame, corner") << QPoint(109, 116) << Magenta;
    QTest::newRow("Paris frame, left end") << QPoint(0, 116) << Magenta;
    QTest::newRow("Corsica frame, bottom") << QPoint(474, 526) << Magenta;
    QTest::newRow("Corsica frame, diagonal") << QPoint(490, 445) << Magenta;
    QTest::newRow("Corsica frame, right end") << QPoint(532, 423) << Magenta;
    QTest::newRow("outside the Corsica frame") << QPoint(473, 500) << Sea;
    QTest::newRow("scale bar, left end") << QPoint(130, 509) << Black;
}

void TestPlacements::mapColours()
{
    QFETCH(QPoint, where);
    QFETCH(QRgb, colour);
    QCOMPARE(colourAt(mapPicture(), where.x(), where.y()), colour);
}

void TestPlacements::scaleBarIsTrueToScale()
{
    // About 1.9 km per pixel on the mainland: 100 km is some 52 pixels.
    const QImage map = mapPicture();
    int length = 0;
    while (colourAt(map, 130 + length, 509) == Black)
        ++length;
    QVERIFY2(length >= 50 && length <= 55, qPrintable(QString::number(length)));

    // The compass rose is drawn in black within its box.
    int black = 0;
    for (int y = 276; y <= 361; ++y)
        for (int x = 51; x <= 117; ++x)
            black += colourAt(map, x, y) == Black;
    QVERIFY(black > 200);
}

void TestPlacements::parisPatchOnTheMainland()
{
    // Paris and its three neighbours show on the mainland as a small white
    // patch; the only other white is in the compass rose.
    const QImage map = mapPicture();
    const QRect compass(51, 276, 67, 86);
    int white = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            white += colourAt(map, x, y) == White && !compass.contains(x, y);
    QVERIFY2(white >= 20 && white <= 400, qPrintable(QString::number(white)));
    for (int y = 0; y <= 116; ++y)
        for (int x = 0; x <= 109; ++x)
            QVERIFY(colourAt(map, x, y) != White);
}

void TestPlacements::icons()
{
    const QImage logo(QStringLiteral(":/logo.png"));
    QCOMPARE(logo.size(), QSize(32, 32));
    QVERIFY(logo.colorCount() > 0 && logo.colorCount() <= 16);

    for (const auto &[name, size] :
         { std::pair(":/tervalis.png", 32), std::pair(":/tervalis-256.png", 256) }) {
        const QImage icon
            = QImage(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

QTEST_MAIN(TestPlacements)
#include "tst_placements.moc"
