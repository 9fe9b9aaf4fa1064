// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The departments' outlines as vectors: they must draw the map the picture
// shows, so that a blank map printed from them puts every department where
// the game does.
#include "data/catalogue.h"
#include "data/outlines.h"
#include "data/placements.h"
#include "windows/blankmap.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTest>

#include <utility>

class TestOutlines : public QObject
{
    Q_OBJECT

private slots:
    void everyPointInsideItsOutline();
    void outlinesCoverTheMasksDepartments();
    void onlyTheParisFourHaveAPatch();
    void neighboursShareTheirBorder();
    void insetFrames();
};

void TestOutlines::everyPointInsideItsOutline()
{
    using Placements::Layout;
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        const QPainterPath outline = BlankMap::ringsPath(Outlines::boardRings(index));
        for (Layout layout : { Layout::Design, Layout::Department, Layout::Prefecture }) {
            const Placements::Row &row = Placements::row(layout, index);
            const QPointF centre(row.pointLeft + Placements::PointWidth / 2.0,
                                 row.pointTop + Placements::PointHeight / 2.0);
            QVERIFY2(
                outline.contains(centre),
                qPrintable(
                    QStringLiteral("%1, layout %2").arg(Catalogue::code(index)).arg(int(layout))));
        }
    }
}

// Filled as the picture's departments are (pixel centres, no antialiasing),
// each outline covers nearly the pixels the mask gives its department, and
// no department's outline spills far into the others'.
void TestOutlines::outlinesCoverTheMasksDepartments()
{
    const QImage mask(QStringLiteral(":/map-mask.png"));
    QCOMPARE(mask.size(), QSize(Placements::MapWidth, Placements::MapHeight));
    QCOMPARE(mask.format(), QImage::Format_Indexed8);
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        QImage filled(mask.size(), QImage::Format_Grayscale8);
        filled.fill(0);
        {
            QPainter painter(&filled);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawPath(BlankMap::ringsPath(Outlines::boardRings(index)));
            painter.drawPath(BlankMap::ringsPath(Outlines::mainlandPatchRings(index)));
        }
        int both = 0, either = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                const bool drawn = filled.constScanLine(y)[x] != 0;
                const bool masked = mask.constScanLine(y)[x] == index;
                both += drawn && masked;
                either += drawn || masked;
            }
        QVERIFY2(either > 0 && double(both) / either > 0.9,
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels shared")
                                .arg(Catalogue::code(index))
                                .arg(both)
                                .arg(either)));
    }
}

void TestOutlines::onlyTheParisFourHaveAPatch()
{
    // The tip of Finistère runs a few pixels past the picture's left edge, as
    // the picture cuts it; nothing else leaves the picture.
    const QRectF picture(0, 0, Placements::MapWidth, Placements::MapHeight);
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        const bool parisFour = index == 75 || index == 92 || index == 93 || index == 94;
        QCOMPARE(Outlines::mainlandPatchRings(index).isEmpty(), !parisFour);
        QVERIFY(!Outlines::boardRings(index).isEmpty());
        for (const QList<QPointF> &ring :
             Outlines::boardRings(index) + Outlines::mainlandPatchRings(index)) {
            QVERIFY(ring.size() >= 3);
            for (const QPointF &p : ring)
                QVERIFY2((index == 29 ? picture.adjusted(-5, 0, 0, 0) : picture).contains(p),
                         qPrintable(Catalogue::code(index)));
        }
    }
    // On the mainland the patch stands far from the enlarged inset.
    const QRectF patch = BlankMap::ringsPath(Outlines::mainlandPatchRings(75)).boundingRect();
    const QRectF inset = BlankMap::ringsPath(Outlines::boardRings(75)).boundingRect();
    QVERIFY(patch.width() * 3 < inset.width());
    QVERIFY(!patch.intersects(QRectF(0, 0, 110, 117)));
    QVERIFY(QRectF(0, 0, 110, 117).contains(inset));
}

// A border shared by two departments is the same line in both outlines:
// drawn on paper, neither a gap nor an overlap opens between them.
void TestOutlines::neighboursShareTheirBorder()
{
    const auto pointsOf = [](int index) {
        QSet<std::pair<qreal, qreal>> points;
        for (const QList<QPointF> &ring : Outlines::boardRings(index))
            for (const QPointF &p : ring)
                points.insert({ p.x(), p.y() });
        return points;
    };
    // Ille-et-Vilaine and Côtes-d'Armor; Corse-du-Sud and Haute-Corse; Paris
    // and Hauts-de-Seine in the inset.
    for (const auto &[a, b] : { std::pair(35, 22), std::pair(20, 96), std::pair(75, 92) }) {
        const qsizetype shared = pointsOf(a).intersect(pointsOf(b)).size();
        QVERIFY2(shared >= 5, qPrintable(Catalogue::code(a) + u'/' + Catalogue::code(b)));
    }
    QVERIFY(pointsOf(29).intersect(pointsOf(35)).isEmpty()); // Finistère does not touch it
}

void TestOutlines::insetFrames()
{
    const QList<QList<QPointF>> frames = Outlines::insetFrames();
    QCOMPARE(frames.size(), 2);
    // Paris: down at x 109 to y 116, then left to the edge; Corsica: up from
    // the bottom edge at x 474, then slanting to y 423 and right to the edge.
    QCOMPARE(frames[0].first(), QPointF(109.5, 25));
    QCOMPARE(frames[0].last(), QPointF(0, 116.5));
    QCOMPARE(frames[1].first(), QPointF(474.5, 527));
    QCOMPARE(frames[1].last(), QPointF(533, 423.5));
}

QTEST_MAIN(TestOutlines)
#include "tst_outlines.moc"
