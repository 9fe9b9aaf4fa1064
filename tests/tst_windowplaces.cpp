// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Where each window stands, rule by rule, on the screens a class meets: the
// program's logical pixels at normal size, at "Grand écran" on 1920 × 1080
// (1.75: 1097 × 617) and on 1366 × 768 (1.25: 1092 × 614).
#include "app/windowplaces.h"

#include <QTest>

namespace {

enum class Rule { CentredOnMain, OnScreen, MainNormal, MainEnlarged, About, Results, AsResults };

const QSize Main(665, 547);
const QRect Offscreen(0, 0, 800, 600);
const QRect FullHd(0, 0, 1920, 1080);
const QRect FullHdAt175(0, 0, 1097, 617);
const QRect LaptopAt125(0, 0, 1092, 614);

// The main window where "Grand écran" centres it.
QRect centredMain(const QRect &screen)
{
    return { WindowPlaces::centredOn(screen, Main), Main };
}

} // namespace

Q_DECLARE_METATYPE(Rule)

class TestWindowPlaces : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void resultsLeaveTheButtonsAndCountersInSight_data();
    void resultsLeaveTheButtonsAndCountersInSight();
    void carnetNeverOverTheResults_data();
    void carnetNeverOverTheResults();
};

void TestWindowPlaces::rules_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("own");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("results");
    QTest::addColumn<QPoint>("expected");
    const QRect design(WindowPlaces::MainDesignPlace, Main);
    const QRect none;
    // clang-format off
    QTest::newRow("list centred on the main window") << Rule::CentredOnMain << design << QSize(400, 360) << Offscreen << none << QPoint(231, 102);
    QTest::newRow("an odd difference rounds to the left") << Rule::CentredOnMain << design << QSize(401, 361) << Offscreen << none << QPoint(231, 102);
    QTest::newRow("a larger window centred too") << Rule::CentredOnMain << design << QSize(765, 647) << Offscreen << none << QPoint(49, -41);
    QTest::newRow("on the screen already") << Rule::OnScreen << none << QSize(200, 100) << Offscreen << QRect(QPoint(10, 20), QSize()) << QPoint(10, 20);
    QTest::newRow("past the right and bottom edges") << Rule::OnScreen << none << QSize(200, 100) << Offscreen << QRect(QPoint(700, 550), QSize()) << QPoint(600, 500);
    QTest::newRow("past the left and top edges") << Rule::OnScreen << none << QSize(200, 100) << QRect(50, 30, 750, 570) << QRect(QPoint(-20, 0), QSize()) << QPoint(50, 30);
    QTest::newRow("larger than the screen keeps its corner on it") << Rule::OnScreen << none << QSize(900, 700) << QRect(0, 24, 800, 576) << QRect(QPoint(-50, -50), QSize()) << QPoint(0, 24);
    QTest::newRow("main window at normal size") << Rule::MainNormal << none << Main << FullHd << none << QPoint(99, 9);
    QTest::newRow("main window enlarged, 1920 x 1080") << Rule::MainEnlarged << none << Main << FullHdAt175 << none << QPoint(216, 35);
    QTest::newRow("main window enlarged, below a top bar") << Rule::MainEnlarged << none << Main << QRect(0, 27, 1092, 587) << none << QPoint(213, 47);
    QTest::newRow("About at its design place") << Rule::About << design << QSize(388, 240) << Offscreen << none << QPoint(245, 146);
    QTest::newRow("About follows the main window") << Rule::About << QRect(QPoint(10, 40), Main) << QSize(388, 240) << Offscreen << none << QPoint(156, 177);
    QTest::newRow("results on the right") << Rule::Results << design << QSize(400, 360) << FullHd << none << QPoint(764, 9);
    QTest::newRow("results on the right, raised to stay on the screen") << Rule::Results << QRect(QPoint(99, 500), Main) << QSize(400, 600) << FullHd << none << QPoint(764, 480);
    QTest::newRow("results on the left") << Rule::Results << QRect(QPoint(600, 9), Main) << QSize(400, 360) << QRect(0, 0, 1280, 1024) << none << QPoint(200, 9);
    QTest::newRow("results between buttons and counters, 1920 x 1080") << Rule::Results << centredMain(FullHdAt175) << QSize(400, 360) << FullHdAt175 << none << QPoint(325, 128);
    QTest::newRow("results between buttons and counters, 1366 x 768") << Rule::Results << centredMain(LaptopAt125) << QSize(400, 360) << LaptopAt125 << none << QPoint(322, 126);
    QTest::newRow("results wider than the room, against the buttons") << Rule::Results << design << QSize(560, 480) << Offscreen << none << QPoint(197, 42);
    QTest::newRow("results near the screen's edge") << Rule::Results << QRect(QPoint(400, 9), Main) << QSize(560, 480) << Offscreen << none << QPoint(240, 42);
    QTest::newRow("no results shown: as the results") << Rule::AsResults << centredMain(FullHdAt175) << QSize(300, 300) << FullHdAt175 << none << QPoint(375, 158);
    QTest::newRow("beside the results shown") << Rule::AsResults << centredMain(FullHdAt175) << QSize(300, 300) << FullHdAt175 << QRect(325, 128, 400, 360) << QPoint(725, 128);
    QTest::newRow("left of the results shown") << Rule::AsResults << centredMain(FullHdAt175) << QSize(300, 300) << FullHdAt175 << QRect(500, 128, 400, 360) << QPoint(200, 128);
    QTest::newRow("results shown beside: as they are, on the other side") << Rule::AsResults << design << QSize(300, 300) << FullHd << QRect(764, 9, 400, 360) << QPoint(1164, 9);
    QTest::newRow("no room: the least of them covered") << Rule::AsResults << design << QSize(500, 500) << Offscreen << QRect(197, 42, 400, 400) << QPoint(300, 100);
    // clang-format on
}

void TestWindowPlaces::rules()
{
    QFETCH(Rule, rule);
    QFETCH(QRect, main);
    QFETCH(QSize, own);
    QFETCH(QRect, screen);
    QFETCH(QRect, results);
    QFETCH(QPoint, expected);
    QPoint at;
    switch (rule) {
    case Rule::CentredOnMain:
        at = WindowPlaces::centredOnMain(main, own);
        break;
    case Rule::OnScreen:
        at = WindowPlaces::onScreen(results.topLeft(), own, screen);
        break;
    case Rule::MainNormal:
    case Rule::MainEnlarged:
        at = WindowPlaces::mainWindow(rule == Rule::MainEnlarged, own, screen);
        break;
    case Rule::About:
        at = WindowPlaces::about(main);
        break;
    case Rule::Results:
        at = WindowPlaces::results(main, own, screen);
        break;
    case Rule::AsResults:
        at = WindowPlaces::asResultsClearOf(main, own, screen, results).own;
        break;
    }
    QCOMPARE(at, expected);
}

// Over the main window, the results leave its left column of buttons and its
// counters' column in sight, and stand wholly on the screen.
void TestWindowPlaces::resultsLeaveTheButtonsAndCountersInSight_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("own");
    QTest::newRow("1920 x 1080 at 1.75") << FullHdAt175 << QSize(400, 360);
    QTest::newRow("1920 x 1080 at 1.75, long lines") << FullHdAt175 << QSize(422, 480);
    QTest::newRow("1366 x 768 at 1.25") << LaptopAt125 << QSize(400, 360);
    QTest::newRow("1366 x 768 at 1.25, below a top bar")
        << QRect(0, 27, 1092, 587) << QSize(420, 480);
}

void TestWindowPlaces::resultsLeaveTheButtonsAndCountersInSight()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, own);
    const QRect main = centredMain(screen);
    const QRect at(WindowPlaces::results(main, own, screen), own);
    QVERIFY2(at.left() >= main.left() + WindowPlaces::ButtonsRight,
             qPrintable(QString::number(at.left())));
    QVERIFY2(at.right() < main.left() + WindowPlaces::CountersLeft,
             qPrintable(QString::number(at.right())));
    QVERIFY(screen.contains(at));
}

// The carnet opened while the results are shown, at the windows' own sizes,
// on the screens of a class: never over them wherever the screen can hold
// both; the results move only where nothing on the screen is clear of them.
void TestWindowPlaces::carnetNeverOverTheResults_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("enlarged");
    QTest::addColumn<bool>("resultsMove");
    const QRect laptop(0, 0, 1366, 728); // under a task bar
    // clang-format off
    QTest::newRow("1920 x 1080") << QRect(FullHd) << false << false;
    QTest::newRow("1366 x 768") << laptop << false << false;
    QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << false << false;
    QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << false << true;
    QTest::newRow("1366 x 768, grand écran") << LaptopAt125 << true << true;
    QTest::newRow("1366 x 768, grand écran, below a top bar") << QRect(0, 27, 1092, 587) << true << true;
    QTest::newRow("1920 x 1080, grand écran") << FullHdAt175 << true << true;
    // clang-format on
}

void TestWindowPlaces::carnetNeverOverTheResults()
{
    QFETCH(QRect, screen);
    QFETCH(bool, enlarged);
    QFETCH(bool, resultsMove);
    const QSize resultsSize(404, 364);
    const QSize carnetSize(568, 461);
    const QRect main(WindowPlaces::mainWindow(enlarged, Main, screen), Main);
    const QRect shown(WindowPlaces::results(main, resultsSize, screen), resultsSize);
    const WindowPlaces::Companion placed
        = WindowPlaces::asResultsClearOf(main, carnetSize, screen, shown);
    const QRect carnet(placed.own, carnetSize);
    const QRect results(placed.results, resultsSize);
    QVERIFY2(!carnet.intersects(results),
             qPrintable(QStringLiteral("carnet at %1,%2, results at %3,%4")
                            .arg(carnet.x())
                            .arg(carnet.y())
                            .arg(results.x())
                            .arg(results.y())));
    QVERIFY(screen.contains(carnet));
    QVERIFY(screen.contains(results));
    QCOMPARE(results != shown, resultsMove);
    // With no results shown, the carnet stands as the results would.
    QCOMPARE(WindowPlaces::asResultsClearOf(main, carnetSize, screen, QRect()).own,
             WindowPlaces::results(main, carnetSize, screen));
}

QTEST_APPLESS_MAIN(TestWindowPlaces)
#include "tst_windowplaces.moc"
