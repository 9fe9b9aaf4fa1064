#include "data/captiontext.h"
#include "data/catalogue.h"
#include "data/placements.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QTest>

using Placements::Layout;
using Placements::Row;

Q_DECLARE_METATYPE(Layout)

namespace {

constexpr QRgb Sea = 0xffc4ffff;
constexpr QRgb Magenta = 0xffff00ff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;

const QRect picture(0, 0, Placements::MapWidth, Placements::MapHeight);

QRect pointBox(const Row &row)
{
    return { row.pointLeft, row.pointTop, Placements::PointWidth, Placements::PointHeight };
}

QRect captionBox(const Row &row)
{
    return { row.captionLeft, row.captionTop, row.captionWidth, row.captionHeight };
}

// The departments whose rows are fixed rather than computed from the map data.
const QSet<int> &fixedIndexes()
{
    static const QSet<int> indexes { 1, 4, 13, 20, 55, 59, 75, 90, 92, 93, 94, 96 };
    return indexes;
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
        // Fixed rows keep the widths they were given.
        if (!fixedIndexes().contains(index))
            QCOMPARE(row.captionWidth, CaptionText::extent(text, CaptionText::font()).width());
    }
}

void TestPlacements::fixedRows_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("caption");
    QTest::addColumn<QPoint>("point");

    const auto add = [](const char *code, Layout layout, int index, const char16_t *text,
                        QRect caption, QPoint point) {
        static const char *names[] = { "design", "department", "prefecture" };
        QTest::addRow("%s %s", code, names[int(layout)])
            << layout << index << QString::fromUtf16(text) << caption << point;
    };
    add("01", Layout::Design, 1, u"01", { 395, 281, 14, 12 }, { 394, 292 });
    add("01", Layout::Department, 1, u"Ain", { 394, 282, 17, 12 }, { 397, 290 });
    add("01", Layout::Prefecture, 1, u"Bourg-en-\r\nBresse", { 397, 278, 51, 24 }, { 390, 282 });
    add("04", Layout::Design, 4, u"04", { 435, 400, 14, 12 }, { 436, 409 });
    add("04", Layout::Department, 4, u"Alpes-de-\r\nHaute-\r\nProvence", { 420, 400, 51, 36 },
        { 445, 393 });
    add("04", Layout::Prefecture, 4, u"Digne", { 433, 397, 29, 12 }, { 443, 406 });
    add("13", Layout::Design, 13, u"13", { 381, 435, 14, 12 }, { 397, 434 });
    add("13", Layout::Department, 13, u"Bouches-\rdu-Rhône", { 373, 442, 48, 24 }, { 390, 432 });
    add("13", Layout::Prefecture, 13, u"Marseille", { 374, 442, 46, 12 }, { 407, 450 });
    add("2A", Layout::Design, 20, u"2A", { 475, 487, 15, 12 }, { 486, 478 });
    add("2A", Layout::Department, 20, u"Corse-\r\ndu-\r\nSud", { 473, 477, 35, 36 }, { 500, 485 });
    add("2A", Layout::Prefecture, 20, u"Ajaccio", { 475, 487, 38, 12 }, { 486, 478 });
    add("55", Layout::Design, 55, u"55", { 394, 118, 14, 12 }, { 397, 128 });
    add("55", Layout::Department, 55, u"Meuse", { 383, 111, 33, 12 }, { 392, 118 });
    add("55", Layout::Prefecture, 55, u"Bar-\r\nle-\r\nDuc", { 396, 122, 22, 36 }, { 391, 132 });
    add("59", Layout::Design, 59, u"59", { 311, 38, 14, 12 }, { 308, 27 });
    add("59", Layout::Department, 59, u"Nord", { 311, 38, 24, 12 }, { 308, 27 });
    add("59", Layout::Prefecture, 59, u"Lille", { 311, 38, 21, 12 }, { 308, 27 });
    add("75", Layout::Design, 75, u"75", { 43, 64, 14, 12 }, { 52, 55 });
    add("75", Layout::Department, 75, u"Paris", { 43, 64, 26, 12 }, { 52, 55 });
    add("75", Layout::Prefecture, 75, u"Paris", { 43, 64, 26, 12 }, { 52, 55 });
    add("90", Layout::Design, 90, u"90", { 456, 209, 14, 12 }, { 458, 196 });
    add("90", Layout::Department, 90, u"Territoire\r\nde Belfort", { 467, 200, 48, 24 },
        { 460, 199 });
    add("90", Layout::Prefecture, 90, u"Belfort", { 466, 203, 33, 12 }, { 458, 196 });
    add("92", Layout::Design, 92, u"92", { 31, 47, 14, 12 }, { 29, 56 });
    add("92", Layout::Department, 92, u"Hauts-\r\nde-Seine", { 5, 71, 45, 24 }, { 29, 56 });
    add("92", Layout::Prefecture, 92, u"Nanterre", { 7, 40, 44, 12 }, { 31, 49 });
    add("93", Layout::Design, 93, u"93", { 77, 40, 14, 12 }, { 70, 46 });
    add("93", Layout::Department, 93, u"Seine-\r\nSaint-Denis", { 71, 42, 60, 24 }, { 71, 44 });
    add("93", Layout::Prefecture, 93, u"Bobigny", { 64, 36, 40, 12 }, { 71, 44 });
    add("94", Layout::Design, 94, u"94", { 60, 85, 14, 12 }, { 74, 75 });
    add("94", Layout::Department, 94, u"Val-de-\r\nMarne", { 72, 74, 39, 24 }, { 68, 79 });
    add("94", Layout::Prefecture, 94, u"Créteil", { 60, 90, 34, 12 }, { 68, 79 });
    add("2B", Layout::Design, 96, u"2B", { 499, 449, 14, 12 }, { 515, 438 });
    add("2B", Layout::Department, 96, u"Haute-\r\nCorse", { 515, 448, 35, 24 }, { 506, 453 });
    add("2B", Layout::Prefecture, 96, u"Bastia", { 499, 449, 32, 12 }, { 515, 438 });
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
        if (fixedIndexes().contains(index))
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

    static const QSet<QRgb> allowed { Sea,        0xff00caca, 0xffb3ffb3, 0xffefbede, 0xffaddfe7,
                                      0xffffffbb, 0xffffdfc6, 0xffffc784, 0xffb7b7ff, 0xffffff00,
                                      Magenta,    Black,      White };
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
