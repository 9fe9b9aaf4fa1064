// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The map and the logo on screens of any density: run once at a device pixel
// ratio of 1 and once at 2 (QT_SCALE_FACTOR, set by CTest), the main window
// must show, pixel for pixel, the picture drawn for its ratio, never the 1x
// picture enlarged; and everything else stays in logical pixels.
#include "board/Unit1.h"
#include "testsupport.h"
#include "widgets/densitypicture.h"

#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <cmath>

namespace {

constexpr QRgb sea = 0xffc4ffff, yellow = 0xffffff00, black = 0xff000000, white = 0xffffffff;
constexpr QRgb blue = 0xff0000ff;
// Nouvelle-Aquitaine's fill, the line between two of its departments, and the
// line of the coast and between regions.
constexpr QRgb blueFill = 0xff87b4ff, darkBlue = 0xff516c99, coast = 0xff505a64;

// The resource drawn for a whole density, as the generator made it.
QImage resourceAt(const QString &resource, int density)
{
    QString path = resource;
    if (density > 1)
        path.insert(path.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(density));
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

QRect scaled(QRect logical, int density)
{
    return QRect(logical.topLeft() * density, logical.size() * density);
}

bool hasColour(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000) == colour)
                return true;
    return false;
}

} // namespace

class TestDensity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowShowsThePictureDrawnForItsRatio_data();
    void windowShowsThePictureDrawnForItsRatio();
    void fractionalRatiosKeepTheLogicalSize_data();
    void fractionalRatiosKeepTheLogicalSize();
    void pointsAndClicksStayInLogicalPixels();
    void closeButtonShowsTheCrossDrawnForItsRatio();

private:
    int density() const { return int(std::lround(m_ratio)); }

    qreal m_ratio = 1;
};

void TestDensity::initTestCase()
{
    Game game;
    m_ratio = game.windows.Form1()->devicePixelRatioF();
    // The ratio this run was started for: a run that silently fell back to 1
    // would test nothing new.
    QCOMPARE(m_ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
}

void TestDensity::windowShowsThePictureDrawnForItsRatio_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QRect>("spot"); // logical pixels of the widget
    QTest::addColumn<QList<QRgb>>("shows"); // what the spot must hold to test anything

    QTest::newRow("coast of the Landes")
        << "Image1"
        << ":/map.png" << QRect(120, 380, 30, 40) << QList<QRgb> { sea, coast, blueFill };
    QTest::newRow("border inland")
        << "Image1"
        << ":/map.png" << QRect(150, 330, 40, 30) << QList<QRgb> { darkBlue, blueFill };
    QTest::newRow("compass rose") << "Image1"
                                  << ":/map.png" << QRect(51, 276, 67, 86)
                                  << QList<QRgb> { sea, black, white };
    QTest::newRow("logo") << "Logo"
                          << ":/logo.png" << QRect(0, 0, 32, 32) << QList<QRgb> { blue, yellow };
}

void TestDensity::windowShowsThePictureDrawnForItsRatio()
{
    QFETCH(QString, widget);
    QFETCH(QString, resource);
    QFETCH(QRect, spot);
    QFETCH(QList<QRgb>, shows);

    const QImage picture = resourceAt(resource, density()).copy(scaled(spot, density()));
    for (QRgb colour : shows)
        QVERIFY2(hasColour(picture, colour), "the spot does not show what it is chosen for");
    if (density() > 1) {
        // Only worth comparing where the finer drawing is not the coarse one enlarged.
        const QImage enlarged = resourceAt(resource, 1).copy(spot).scaled(picture.size());
        QVERIFY(enlarged != picture);
    }

    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    auto *shown = form->findChild<QWidget *>(widget);
    QVERIFY(shown);
    const QImage grabbed = shown->grab(spot).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (grabbed.pixel(x, y) != picture.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 of the spot is #%3, not #%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(grabbed.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(picture.pixel(x, y), 8, 16, QLatin1Char('0'))));
}

void TestDensity::fractionalRatiosKeepTheLogicalSize_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("deviceSize");
    QTest::newRow("1") << 1.0 << QSize(533, 527);
    QTest::newRow("1.25") << 1.25 << QSize(666, 659);
    QTest::newRow("1.5") << 1.5 << QSize(800, 791);
    QTest::newRow("2") << 2.0 << QSize(1066, 1054);
    QTest::newRow("2.5") << 2.5 << QSize(1333, 1318);
    QTest::newRow("3") << 3.0 << QSize(1599, 1581);
    QTest::newRow("4, the finest drawing enlarged") << 4.0 << QSize(2132, 2108);
}

void TestDensity::fractionalRatiosKeepTheLogicalSize()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, deviceSize);
    const QPixmap pixmap = DensityPicture::pixmapFor(QStringLiteral(":/map.png"), ratio);
    QCOMPARE(pixmap.size(), deviceSize);
    // Drawn at the window's top left it covers the map's 533 x 527 logical
    // pixels, give or take the rounding of the last device pixel.
    const QSizeF logical = pixmap.deviceIndependentSize();
    QVERIFY2(std::abs(logical.width() - 533) < 1 && std::abs(logical.height() - 527) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(logical.width()).arg(logical.height())));
}

void TestDensity::pointsAndClicksStayInLogicalPixels()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    QCOMPARE(form->size(), QSize(665, 547));
    QCOMPARE(form->findChild<QWidget *>(QStringLiteral("Image1"))->geometry(),
             QRect(0, 0, 533, 527));
    QCOMPARE(form->findChild<QWidget *>(QStringLiteral("Logo"))->geometry(),
             QRect(592, 384, 32, 32));
    // Nord's point, where the design puts it: a click in logical pixels reaches it.
    QWidget *nord = form->findChild<QWidget *>(QStringLiteral("Shape59"));
    QCOMPARE(nord->geometry(), QRect(308, 27, 9, 17));
    QCOMPARE(form->childAt(312, 35), nord);
}

// The close button's cross, Qt's own picture, as the style's icon draws it at
// this ratio: the drawing of the density, not a smaller one enlarged.
void TestDensity::closeButtonShowsTheCrossDrawnForItsRatio()
{
    Game game;
    const QPushButton *close = game.windows.Form1()->closeButton();
    const QSize size = close->iconSize();
    const QImage shown = close->icon().pixmap(size, m_ratio).toImage();
    const QImage qts = close->style()
                           ->standardIcon(QStyle::SP_DialogCloseButton)
                           .pixmap(size, m_ratio)
                           .toImage();
    QCOMPARE(shown.size(), qts.size());
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
             qts.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestDensity)
#include "tst_density.moc"
