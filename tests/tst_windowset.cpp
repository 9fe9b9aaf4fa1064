// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The window set: what exists and what is shown after start-up, and how the
// program ends.
#include "board/Unit1.h"
#include "quiz/Unit4.h"
#include "testsupport.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class TestWindowSet : public QObject
{
    Q_OBJECT

private slots:
    void windowsAfterStartUp_data();
    void windowsAfterStartUp();
    void onlyTheMainWindowIsShown();
    void closingTheMainWindowEndsTheProgram_data();
    void closingTheMainWindowEndsTheProgram();
    void closeRequestOnTheMainWindowEndsTheProgram();
    void sideWindowsBelongToTheMainWindow();
    void closeRequestOnASideWindowOnlyHidesIt_data();
    void closeRequestOnASideWindowOnlyHidesIt();
};

static QWidget *window(WindowSet &windows, int number)
{
    switch (number) {
    case 1:
        return windows.Form1.get();
    case 2:
        return windows.Form2.get();
    case 3:
        return windows.Form3.get();
    default:
        return windows.Form4.get();
    }
}

void TestWindowSet::windowsAfterStartUp_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");

    QTest::newRow("main") << 1 << "Form1"
                          << "Tervalis (France métropolitaine)" << QSize(665, 547);
    QTest::newRow("about") << 2 << "Form2"
                           << "Auteur" << QSize(369, 244);
    QTest::newRow("list") << 3 << "Form3"
                          << "Liste des départements" << QSize(442, 348);
    QTest::newRow("quiz") << 4 << "Form4"
                          << "Associer les départements et leur numéro" << QSize(629, 396);
}

void TestWindowSet::windowsAfterStartUp()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QSize, size);

    Game game;
    QWidget *w = window(game.windows, number);
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->size(), size);
    QVERIFY(w->isWindow());
    QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint), number == 3);
}

void TestWindowSet::onlyTheMainWindowIsShown()
{
    Game game;
    game.windows.Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(game.windows.Form1.get()));
    QCOMPARE(game.windows.Form1->pos(), QPoint(99, 9));
    for (int number = 2; number <= 4; ++number)
        QVERIFY2(!window(game.windows, number)->isVisible(), qPrintable(QString::number(number)));
}

void TestWindowSet::closingTheMainWindowEndsTheProgram_data()
{
    QTest::addColumn<int>("alsoShown");
    QTest::newRow("alone") << 0;
    QTest::newRow("with About") << 2;
    QTest::newRow("with the list") << 3;
}

void TestWindowSet::closingTheMainWindowEndsTheProgram()
{
    QFETCH(int, alsoShown);

    Game game;
    game.windows.Form1->show();
    if (alsoShown)
        window(game.windows, alsoShown)->show();
    QVERIFY(showActive(game.windows.Form1.get()));
    QSignalSpy ended(&game.windows, &WindowSet::programEnded);

    QTest::mouseClick(game.windows.Form1->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    for (int number = 1; number <= 4; ++number)
        QVERIFY(!window(game.windows, number)->isVisible());
}

void TestWindowSet::closeRequestOnTheMainWindowEndsTheProgram()
{
    Game game;
    game.windows.Form1->show();
    game.windows.Form3->show();
    QSignalSpy ended(&game.windows, &WindowSet::programEnded);
    QVERIFY(game.windows.Form1->close()); // as the window manager asks it
    QCOMPARE(ended.count(), 1);
    QVERIFY(!game.windows.Form3->isVisible());
}

void TestWindowSet::sideWindowsBelongToTheMainWindow()
{
    Game game;
    game.windows.Form1->show();
    for (int number : { 2, 3 }) {
        QWidget *side = window(game.windows, number);
        side->show();
        QVERIFY(side->windowHandle());
        QCOMPARE(side->windowHandle()->transientParent(), game.windows.Form1->windowHandle());
    }
}

void TestWindowSet::closeRequestOnASideWindowOnlyHidesIt_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("about") << 2;
    QTest::newRow("list") << 3;
}

void TestWindowSet::closeRequestOnASideWindowOnlyHidesIt()
{
    QFETCH(int, number);

    Game game;
    game.windows.Form1->show();
    QWidget *w = window(game.windows, number);
    w->show();
    QSignalSpy ended(&game.windows, &WindowSet::programEnded);

    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
    QVERIFY(game.windows.Form1->isVisible());
    QCOMPARE(ended.count(), 0);
}

QTEST_MAIN(TestWindowSet)
#include "tst_windowset.moc"
