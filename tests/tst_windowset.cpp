// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The window set: what exists and what is shown after start-up, and how the
// program ends.
#include "app/application.h"
#include "board/Unit1.h"
#include "boardsupport.h"
#include "quiz/Unit4.h"
#include "testsupport.h"
#include "widgets/caption.h"
#include "widgets/listbox.h"
#include "widgets/point.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/carnet.h"
#include "windows/classwindow.h"
#include "windows/results.h"

#include <QComboBox>
#include <QFontInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWindow>

class TestWindowSet : public QObject
{
    Q_OBJECT

private slots:
    void windowsAfterStartUp_data();
    void windowsAfterStartUp();
    void onlyTheMainWindowIsShown();
    void anyFirstGameIsSetUpBeforeTheWindowShows_data();
    void anyFirstGameIsSetUpBeforeTheWindowShows();
    void closingTheMainWindowEndsTheProgram_data();
    void closingTheMainWindowEndsTheProgram();
    void closeRequestOnTheMainWindowEndsTheProgram();
    void windowKinds_data();
    void windowKinds();
    void placesFollowTheMainWindow_data();
    void placesFollowTheMainWindow();
    void toolkitWindowsUseTheWindowsFace_data();
    void toolkitWindowsUseTheWindowsFace();
    void closeRequestOnASideWindowOnlyHidesIt_data();
    void closeRequestOnASideWindowOnlyHidesIt();
    void escapeHidesAWindowBesideTheBoard_data();
    void escapeHidesAWindowBesideTheBoard();
};

static QWidget *window(WindowSet &windows, int number)
{
    switch (number) {
    case 1:
        return windows.Form1();
    case 2:
        return windows.Form2();
    case 3:
        return windows.Form3();
    case 5:
        return windows.results();
    case 6:
        return windows.carnet();
    case 7:
        return windows.classSummary();
    default:
        return windows.Form4();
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
    game.windows.Form1()->show();
    QVERIFY(QTest::qWaitForWindowExposed(game.windows.Form1(), onScreenTimeout));
    QCOMPARE(game.windows.Form1()->pos(), QPoint(99, 9));
    for (int number = 2; number <= 4; ++number)
        QVERIFY2(!window(game.windows, number)->isVisible(), qPrintable(QString::number(number)));
}

void TestWindowSet::anyFirstGameIsSetUpBeforeTheWindowShows_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("tooltip"); // of the Ain's point
    QTest::addColumn<QColor>("counts");
    QTest::addColumn<bool>("prefectures"); // the prefecture layout

    QTest::newRow("departments") << 1 << "Localiser les départements"
                                 << "01" << QColor(255, 0, 0) << false;
    QTest::newRow("prefectures") << 2 << "Localiser les préfectures"
                                 << "l'Ain" << QColor(128, 0, 128) << true;
    QTest::newRow("numbers") << 3 << "Associer départements et numéros"
                             << "l'Ain (préf. : Bourg-en-Bresse)" << QColor(0, 0, 255) << false;
}

// The window set builds the windows, wires them and only then sets up
// the first game: whichever it is, the others exist by then, only the main
// window comes up, and the board is that game's, ready to start.
void TestWindowSet::anyFirstGameIsSetUpBeforeTheWindowShows()
{
    QFETCH(int, first);
    QFETCH(QString, entry);
    QFETCH(QString, tooltip);
    QFETCH(QColor, counts);
    QFETCH(bool, prefectures);

    SeededRandom random([] { return 1u; });
    PdfPrinters printers;
    WindowSet windows(random, printers, Desktop::servicesOpener(), first);
    TForm1 *form = windows.Form1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form, onScreenTimeout));
    for (int number = 2; number <= 4; ++number)
        QVERIFY2(!window(windows, number)->isVisible(), qPrintable(QString::number(number)));

    QCOMPARE(form->game().jeu(), first);
    QCOMPARE(form->findChild<QComboBox *>("ComboBox1")->currentText(), entry);
    QCOMPARE(form->findChild<QPushButton *>("re_commencer")->text(), QStringLiteral("&Commencer"));
    QCOMPARE(form->findChild<Caption *>("essai")->text(), QStringLiteral("essai n° 0"));
    QCOMPARE(form->findChild<Caption *>("essai")->textColor(), counts);
    QCOMPARE(form->point(1)->toolTip(), tooltip);
    // The Ain's caption: its name, or its prefecture's, where the layout puts it.
    QCOMPARE(form->caption(1)->text(),
             prefectures ? QStringLiteral("Bourg-en-\r\nBresse") : QStringLiteral("Ain"));
    QVERIFY(form->caption(1)->isVisible());

    // The game plays from there, and the list comes and goes with it.
    QTest::mouseClick(form->findChild<QPushButton *>("re_commencer"), Qt::LeftButton);
    QCOMPARE(form->game().rang(), 1);
    QCOMPARE(windows.Form3()->isVisible(), first == 3);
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
    game.windows.Form1()->show();
    if (alsoShown)
        window(game.windows, alsoShown)->show();
    QVERIFY(showActive(game.windows.Form1()));
    QSignalSpy ended(&game.windows, &WindowSet::programEnded);

    QTest::mouseClick(game.windows.Form1()->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    for (int number = 1; number <= 4; ++number)
        QVERIFY(!window(game.windows, number)->isVisible());
}

void TestWindowSet::closeRequestOnTheMainWindowEndsTheProgram()
{
    Game game;
    game.windows.Form1()->show();
    game.windows.Form3()->show();
    QSignalSpy ended(&game.windows, &WindowSet::programEnded);
    QVERIFY(game.windows.Form1()->close()); // as the window manager asks it
    QCOMPARE(ended.count(), 1);
    QVERIFY(!game.windows.Form3()->isVisible());
}

void TestWindowSet::windowKinds_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("transientParent"); // a window's number, 0 for none
    QTest::addColumn<bool>("staysOnTop");

    // Window managers keep a dialog or a tool window above the window it
    // belongs to, and leave it out of the task bar; a plain window's parent
    // they ignore. The quiz stands alone: the main window is hidden meanwhile.
    QTest::newRow("main") << 1 << int(Qt::Window) << 0 << false;
    QTest::newRow("about") << 2 << int(Qt::Dialog) << 1 << false;
    QTest::newRow("list") << 3 << int(Qt::Tool) << 1 << true;
    QTest::newRow("quiz") << 4 << int(Qt::Window) << 0 << false;
}

void TestWindowSet::windowKinds()
{
    QFETCH(int, number);
    QFETCH(int, kind);
    QFETCH(int, transientParent);
    QFETCH(bool, staysOnTop);

    Game game;
    game.windows.Form1()->show();
    QWidget *w = window(game.windows, number);
    w->show();
    QVERIFY(w->windowHandle());
    QCOMPARE(int(w->windowType()), kind);
    QCOMPARE(w->windowHandle()->type(), Qt::WindowType(kind));
    QCOMPARE(w->windowHandle()->transientParent(),
             transientParent ? window(game.windows, transientParent)->windowHandle() : nullptr);
    QCOMPARE(w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), staysOnTop);
    QVERIFY(w->windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
}

void TestWindowSet::placesFollowTheMainWindow_data()
{
    QTest::addColumn<QPoint>("main"); // where the window manager put it
    QTest::addColumn<int>("number");
    QTest::addColumn<QPoint>("place");

    const struct
    {
        const char *name;
        QPoint main, about, list, quiz;
    } rows[] = {
        // With no window manager, every window at its design place.
        { "design place", { 99, 9 }, { 245, 146 }, { 210, 108 }, { 117, 84 } },
        // A top bar 32 pixels high pushes the main window down.
        { "below a top bar", { 99, 32 }, { 245, 169 }, { 210, 131 }, { 117, 107 } },
        // A small screen's work area, whose window manager pulls it into a corner.
        { "in a corner", { 0, 0 }, { 146, 137 }, { 111, 99 }, { 18, 75 } },
    };
    for (const auto &row : rows) {
        QTest::addRow("%s, about", row.name) << row.main << 2 << row.about;
        QTest::addRow("%s, list", row.name) << row.main << 3 << row.list;
        QTest::addRow("%s, quiz", row.name) << row.main << 4 << row.quiz;
    }
}

void TestWindowSet::placesFollowTheMainWindow()
{
    QFETCH(QPoint, main);
    QFETCH(int, number);
    QFETCH(QPoint, place);

    Game game;
    TForm1 &form = *game.windows.Form1();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, onScreenTimeout));
    QCOMPARE(form.pos(), QPoint(99, 9)); // what the game asks for
    form.move(main); // what the window manager makes of it
    switch (number) {
    case 2:
        game.windows.showAbout();
        break;
    case 3:
        choose(&form, MapGame::NumbersGame - 1); // the list comes with the numbers game
        break;
    default:
        form.hide(); // as choosing the quiz does
        game.windows.Form4()->show();
        break;
    }
    QWidget *side = window(game.windows, number);
    QVERIFY(side->isVisible());
    QCOMPARE(side->frameGeometry().topLeft(), place);
}

void TestWindowSet::toolkitWindowsUseTheWindowsFace_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("pop-up menu") << "menu";
    QTest::newRow("list's pop-up menu") << "list menu";
    QTest::newRow("message box") << "message box";
    QTest::newRow("tooltip") << "tooltip";
}

// Menus, tooltips and message boxes are the toolkit's own windows: they take
// the application's font, which must be the windows' face whatever other
// fonts the desktop has.
void TestWindowSet::toolkitWindowsUseTheWindowsFace()
{
    QFETCH(QString, which);

    Application::present();
    Game game;
    QWidget *w = nullptr;
    std::unique_ptr<QWidget> own;
    if (which == QLatin1String("menu")) {
        w = game.windows.Form1()->PopupMenu1;
    } else if (which == QLatin1String("list menu")) {
        w = game.windows.Form3()->RichEdit1->PopupMenu1;
    } else if (which == QLatin1String("message box")) {
        own = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Aide"),
                                            QStringLiteral("Texte"), QMessageBox::Ok,
                                            game.windows.Form1());
        w = own.get();
    } else {
        QToolTip::showText(QPoint(100, 100), QStringLiteral("l'Ain"), game.windows.Form1());
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible())
                w = top;
    }
    QVERIFY(w);
    const QFontInfo face(w->font());
    QCOMPARE(face.family(), TestFaces::chosenFace(Faces::Design::MsSansSerif));
    QCOMPARE(face.pixelSize(), 11);
    QToolTip::hideText();
}

void TestWindowSet::closeRequestOnASideWindowOnlyHidesIt_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("about") << 2;
    QTest::newRow("list") << 3;
    QTest::newRow("results") << 5;
    QTest::newRow("carnet") << 6;
    QTest::newRow("class summary") << 7;
}

void TestWindowSet::closeRequestOnASideWindowOnlyHidesIt()
{
    QFETCH(int, number);

    Game game;
    game.windows.Form1()->show();
    QWidget *w = window(game.windows, number);
    w->show();
    QSignalSpy ended(&game.windows, &WindowSet::programEnded);

    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
    QVERIFY(game.windows.Form1()->isVisible());
    QCOMPARE(ended.count(), 0);
}

// As a dialog closes; a key with Escape is not a close.
void TestWindowSet::escapeHidesAWindowBesideTheBoard_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("results") << 5;
    QTest::newRow("carnet") << 6;
    QTest::newRow("class summary") << 7;
}

void TestWindowSet::escapeHidesAWindowBesideTheBoard()
{
    QFETCH(int, number);

    Game game;
    game.windows.Form1()->show();
    QWidget *w = window(game.windows, number);
    QVERIFY(showActive(w));
    // The results take keys once a double click's time has passed.
    QTRY_VERIFY(game.windows.results()->takesPresses());
    QSignalSpy ended(&game.windows, &WindowSet::programEnded);

    QTest::keyClick(w, Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(w->isVisible());
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(game.windows.Form1()->isVisible());
    QCOMPARE(ended.count(), 0);
}

QTEST_MAIN(TestWindowSet)
#include "tst_windowset.moc"
