// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The draw orders of the map games and the quiz.
#include "platform/random.h"

#include <QTest>

#include <algorithm>
#include <numeric>

class TestDraw : public QObject
{
    Q_OBJECT

private slots:
    void everyDrawIsAPermutation_data();
    void everyDrawIsAPermutation();
    void positionsAreEvenlyUsed();
    void aFixedSeedReplaysTheSameOrder();
    void everyStartTakesANewSeedFromTheClock();
};

void TestDraw::everyDrawIsAPermutation_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("map games") << 96;
    QTest::newRow("quiz") << 102;
}

void TestDraw::everyDrawIsAPermutation()
{
    QFETCH(int, count);

    SeededRandom random([] { return 7u; });
    std::vector<int> expected(static_cast<std::size_t>(count));
    std::iota(expected.begin(), expected.end(), 1);
    for (int draw = 0; draw < 2000; ++draw) {
        std::vector<int> order = drawOrder(random, count);
        QCOMPARE(order.size(), std::size_t(count) + 1);
        std::sort(order.begin() + 1, order.end());
        QVERIFY(std::equal(order.begin() + 1, order.end(), expected.begin()));
    }
}

void TestDraw::positionsAreEvenlyUsed()
{
    // Each department should stand first about once in 96 draws.
    SeededRandom random([] { return 11u; });
    constexpr int draws = 96 * 400;
    std::array<int, 97> first {};
    for (int draw = 0; draw < draws; ++draw)
        ++first[std::size_t(drawOrder(random, 96)[1])];
    const auto [low, high] = std::minmax_element(first.begin() + 1, first.end());
    QVERIFY2(*low > 300 && *high < 500, qPrintable(QStringLiteral("%1..%2").arg(*low).arg(*high)));
}

void TestDraw::aFixedSeedReplaysTheSameOrder()
{
    SeededRandom one([] { return 42u; });
    SeededRandom two([] { return 42u; });
    QCOMPARE(drawOrder(one, 96), drawOrder(two, 96));
    one.reseed();
    two.reseed();
    QCOMPARE(drawOrder(one, 102), drawOrder(two, 102));
}

// The game's own source takes its seed from the clock at every start: two
// starts in a row draw different orders. And a reseed asks for a new seed
// each time, the seed alone deciding the order.
void TestDraw::everyStartTakesANewSeedFromTheClock()
{
    SeededRandom clock;
    clock.reseed();
    const std::vector<int> first = drawOrder(clock, 96);
    clock.reseed();
    QVERIFY(drawOrder(clock, 96) != first);

    int asked = 0;
    SeededRandom fixed([&asked] {
        ++asked;
        return std::uint64_t(42);
    });
    asked = 0;
    fixed.reseed();
    const std::vector<int> once = drawOrder(fixed, 96);
    fixed.reseed();
    QCOMPARE(drawOrder(fixed, 96), once);
    QCOMPARE(asked, 2);
}

QTEST_APPLESS_MAIN(TestDraw)
#include "tst_draw.moc"
