// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The department mask the generator draws with the map, and the map dimmed
// outside the departments of a game over a region or a short round.
#include "data/catalogue.h"
#include "data/placements.h"
#include "data/regions.h"
#include "widgets/dimmedmap.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

QString atDensity(const char *resource, int density)
{
    QString path = QString::fromLatin1(resource);
    if (density > 1)
        path.insert(path.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(density));
    return path;
}

// The device pixel under a point's disc centre at a density.
QPoint centreAt(int index, int density)
{
    const Placements::Row &row = Placements::row(Placements::Layout::Design, index);
    return QPoint(row.pointLeft + 4, row.pointTop + 8) * density + QPoint(density / 2, density / 2);
}

QSet<int> regionNamed(const QString &name)
{
    for (int region = 1; region <= Regions::count(); ++region)
        if (Regions::name(region) == name) {
            const std::span<const int> members = Regions::members(region);
            return QSet<int>(members.begin(), members.end());
        }
    return {};
}

} // namespace

class TestDimmedMap : public QObject
{
    Q_OBJECT

private slots:
    void maskMatchesTheMap_data();
    void maskMatchesTheMap();
    void dimsOnlyTheDepartmentsNotPlayed();
    void regionOnTheRealMap_data();
    void regionOnTheRealMap();
    void dimmedStaysApartFromEveryRegionsFill();
    void pixmapForEveryRatio_data();
    void pixmapForEveryRatio();
};

void TestDimmedMap::maskMatchesTheMap_data()
{
    QTest::addColumn<int>("density");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
    QTest::newRow("3x") << 3;
}

// At each density the mask has the map's frame, and under every point it
// holds that point's department, in the insets too.
void TestDimmedMap::maskMatchesTheMap()
{
    QFETCH(int, density);
    const QImage map(atDensity(":/map.png", density));
    const QImage mask(atDensity(":/map-mask.png", density));
    QCOMPARE(mask.size(), QSize(Placements::MapWidth, Placements::MapHeight) * density);
    QCOMPARE(mask.size(), map.size());
    QCOMPARE(mask.format(), QImage::Format_Indexed8);
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        const QPoint at = centreAt(index, density);
        QVERIFY2(mask.pixelIndex(at) == index, qPrintable(Catalogue::code(index)));
    }
    // The sea, the frames and the compass rose belong to no department.
    for (const QPoint at :
         { QPoint(530, 5), QPoint(5, 5), QPoint(109, 60), QPoint(474, 500), QPoint(84, 319) })
        QCOMPARE(mask.pixelIndex(at * density), 0);
    int highest = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            highest = std::max(highest, int(mask.constScanLine(y)[x]));
    QCOMPARE(highest, Catalogue::DepartmentCount);
}

void TestDimmedMap::dimsOnlyTheDepartmentsNotPlayed()
{
    // Three pixels: sea, department 1, department 96.
    QImage map(3, 1, QImage::Format_RGB32);
    map.setPixel(0, 0, qRgb(196, 255, 255));
    map.setPixel(1, 0, qRgb(225, 240, 120));
    map.setPixel(2, 0, qRgb(225, 150, 225));
    QImage mask(3, 1, QImage::Format_Indexed8);
    mask.setColorTable({ qRgb(0, 0, 0), qRgb(1, 1, 1), qRgb(2, 2, 2) });
    mask.setColorCount(97);
    mask.setPixel(0, 0, 0);
    mask.setPixel(1, 0, 1);
    mask.setPixel(2, 0, 96);

    const QImage one = DimmedMap::picture(map, mask, { 1 });
    QCOMPARE(one.pixel(0, 0), map.pixel(0, 0));
    QCOMPARE(one.pixel(1, 0), map.pixel(1, 0));
    QCOMPARE(one.pixel(2, 0), DimmedMap::dimmed(map.pixel(2, 0)));
    QVERIFY(one.pixel(2, 0) != map.pixel(2, 0));

    const QImage none = DimmedMap::picture(map, mask, {});
    QCOMPARE(none.pixel(0, 0), map.pixel(0, 0));
    QCOMPARE(none.pixel(1, 0), DimmedMap::dimmed(map.pixel(1, 0)));

    const QImage all = DimmedMap::picture(map, mask, { 1, 96 });
    QCOMPARE(all, map);

    // A mask of another frame dims nothing rather than the wrong pixels.
    QCOMPARE(DimmedMap::picture(map, mask.copy(0, 0, 2, 1), {}), map);
}

void TestDimmedMap::regionOnTheRealMap_data()
{
    QTest::addColumn<QString>("region");
    QTest::newRow("Bretagne") << "Bretagne";
    QTest::newRow("Corse, in its inset") << "Corse";
    QTest::newRow("Île-de-France, in the Paris inset") << "Île-de-France";
}

void TestDimmedMap::regionOnTheRealMap()
{
    QFETCH(QString, region);
    const QSet<int> played = regionNamed(region);
    QVERIFY(!played.isEmpty());
    const QImage map = QImage(QStringLiteral(":/map.png")).convertToFormat(QImage::Format_RGB32);
    const QImage mask(QStringLiteral(":/map-mask.png"));
    const QImage shown = DimmedMap::picture(map, mask, played);
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        const QPoint at = centreAt(index, 1);
        const QRgb expected
            = played.contains(index) ? map.pixel(at) : DimmedMap::dimmed(map.pixel(at));
        QVERIFY2(shown.pixel(at) == expected, qPrintable(Catalogue::code(index)));
    }
    QCOMPARE(shown.pixel(530, 5), map.pixel(530, 5));
}

// Whatever region is played, no dimmed department looks like one played:
// the dimmed colours are darker and greyer than every fill.
void TestDimmedMap::dimmedStaysApartFromEveryRegionsFill()
{
    // Each department's fill: the colour most of its pixels show.
    const QImage map = QImage(QStringLiteral(":/map.png")).convertToFormat(QImage::Format_RGB32);
    const QImage mask(QStringLiteral(":/map-mask.png"));
    QList<QHash<QRgb, int>> counts(Catalogue::DepartmentCount + 1);
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            ++counts[mask.pixelIndex(x, y)][map.pixel(x, y)];
    QSet<QRgb> fills;
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        const QHash<QRgb, int> &c = counts[index];
        fills.insert(std::max_element(c.begin(), c.end()).key());
    }
    QCOMPARE(fills.size(), 13);
    for (QRgb fill : fills) {
        const QColor dimmed(DimmedMap::dimmed(fill));
        for (QRgb other : fills) {
            QVERIFY(dimmed.lightness() + 20 < QColor(other).lightness());
            QVERIFY(dimmed.hslSaturation() < QColor(other).hslSaturation());
        }
    }
}

void TestDimmedMap::pixmapForEveryRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("deviceSize");
    QTest::newRow("1") << 1.0 << QSize(533, 527);
    QTest::newRow("1.5") << 1.5 << QSize(800, 791);
    QTest::newRow("2") << 2.0 << QSize(1066, 1054);
    QTest::newRow("3") << 3.0 << QSize(1599, 1581);
}

void TestDimmedMap::pixmapForEveryRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, deviceSize);
    const QPixmap pixmap = DimmedMap::pixmapFor(ratio, regionNamed(QStringLiteral("Bretagne")));
    QCOMPARE(pixmap.size(), deviceSize);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // Finistère keeps its colour, the Gironde is dimmed, at any density.
    const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage map = QImage(QStringLiteral(":/map.png")).convertToFormat(QImage::Format_RGB32);
    const auto near = [&](int index) {
        return shown.pixel((QPointF(centreAt(index, 1)) * ratio).toPoint());
    };
    QCOMPARE(near(29), map.pixel(centreAt(29, 1)));
    QCOMPARE(near(33), DimmedMap::dimmed(map.pixel(centreAt(33, 1))));
}

QTEST_MAIN(TestDimmedMap)
#include "tst_dimmedmap.moc"
