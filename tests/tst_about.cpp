// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window: opening it from the main window, what "&Retour" gives
// back, the links and their hover colours.
#include "aboutsettings.h"
#include "boardsupport.h"
#include "quiz/Unit4.h"
#include "testsupport.h"
#include "widgets/caption.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <utility>

namespace {

const QColor Lime(0, 255, 0);
const QColor Red(255, 0, 0);

// The main window on screen with a game chosen in its selector.
TForm1 &showGame(Game &game, int entry)
{
    TForm1 &main = *game.windows.Form1();
    main.show();
    choose(&main, entry);
    return main;
}

void clickAbout(TForm1 &main)
{
    QTest::mouseClick(main.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
}

void clickLogo(TForm1 &main)
{
    QTest::mouseClick(main.findChild<QWidget *>(QStringLiteral("Logo")), Qt::LeftButton);
}

void clickRetour(TForm2 &about)
{
    QTest::mouseClick(about.Button1, Qt::LeftButton);
}

// A point over the window's own surface, clear of every control.
const QPoint Surface(20, 20);

// The pointer moves to a point of the About window, and Qt hands the move to
// the control under it. (Sent to the window itself: the main window may lie
// under the same screen point.)
void moveTo(TForm2 &about, QPoint at)
{
    QTest::mouseMove(about.windowHandle(), at);
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void aboutInTheNumbersGame_data();
    void aboutInTheNumbersGame();
    void aboutInTheMapGames_data();
    void aboutInTheMapGames();
    void retourDoesNotBringBackAListHiddenSince();
    void secondAboutWhileOpenLeavesTheListHidden();
    void logoHidesTheListAsTheButtonDoes();
    void doubleClickOnTheLogoIsOneClick();
    void enterPressesRetour();
    void retourAfterAChangeOfGameLeavesTheListHidden_data();
    void retourAfterAChangeOfGameLeavesTheListHidden();
    void aboutAfterTheQuizDecidesAfresh();
    void quizChoiceHidesAbout();
    void hoverColours_data();
    void hoverColours();
    void hoverColoursLastWhileHidden();
    void links_data();
    void links();
};

void TestAbout::window()
{
    Game game;
    TForm2 &about = *game.windows.Form2();
    QCOMPARE(about.frameGeometry(), QRect(245, 146, 369, 244));
    QVERIFY(!about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(0, 0, 128));

    // Headings and links start where they were designed to start, in the
    // chosen face; each pair shares its line. A heading ends where the design
    // ends it ("Auteur :" 37 pixels wide, "Fond de carte :" 72), give or take
    // the pixel by which one version of the face differs from another, and
    // always clear of its link.
    const struct
    {
        Caption *label;
        const char *text;
        int left;
        int top;
        QColor colour;
        bool link;
        int designRight; // headings only
    } labels[] = {
        { about.Label7, "Auteur :", 97, 99, QColor(0, 255, 255), false, 97 + 37 },
        { about.Label2, AboutSettings::authorCredit, 147, 99, Lime, true, 0 },
        { about.Label1, "Fond de carte :", 111, 131, QColor(0, 255, 255), false, 111 + 72 },
        { about.Label8, AboutSettings::mapCredit, 192, 131, Lime, true, 0 },
    };
    for (const auto &[heading, link] :
         { std::pair { labels[0], labels[1] }, std::pair { labels[2], labels[3] } }) {
        const int right = heading.label->x() + heading.label->width();
        QVERIFY2(std::abs(right - heading.designRight) <= 2, qPrintable(QString::number(right)));
        QVERIFY2(right < link.label->x(), qPrintable(heading.label->objectName()));
    }
    for (const auto &row : labels) {
        const QString name = row.label->objectName();
        QCOMPARE(row.label->text(), QString::fromUtf8(row.text));
        QCOMPARE(row.label->size(), row.label->sizeHint()); // follows its text
        QCOMPARE(row.label->x(), row.left);
        QCOMPARE(TestFaces::faceUsed(row.label), TestFaces::chosenFace(Faces::Design::MsSansSerif));
        QCOMPARE(row.label->y(), row.top);
        QVERIFY2(row.label->x() + row.label->width() <= about.width(), qPrintable(name));
        QCOMPARE(row.label->textColor(), row.colour);
        QVERIFY2(row.label->font().underline() == row.link, qPrintable(name));
        QVERIFY2((row.label->cursor().shape() == Qt::PointingHandCursor) == row.link,
                 qPrintable(name));
    }

    QCOMPARE(about.Button1->text(), QStringLiteral("&Retour"));
    QCOMPARE(about.Button1->geometry(), QRect(147, 202, 75, 25));
    QCOMPARE(about.Button1->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(about.Button1->palette().color(QPalette::ButtonText), QColor(Qt::black));
    const QList<QWidget *> controls = about.findChildren<QWidget *>();
    for (QWidget *control : controls)
        QVERIFY2((control->focusPolicy() != Qt::NoFocus) == (control == about.Button1),
                 qPrintable(control->objectName()));
}

void TestAbout::aboutInTheNumbersGame_data()
{
    QTest::addColumn<bool>("listShown");
    // The start button hides and shows the list during the game.
    QTest::newRow("list shown") << true;
    QTest::newRow("list hidden") << false;
}

// "À propos..." hides a shown list, which would cover the About window, and
// "&Retour" brings back only what it hid.
void TestAbout::aboutInTheNumbersGame()
{
    QFETCH(bool, listShown);
    Game game;
    TForm1 &main = *game.windows.Form1();
    TForm2 &about = *game.windows.Form2();
    TForm3 &list = *game.windows.Form3();
    main.show();
    choose(&main, 2);
    QVERIFY(list.isVisible());
    if (!listShown)
        list.hide();

    clickAbout(main);
    QVERIFY(about.isVisible());
    QVERIFY(!list.isVisible());
    QCOMPARE(game.windows.isListHiddenByAbout(), listShown);

    clickRetour(about);
    QVERIFY(!about.isVisible());
    QCOMPARE(list.isVisible(), listShown);
    QVERIFY(main.isVisible());
}

void TestAbout::aboutInTheMapGames_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("Localiser les départements") << 0;
    QTest::newRow("Localiser les préfectures") << 1;
}

// A flag left set by an earlier opening does not bring the list into a map game.
void TestAbout::aboutInTheMapGames()
{
    QFETCH(int, entry);
    Game game;
    // The list hidden by an opening in the numbers game, and another game
    // chosen before "&Retour": the flag is still set.
    TForm1 &main = showGame(game, 2);
    clickAbout(main);
    choose(&main, entry);
    clickRetour(*game.windows.Form2());
    QVERIFY(!game.windows.Form3()->isVisible());
    QVERIFY(game.windows.isListHiddenByAbout());

    clickAbout(main);
    QVERIFY(!game.windows.isListHiddenByAbout());
    QVERIFY(game.windows.Form2()->isVisible());

    clickRetour(*game.windows.Form2());
    QVERIFY(!game.windows.Form2()->isVisible());
    QVERIFY(!game.windows.Form3()->isVisible());
}

// Once "&Retour" has given the list back, the flag no longer holds: hidden
// again by the player, the list stays hidden after an opening from the logo.
void TestAbout::retourDoesNotBringBackAListHiddenSince()
{
    Game game;
    TForm1 &main = *game.windows.Form1();
    TForm3 &list = *game.windows.Form3();
    main.show();
    choose(&main, 2);
    clickAbout(main);
    clickRetour(*game.windows.Form2());
    QVERIFY(list.isVisible());
    QVERIFY(!game.windows.isListHiddenByAbout());

    list.hide();
    clickLogo(main);
    QVERIFY(game.windows.Form2()->isVisible());
    clickRetour(*game.windows.Form2());
    QVERIFY(!list.isVisible());
}

// The second press finds the list already hidden: this opening hid nothing,
// so "&Retour" leaves it hidden.
void TestAbout::secondAboutWhileOpenLeavesTheListHidden()
{
    Game game;
    TForm1 &main = showGame(game, 2);
    clickAbout(main);
    clickAbout(main);
    QVERIFY(!game.windows.isListHiddenByAbout());
    clickRetour(*game.windows.Form2());
    QVERIFY(!game.windows.Form3()->isVisible());
}

// The list stays on top of everything: the logo hides it as the button does,
// or the About window would open unseen beneath it.
void TestAbout::logoHidesTheListAsTheButtonDoes()
{
    Game game;
    TForm1 &main = showGame(game, 2);

    clickLogo(main);
    QVERIFY(game.windows.Form2()->isVisible());
    QVERIFY(!game.windows.Form3()->isVisible());
    QVERIFY(game.windows.isListHiddenByAbout());

    clickRetour(*game.windows.Form2());
    QVERIFY(!game.windows.Form2()->isVisible());
    QVERIFY(game.windows.Form3()->isVisible());
}

// The list goes with the numbers game: when another game was chosen while
// the About window was open, "&Retour" does not bring the list back.
void TestAbout::retourAfterAChangeOfGameLeavesTheListHidden_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("listShown");
    QTest::newRow("departments") << 0 << false;
    QTest::newRow("prefectures") << 1 << false;
    QTest::newRow("numbers again") << 2 << true;
}

void TestAbout::retourAfterAChangeOfGameLeavesTheListHidden()
{
    QFETCH(int, entry);
    QFETCH(bool, listShown);

    Game game;
    TForm1 &main = showGame(game, 2);
    clickAbout(main);
    choose(&main, entry);
    clickRetour(*game.windows.Form2());
    QCOMPARE(game.windows.Form3()->isVisible(), listShown);
}

// The quiz hides the About window with the list hidden by it; back from the
// quiz, a new opening decides afresh.
void TestAbout::aboutAfterTheQuizDecidesAfresh()
{
    Game game;
    TForm1 &main = showGame(game, 2);
    clickAbout(main);
    choose(&main, 3);
    game.windows.Form4()->hide();
    main.retour_du_quiz();
    clickLogo(main);
    QVERIFY(!game.windows.isListHiddenByAbout());
    clickRetour(*game.windows.Form2());
    QVERIFY(!game.windows.Form3()->isVisible());
}

// A double click on the logo opens the About window once: a second opening
// would find the list already hidden and forget that the first one hid it.
void TestAbout::doubleClickOnTheLogoIsOneClick()
{
    Game game;
    TForm1 &main = showGame(game, 2);
    QWidget *logo = main.findChild<QWidget *>(QStringLiteral("Logo"));
    QTest::mouseClick(logo, Qt::LeftButton);
    QTest::mouseDClick(logo, Qt::LeftButton);
    QTest::mouseRelease(logo, Qt::LeftButton);
    QVERIFY(game.windows.Form2()->isVisible());
    QVERIFY(game.windows.isListHiddenByAbout());
    clickRetour(*game.windows.Form2());
    QVERIFY(game.windows.Form3()->isVisible());

    // The next single click counts again.
    clickLogo(main);
    QVERIFY(game.windows.Form2()->isVisible());
    QVERIFY(!game.windows.Form3()->isVisible());
}

void TestAbout::enterPressesRetour()
{
    Game game;
    TForm1 &main = *game.windows.Form1();
    main.show();
    clickAbout(main);
    TForm2 &about = *game.windows.Form2();
    about.Button1->setFocus();
    QTest::keyClick(about.Button1, Qt::Key_Return);
    QVERIFY(!about.isVisible());
}

void TestAbout::quizChoiceHidesAbout()
{
    Game game;
    TForm1 &main = showGame(game, 2);
    clickAbout(main);

    choose(&main, 3);
    QVERIFY(!game.windows.Form2()->isVisible());
    QVERIFY(!game.windows.Form3()->isVisible());
    QVERIFY(!main.isVisible());
    QVERIFY(game.windows.Form4()->isVisible());
}

void TestAbout::hoverColours_data()
{
    // Where the pointer moves, in turn: the author link "2", the map link "8",
    // the window's own surface "s", the button "b", the heading "Auteur :" "h".
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("author");
    QTest::addColumn<QColor>("map");

    QTest::newRow("nowhere yet") << "" << Lime << Lime;
    QTest::newRow("author") << "2" << Red << Lime;
    QTest::newRow("map") << "8" << Lime << Red;
    QTest::newRow("both, red stays") << "28" << Red << Red;
    QTest::newRow("author then surface") << "2s" << Lime << Lime;
    QTest::newRow("both then surface") << "28s" << Lime << Lime;
    QTest::newRow("surface then map") << "s8" << Lime << Red;
    // The button and the headings keep their mouse moves: they are not the window's.
    QTest::newRow("author then button") << "2b" << Red << Lime;
    QTest::newRow("author then heading") << "2h" << Red << Lime;
}

void TestAbout::hoverColours()
{
    QFETCH(QString, path);
    QFETCH(QColor, author);
    QFETCH(QColor, map);
    Game game;
    TForm2 &about = *game.windows.Form2();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about, onScreenTimeout));

    for (QChar step : path) {
        QWidget *over = step == u'2' ? static_cast<QWidget *>(about.Label2)
            : step == u'8'           ? static_cast<QWidget *>(about.Label8)
            : step == u'b'           ? static_cast<QWidget *>(about.Button1)
            : step == u'h'           ? static_cast<QWidget *>(about.Label7)
                                     : nullptr;
        // Moved over the window, so that Qt finds the control under the pointer.
        const QPoint at = over ? over->geometry().center() : Surface;
        moveTo(about, at);
    }

    QCOMPARE(about.Label2->textColor(), author);
    QCOMPARE(about.Label8->textColor(), map);
    QVERIFY(about.Label2->font().underline());
    QVERIFY(about.Label8->font().underline());
}

// A link red when the window is hidden is red at the next opening, until the
// pointer moves over the window's surface.
void TestAbout::hoverColoursLastWhileHidden()
{
    Game game;
    TForm1 &main = *game.windows.Form1();
    TForm2 &about = *game.windows.Form2();
    main.show();
    clickAbout(main);
    QVERIFY(QTest::qWaitForWindowExposed(&about, onScreenTimeout));
    moveTo(about, about.Label8->geometry().center());
    clickRetour(about);

    clickLogo(main);
    QVERIFY(QTest::qWaitForWindowExposed(&about, onScreenTimeout));
    QCOMPARE(about.Label8->textColor(), Red);
    moveTo(about, Surface);
    QCOMPARE(about.Label8->textColor(), Lime);
}

void TestAbout::links_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("expected");

    const QString author = QString::fromUtf8(AboutSettings::authorLink);
    const QString map = QString::fromUtf8(AboutSettings::mapLink);
    QTest::newRow("author") << "Label2" << false << author;
    QTest::newRow("map") << "Label8" << false << map;
    // A double click is one click, as a label has always taken it.
    QTest::newRow("author, double click") << "Label2" << true << author;
}

// The link opens, and the About window stays as it was: open, the link red.
void TestAbout::links()
{
    QFETCH(QString, link);
    QFETCH(bool, doubleClick);
    QFETCH(QString, expected);
    UrlRecorder recorder;
    Game game;
    TForm2 &about = *game.windows.Form2();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about, onScreenTimeout));
    auto *label = about.findChild<Caption *>(link);
    const QPoint at = label->geometry().center();
    moveTo(about, at);

    // Through the window, as the platform delivers them: a double click reaches
    // the link as press, release, double click, release.
    if (doubleClick)
        QTest::mouseDClick(about.windowHandle(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseClick(about.windowHandle(), Qt::RightButton, {}, at); // opens nothing

    QCOMPARE(recorder.urls, QList<QUrl> { QUrl(expected) });
    QVERIFY(about.isVisible());
    QCOMPARE(label->textColor(), Red);
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
