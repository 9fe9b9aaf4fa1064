// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: its controls, the set-up of each game, the layouts, the
// pop-up menu and help, and the order in which a click's handlers run.
#include "board/Unit1.h"
#include "boardsupport.h"
#include "data/catalogue.h"
#include "data/placements.h"
#include "data/regions.h"
#include "quiz/Unit4.h"
#include "testsupport.h"
#include "widgets/caption.h"
#include "widgets/dimmedmap.h"
#include "widgets/point.h"
#include "widgets/releasebutton.h"
#include "widgets/selector.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

using Placements::Layout;

Q_DECLARE_METATYPE(Faces::Design)

namespace {

void expectLayout(TForm1 *form, Layout layout)
{
    for (int i = 1; i <= 96; ++i) {
        const Placements::Row &row = Placements::row(layout, i);
        const QString where = QStringLiteral("department %1").arg(i);
        QVERIFY2(form->caption(i)->pos() == QPoint(row.captionLeft, row.captionTop),
                 qPrintable(where));
        QVERIFY2(form->caption(i)->text() == row.text.toString(), qPrintable(where));
        QVERIFY2(form->point(i)->pos() == QPoint(row.pointLeft, row.pointTop), qPrintable(where));
    }
}

// Notches of the mouse wheel over a control, as the window system delivers
// them: a negative turn goes down the list.
void turnWheel(QWidget *control, int notches)
{
    const QPointF at = QRectF(control->rect()).center();
    QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(control, &wheel);
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startUpState();
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void tabOrder();
    void stacking();
    void legendLinesEndAgainstTheirPoints();
    void controlsUseTheChosenFaces_data();
    void controlsUseTheChosenFaces();
    void gameTexts_data();
    void gameTexts();
    void layouts();
    void captionAlignment();
    void counterColours_data();
    void counterColours();
    void listWindowGoesWithTheNumbersGame();
    void quizHandOverAndReturn();
    void backFromTheQuizGameOneIsReady_data();
    void backFromTheQuizGameOneIsReady();
    void typingCannotLeaveTheSelectorWithoutAGame();
    void selectorListShowsTheGameNamesWhole_data();
    void selectorListShowsTheGameNamesWhole();
    void regionSelector();
    void confusionNamesThePointClicked_data();
    void confusionNamesThePointClicked();
    void f2ShowsAndHidesTheListAsTheStartButtonsRelease();
    void f2TwiceTheNumbersGameGoesOn_data();
    void theClosedSelectorCutsWithAnEllipsisAndTellsTheWhole_data();
    void theClosedSelectorCutsWithAnEllipsisAndTellsTheWhole();
    void f2TwiceTheNumbersGameGoesOn();
    void wheelOverTheSelectorChoosesNothing();
    void pointTooltipsShowWhileAGameWindowIsActive_data();
    void pointTooltipsShowWhileAGameWindowIsActive();
    void help_data();
    void help();
    void helpFoundNowhereIsToldAndOpensNothing();
    void rightClickOnAPointJudgesThenOpensTheMenu();
    void rightClickOnTheMapOpensTheMenu();
    void leftClickRunsClickThenMouseUp();
    void keyboardActivationRunsTheClickAlone();
    void acceleratorClicksAtOnce();
    void accelerators_data();
    void accelerators();
    void disabledPointTakesNoClick();
    void pointTakesTheWholeBox_data();
    void pointTakesTheWholeBox();
};

void TestMainWindow::startUpState()
{
    Game game;
    TForm1 *form = game.windows.Form1();

    QCOMPARE(form->game().jeu(), 1);
    QCOMPARE(child<QComboBox>(form, "ComboBox1")->currentText(),
             QStringLiteral("Localiser les départements"));
    QCOMPARE(child<QPushButton>(form, "re_commencer")->text(), QStringLiteral("&Commencer"));
    QVERIFY(!child<QPushButton>(form, "boutonPasse")->isEnabled());
    QVERIFY(!child<QPushButton>(form, "boutonVoir")->isEnabled());
    auto *tries = child<Caption>(form, "essai");
    QCOMPARE(tries->text(), QStringLiteral("essai n° 0"));
    QCOMPARE(tries->textColor(), QColor(255, 0, 0));
    for (const char *hidden : { "messageerreur", "Nbrerreur", "messagereussi", "Nbrreussi",
                                "question", "deptmt_a_voir", "Label99" })
        QVERIFY2(child<QWidget>(form, hidden)->isHidden(), hidden);
    for (int i = 1; i <= 96; ++i) {
        QCOMPARE(form->point(i)->brushColor(), QColor(Qt::blue));
        QVERIFY(!form->point(i)->isEnabled());
        QCOMPARE(form->point(i)->toolTip(), Catalogue::code(i));
        QVERIFY(!form->caption(i)->isHidden());
        QCOMPARE(form->libelle(i), Catalogue::department(i).articlePhrase);
    }
    expectLayout(form, Layout::Department);
}

void TestMainWindow::controlsStandWhereTheyBelong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("help") << "boutonAide" << QRect(11, 342, 48, 25) << "Aide" << true;
    QTest::newRow("start") << "re_commencer" << QRect(10, 376, 88, 25) << "&Commencer" << true;
    QTest::newRow("close") << "BitBtn1" << QRect(10, 410, 75, 26) << "&Fermer" << true;
    QTest::newRow("about") << "Button1" << QRect(10, 444, 75, 25) << "À propos..." << true;
    QTest::newRow("skip") << "boutonPasse" << QRect(10, 478, 88, 25) << "Je &passe" << false;
    QTest::newRow("reveal") << "boutonVoir" << QRect(10, 512, 88, 25) << "&Voir ----->" << false;
    QTest::newRow("class") << "boutonClasse" << QRect(538, 350, 122, 25) << "Pour la cl&asse..."
                           << true;
    // Disabled for the guest, who has no carnet.
    QTest::newRow("carnet") << "boutonCarnet" << QRect(538, 456, 122, 25) << "Mon car&net..."
                            << false;
}

void TestMainWindow::controlsStandWhereTheyBelong()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    Game game;
    auto *button = game.windows.Form1()->findChild<QPushButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->isEnabled(), enabled);
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
}

void TestMainWindow::tabOrder()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    const char *order[] = { "re_commencer", "BitBtn1",      "Button1",     "boutonPasse",
                            "boutonVoir",   "ComboBox1",    "ComboRegion", "boutonClasse",
                            "ComboJoueur",  "boutonCarnet", "boutonAide" };
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QCOMPARE(child<QWidget>(form, order[i])->nextInFocusChain()->objectName(),
                 QLatin1String(order[i + 1]));
}

void TestMainWindow::stacking()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    const QObjectList &children = form->children();
    auto z = [&](const QString &name) {
        for (qsizetype i = 0; i < children.size(); ++i)
            if (children.at(i)->objectName() == name)
                return i;
        return qsizetype(-1);
    };
    const qsizetype map = z(QStringLiteral("Image1"));
    qsizetype highestCaption = -1;
    qsizetype lowestPoint = children.size();
    for (int i = 1; i <= 96; ++i) {
        highestCaption = std::max(highestCaption, z(QStringLiteral("Label%1").arg(i)));
        lowestPoint = std::min(lowestPoint, z(QStringLiteral("Shape%1").arg(i)));
    }
    QVERIFY(map < z(QStringLiteral("Label20")));
    QVERIFY(highestCaption < lowestPoint);
    // The legend and the lines of text lie above every point.
    QVERIFY(z(QStringLiteral("Shape95")) < z(QStringLiteral("question")));
    QVERIFY(z(QStringLiteral("Label99")) < z(QStringLiteral("Shape99")));
    QVERIFY(z(QStringLiteral("Logo")) < z(QStringLiteral("deptmt_a_voir")));
}

void TestMainWindow::legendLinesEndAgainstTheirPoints()
{
    Game game;
    for (const char *name : { "Label97", "Label98", "Label99" }) {
        auto *line = child<Caption>(game.windows.Form1(), name);
        QCOMPARE(line->x() + line->width(), 633);
    }
    // The counts stand at their design place, clear of their headings.
    for (const auto &[count, heading] : { std::pair { "Nbrerreur", "messageerreur" },
                                          std::pair { "Nbrreussi", "messagereussi" } }) {
        auto *number = child<Caption>(game.windows.Form1(), count);
        auto *title = child<Caption>(game.windows.Form1(), heading);
        QCOMPARE(number->x(), 630);
        QVERIFY(number->x() >= title->x() + title->width());
    }
}

void TestMainWindow::controlsUseTheChosenFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Faces::Design>("face");

    for (const char *name : { "Label1", "Label20", "Label96" })
        QTest::newRow(name) << name << Faces::Design::Verdana;
    for (const char *name : { "question", "Label99", "essai", "messageerreur", "Nbrreussi",
                              "deptmt_a_voir", "ComboBox1", "re_commencer", "Button1" })
        QTest::newRow(name) << name << Faces::Design::MsSansSerif;
}

void TestMainWindow::controlsUseTheChosenFaces()
{
    QFETCH(QString, name);
    QFETCH(Faces::Design, face);

    Game game;
    const QWidget *control = game.windows.Form1()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(TestFaces::faceUsed(control), TestFaces::chosenFace(face));
}

void TestMainWindow::gameTexts_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("Ain, departments") << 0 << 1 << "l'Ain ?"
                                      << "01";
    QTest::newRow("2A, departments") << 0 << 20 << "la Corse-du-Sud ?"
                                     << "2A";
    QTest::newRow("2B, departments") << 0 << 96 << "la Haute-Corse ?"
                                     << "2B";
    QTest::newRow("Ain, prefectures") << 1 << 1 << "Bourg-en-Bresse ?"
                                      << "l'Ain";
    QTest::newRow("Paris, prefectures") << 1 << 75 << "Paris ?"
                                        << "Paris";
    QTest::newRow("Ain, numbers") << 2 << 1 << "le département n° 01"
                                  << "l'Ain (préf. : Bourg-en-Bresse)";
    QTest::newRow("Paris, numbers") << 2 << 75 << "le département n° 75"
                                    << "Paris (préf. : Paris)";
    QTest::newRow("09, numbers") << 2 << 9 << "le département n° 09"
                                 << "l'Ariège (préf. : Foix)";
    QTest::newRow("10, numbers") << 2 << 10 << "le département n° 10"
                                 << "l'Aube (préf. : Troyes)";
    QTest::newRow("2A, numbers") << 2 << 20 << "le département n° 2A"
                                 << "la Corse-du-Sud (préf. : Ajaccio)";
    QTest::newRow("21, numbers") << 2 << 21 << "le département n° 21"
                                 << "la Côte-d'Or (préf. : Dijon)";
    QTest::newRow("2B, numbers") << 2 << 96 << "le département n° 2B"
                                 << "la Haute-Corse (préf. : Bastia)";
}

void TestMainWindow::gameTexts()
{
    QFETCH(int, entry);
    QFETCH(int, index);
    QFETCH(QString, question);
    QFETCH(QString, tooltip);

    Game game;
    TForm1 *form = game.windows.Form1();
    choose(form, entry);
    QCOMPARE(form->game().jeu(), entry + 1);
    QCOMPARE(form->libelle(index), question);
    QCOMPARE(form->point(index)->toolTip(), tooltip);
}

void TestMainWindow::layouts()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    expectLayout(form, Layout::Department);
    choose(form, 1);
    expectLayout(form, Layout::Prefecture);
    choose(form, 1);
    expectLayout(form, Layout::Prefecture);
    choose(form, 2);
    expectLayout(form, Layout::Department);
    choose(form, 0);
    expectLayout(form, Layout::Department);
}

void TestMainWindow::captionAlignment()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    const QList<int> flushLeft = { 1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19 };
    for (int entry : { 0, 1, 2 }) {
        choose(form, entry);
        for (int i = 1; i <= 96; ++i)
            QCOMPARE(form->caption(i)->alignment(),
                     flushLeft.contains(i) ? Qt::Alignment(Qt::AlignLeft) : Qt::AlignHCenter);
    }
    // Bouches-du-Rhône breaks at a lone carriage return and both lines start at the left.
    Caption *bouches = form->caption(13);
    QCOMPARE(bouches->text(), QStringLiteral("Bouches-\rdu-Rhône"));
    QCOMPARE(bouches->height(), 24);
}

void TestMainWindow::counterColours_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("departments") << 0 << QColor(255, 0, 0);
    QTest::newRow("prefectures") << 1 << QColor(128, 0, 128);
    QTest::newRow("numbers") << 2 << QColor(0, 0, 255);
}

void TestMainWindow::counterColours()
{
    QFETCH(int, entry);
    QFETCH(QColor, colour);

    Game game;
    TForm1 *form = game.windows.Form1();
    choose(form, entry);
    for (const char *name :
         { "essai", "messageerreur", "Nbrerreur", "messagereussi", "Nbrreussi", "progression" })
        QCOMPARE(child<Caption>(form, name)->textColor(), colour);
    // The line naming a wrong click, which is a plain label.
    QCOMPARE(child<QLabel>(form, "confusion")->palette().color(QPalette::WindowText), colour);
}

void TestMainWindow::listWindowGoesWithTheNumbersGame()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    form->show();
    choose(form, 2);
    QVERIFY(game.windows.Form3()->isVisible());
    choose(form, 0);
    QVERIFY(!game.windows.Form3()->isVisible());
    choose(form, 2);
    choose(form, 1);
    QVERIFY(!game.windows.Form3()->isVisible());
}

void TestMainWindow::quizHandOverAndReturn()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    form->show();
    choose(form, 1); // prefectures: the map keeps these captions after the return
    choose(form, 2);
    game.windows.Form2()->show();
    choose(form, 3);
    QCOMPARE(form->game().jeu(), 4);
    QVERIFY(!form->isVisible());
    QVERIFY(!game.windows.Form2()->isVisible());
    QVERIFY(!game.windows.Form3()->isVisible());
    QVERIFY(game.windows.Form4()->isVisible());

    game.windows.Form4()->hide();
    form->retour_du_quiz();
    QVERIFY(form->isVisible());
    QCOMPARE(form->game().jeu(), 1);
    QCOMPARE(child<QComboBox>(form, "ComboBox1")->currentIndex(), 0);
    for (int i = 1; i <= 96; ++i) {
        QCOMPARE(form->libelle(i), Catalogue::department(i).articlePhrase);
        QCOMPARE(form->point(i)->toolTip(), Catalogue::code(i));
    }
    expectLayout(form, Layout::Department);
}

void TestMainWindow::backFromTheQuizGameOneIsReady_data()
{
    QTest::addColumn<int>("before");
    QTest::newRow("from the departments") << 0;
    QTest::newRow("from the prefectures") << 1;
    QTest::newRow("from the numbers") << 2;
}

// Whatever game was on the board before the quiz, "R&etour" gives the board
// of "Localiser les départements", as choosing it does, and game 1 plays on it.
void TestMainWindow::backFromTheQuizGameOneIsReady()
{
    QFETCH(int, before);
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    auto answerRight = [form] {
        form->ShapeMouseUp(form->game().asked());
    };
    // A game under way cannot be left: its rest is skipped.
    auto skipToTheEnd = [form] {
        while (!form->game().moves().choose)
            form->boutonPasseClick();
    };

    // Game 1 played a little, then the other game with other counts, both
    // played to their end before the quiz.
    form->re_commencerClick();
    answerRight();
    skipToTheEnd();
    choose(form, before);
    form->re_commencerClick();
    form->ShapeMouseUp(form->game().tirage(2)); // a miss of the first department asked
    for (int i = 0; i < 3; ++i)
        answerRight();
    skipToTheEnd();
    choose(form, 3);
    game.windows.Form4()->Button4Click();

    QCOMPARE(form->game().jeu(), 1);
    QVERIFY(form->isVisible());
    QVERIFY(!game.windows.Form3()->isVisible());
    expectLayout(form, Layout::Department);
    for (int i = 1; i <= 96; ++i) {
        QCOMPARE(form->point(i)->toolTip(), Catalogue::code(i));
        QCOMPARE(form->point(i)->brushColor(), QColor(0, 0, 255));
        QVERIFY(!form->point(i)->isEnabled());
        QVERIFY(form->caption(i)->isVisible());
    }
    for (const char *name : { "essai", "messageerreur", "Nbrerreur", "messagereussi", "Nbrreussi" })
        QCOMPARE(child<Caption>(form, name)->textColor(), QColor(255, 0, 0));
    // Game 1's own counts.
    QCOMPARE(child<Caption>(form, "essai")->text(),
             QStringLiteral("essai n° %1").arg(before == 0 ? 2 : 1));
    QCOMPARE(child<Caption>(form, "Nbrreussi")->text(), QString::number(before == 0 ? 3 : 1));
    QCOMPARE(child<Caption>(form, "Nbrerreur")->text(), QString::number(before == 0 ? 1 : 0));
    QCOMPARE(child<QPushButton>(form, "re_commencer")->text(), QStringLiteral("&Commencer"));
    QVERIFY(!child<QPushButton>(form, "boutonPasse")->isEnabled());
    QVERIFY(!child<QPushButton>(form, "boutonVoir")->isEnabled());

    // A miss in game 1 reveals the department's own caption where game 1 puts it.
    form->re_commencerClick();
    const int asked = form->game().tirage(1);
    form->boutonVoirClick();
    QVERIFY(form->caption(asked)->isVisible());
    QCOMPARE(form->caption(asked)->text(),
             Placements::row(Layout::Department, asked).text.toString());
    QCOMPARE(form->point(asked)->pos(),
             QPoint(Placements::row(Layout::Department, asked).pointLeft,
                    Placements::row(Layout::Department, asked).pointTop));
}

void TestMainWindow::typingCannotLeaveTheSelectorWithoutAGame()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    auto *selector = child<QComboBox>(form, "ComboBox1");
    QVERIFY(!selector->isEditable());
    selector->setFocus();
    QTest::keyClicks(selector, QStringLiteral("zzz"));
    QTest::keyClick(selector, Qt::Key_Down);
    QTest::keyClick(selector, Qt::Key_Up);
    QVERIFY(form->game().jeu() >= 1 && form->game().jeu() <= 4);
    QCOMPARE(form->game().jeu(), selector->currentIndex() + 1);
}

void TestMainWindow::selectorListShowsTheGameNamesWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("games") << QStringLiteral("ComboBox1") << QRect(423, 7, 220, 21);
    QTest::newRow("regions") << QStringLiteral("ComboRegion") << QRect(538, 120, 122, 21);
    QTest::newRow("players") << QStringLiteral("ComboJoueur") << QRect(538, 430, 122, 21);
}

void TestMainWindow::selectorListShowsTheGameNamesWhole()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    auto *selector = child<QComboBox>(form, qPrintable(name));
    selector->showPopup();
    QAbstractItemView *list = selector->view();
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), onScreenTimeout);
    for (int row = 0; row < selector->count(); ++row) {
        const QModelIndex item = list->model()->index(row, 0);
        QVERIFY2(list->viewport()->width() >= list->sizeHintForIndex(item).width(),
                 qPrintable(selector->itemText(row)));
    }
    selector->hidePopup();
    QCOMPARE(selector->geometry(), geometry);
    QVERIFY(!selector->isEditable());
}

// The sets a map game may ask, in the free strip right of the map; the wheel
// passes over it, the keys choose, and a choice waits for the next start.
void TestMainWindow::regionSelector()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    auto *regions = child<QComboBox>(form, "ComboRegion");
    QStringList entries { QStringLiteral("Toute la France"),
                          QStringLiteral("20 départements au hasard") };
    for (int r = 1; r <= Regions::count(); ++r)
        entries << Regions::name(r).toString();
    QStringList shown;
    for (int i = 0; i < regions->count(); ++i)
        shown << regions->itemText(i);
    QCOMPARE(shown, entries);
    QCOMPARE(regions->currentIndex(), 0);
    QCOMPARE(regions->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!regions->accessibleName().isEmpty());
    // Nothing reaches left over the map, nor down to the try line.
    QVERIFY(regions->geometry().left() >= 533 && regions->geometry().right() <= 664);

    auto *start = child<QPushButton>(form, "re_commencer");
    for (QWidget *focus : { static_cast<QWidget *>(start), static_cast<QWidget *>(regions) }) {
        focus->setFocus();
        for (int notches : { -1, -3, 1 })
            turnWheel(regions, notches);
        QCOMPARE(regions->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), focus);
    }
    QVERIFY(form->game().choice() == PlaySets::whole());

    QTest::mouseClick(start, Qt::LeftButton);
    regions->setFocus();
    QTest::keyClick(regions, Qt::Key_Down);
    QCOMPARE(regions->currentText(), QStringLiteral("20 départements au hasard"));
    QVERIFY(form->game().choice() == PlaySets::shortRound());
    QCOMPARE(form->game().size(), 96); // the game under way goes on
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(form->game().size(), 20);
    int enabled = 0;
    for (int d = 1; d <= 96; ++d)
        enabled += form->point(d)->isEnabled();
    QCOMPARE(enabled, 20);
    QCOMPARE(child<Caption>(form, "progression")->text(), QStringLiteral("Question 1 / 20"));
    QCOMPARE(child<DimmedMapPicture>(form, "Image1")->played().size(), 20);
}

// A wrong click names the point clicked, in the game's terms, on as many
// lines as it needs above the try line; the next move empties it.
void TestMainWindow::confusionNamesThePointClicked_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("departments") << 0;
    QTest::newRow("prefectures") << 1;
    QTest::newRow("numbers") << 2;
}

void TestMainWindow::confusionNamesThePointClicked()
{
    QFETCH(int, entry);
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    choose(form, entry);
    form->re_commencerClick();
    auto *confusion = child<QLabel>(form, "confusion");
    QVERIFY(!confusion->isVisible());
    const int asked = form->game().asked();
    const int clicked = asked == 86 ? 36 : 86;
    form->ShapeMouseUp(clicked);
    // Also by its name where the game asks by prefecture or number.
    const QString expected[] = {
        QStringLiteral("Tu as cliqué sur la Vienne."),
        QStringLiteral("Tu as cliqué sur Poitiers, dans la Vienne."),
        QStringLiteral("Tu as cliqué sur le département n° 86, la Vienne."),
    };
    if (clicked == 86)
        QCOMPARE(confusion->text(), expected[entry]);
    QVERIFY(confusion->isVisible());
    // Below the region selector and the legend's line for the points out of
    // the game.
    QCOMPARE(confusion->geometry().topLeft(), QPoint(538, 164));
    QCOMPARE(confusion->width(), 122);
    QVERIFY(!confusion->font().bold());
    // The same point again is already judged: nothing changes.
    form->ShapeMouseUp(form->game().asked() == clicked ? asked : clicked);
    form->boutonPasseClick();
    QVERIFY(confusion->text().isEmpty());
    QVERIFY(!confusion->isVisible());
    // The longest names still end above the try line at y 264.
    for (int d = 1; d <= 96; ++d) {
        const QString text = MapGames::clickedOn(entry + 1, d);
        QVERIFY2(confusion->y() + confusion->heightForWidth(confusion->width()) <= 258,
                 qPrintable(text));
        confusion->setText(text);
        QVERIFY2(confusion->y() + confusion->heightForWidth(confusion->width()) <= 258,
                 qPrintable(text));
    }
    form->re_commencerClick();
    QVERIFY(confusion->text().isEmpty());
}

// In the numbers game F2 does what the start button's release does: hides
// the list, or shows it and holds the board; from the list window as well.
void TestMainWindow::f2ShowsAndHidesTheListAsTheStartButtonsRelease()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    TForm3 *list = game.windows.Form3();
    QVERIFY(showActive(form));
    pressKey(form, Qt::Key_F2);
    QVERIFY(!list->isVisible()); // not the numbers game: nothing

    choose(form, 2);
    QVERIFY(list->isVisible());
    QVERIFY(showActive(form));
    pressKey(form, Qt::Key_C, Qt::AltModifier);
    QVERIFY(form->game().moves().answer);
    pressKey(form, Qt::Key_F2);
    QVERIFY(!list->isVisible());
    QVERIFY(form->game().moves().answer);
    pressKey(form, Qt::Key_F2);
    QVERIFY(list->isVisible());
    QVERIFY(!form->game().moves().answer);
    QCOMPARE(child<QPushButton>(form, "re_commencer")->text(), QStringLiteral("Re&commencer"));
    QVERIFY(!form->point(1)->isEnabled());
    // The list window, given the focus, answers F2 too.
    QVERIFY(showActive(list));
    pressKey(list, Qt::Key_F2);
    QVERIFY(!list->isVisible());
}

// F2 twice in the middle of a numbers game: the list shows and holds the
// board, then hides, and the game goes on from the question it was on. The
// start button's release hides it and leaves the board held, as it always did.
// Closed, a selector shows its choice whole or cut with an ellipsis within
// its field, never cut mid-letter; its tooltip gives it whole.
void TestMainWindow::theClosedSelectorCutsWithAnEllipsisAndTellsTheWhole_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("cut");
    QTest::newRow("a long region") << "ComboRegion"
                                   << "Auvergne-Rhône-Alpes" << true;
    QTest::newRow("the longest region") << "ComboRegion"
                                        << "Provence-Alpes-Côte d'Azur" << true;
    QTest::newRow("a short region") << "ComboRegion"
                                    << "Corse" << false;
    QTest::newRow("the whole country") << "ComboRegion"
                                       << "Toute la France" << false;
    QTest::newRow("a game") << "ComboBox1"
                            << "Localiser les préfectures" << false;
}

void TestMainWindow::theClosedSelectorCutsWithAnEllipsisAndTellsTheWhole()
{
    QFETCH(QString, selector);
    QFETCH(QString, entry);
    QFETCH(bool, cut);
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    auto *box = form->findChild<Selector *>(selector);
    QVERIFY(box);
    const int index = box->findText(entry);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
    const QString shown = box->shownText();
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    option.subControls = QStyle::SC_All;
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    QVERIFY2(box->fontMetrics().horizontalAdvance(shown) <= field.width(), qPrintable(shown));
    QCOMPARE(shown != entry, cut);
    if (cut) {
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(entry.startsWith(shown.chopped(1)));
    }
    QCOMPARE(box->toolTip(), entry);
}

void TestMainWindow::f2TwiceTheNumbersGameGoesOn_data()
{
    QTest::addColumn<bool>("hiddenByKey");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("F2 hides the list") << true << true;
    QTest::newRow("the start button's release hides it") << false << false;
}

void TestMainWindow::f2TwiceTheNumbersGameGoesOn()
{
    QFETCH(bool, hiddenByKey);
    QFETCH(bool, goesOn);
    Game game;
    TForm1 *form = game.windows.Form1();
    TForm3 *list = game.windows.Form3();
    QVERIFY(showActive(form));
    choose(form, 2);
    QVERIFY(showActive(form));
    auto *start = child<QPushButton>(form, "re_commencer");
    QTest::mouseClick(start, Qt::LeftButton);
    const MapGame &g = form->game();
    form->ShapeMouseUp(g.asked());
    form->ShapeMouseUp(g.asked());
    QCOMPARE(g.rang(), 3);
    const int asked = g.asked();
    QVERIFY(showActive(form));
    pressKey(form, Qt::Key_F2);
    QVERIFY(list->isVisible());
    QVERIFY(!g.moves().answer);
    if (hiddenByKey) {
        QVERIFY(showActive(form));
        pressKey(form, Qt::Key_F2);
    } else {
        emit static_cast<ReleaseButton *>(start)->mouseUp(Qt::LeftButton);
    }
    QVERIFY(!list->isVisible());
    QCOMPARE(g.rang(), 3);
    QCOMPARE(g.asked(), asked);
    QCOMPARE(g.nb_reussites(MapGame::NumbersGame), 2);
    QCOMPARE(g.moves().answer, goesOn);
    QCOMPARE(child<QPushButton>(form, "boutonPasse")->isEnabled(), goesOn);
    QCOMPARE(form->point(asked)->isEnabled(), goesOn);
    QCOMPARE(start->text(),
             goesOn ? QStringLiteral("Revoir la &liste") : QStringLiteral("Re&commencer"));
    if (!goesOn)
        return;
    QTest::mouseClick(form->point(asked), Qt::LeftButton, {}, form->point(asked)->rect().center());
    QCOMPARE(g.nb_reussites(MapGame::NumbersGame), 3);
    QCOMPARE(g.rang(), 4);
}

// Three notches down from the first game would open the quiz and hide the
// map. The wheel neither chooses nor takes the focus; the list and the keys
// still choose.
void TestMainWindow::wheelOverTheSelectorChoosesNothing()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    auto *selector = child<QComboBox>(form, "ComboBox1");
    auto *start = child<QPushButton>(form, "re_commencer");
    QSignalSpy chosen(selector, &QComboBox::activated);

    for (QWidget *focus : { static_cast<QWidget *>(start), static_cast<QWidget *>(selector) }) {
        focus->setFocus();
        for (int notches : { -1, -1, -1, 1, -3 })
            turnWheel(selector, notches);
        QCOMPARE(selector->currentIndex(), 0);
        QCOMPARE(form->game().jeu(), 1);
        QVERIFY(form->isVisible());
        QVERIFY(!game.windows.Form4()->isVisible());
        QCOMPARE(QApplication::focusWidget(), focus);
    }
    QCOMPARE(chosen.count(), 0);

    QTest::keyClick(selector, Qt::Key_Down);
    QCOMPARE(form->game().jeu(), 2);
    selector->showPopup();
    QAbstractItemView *list = selector->view();
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), onScreenTimeout);
    const QRect numbers = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, numbers.center());
    QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), onScreenTimeout);
    QCOMPARE(form->game().jeu(), 3);
    QCOMPARE(chosen.count(), 2);
}

void TestMainWindow::pointTooltipsShowWhileAGameWindowIsActive_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<bool>("shown");
    QTest::newRow("main window") << "Form1" << true;
    QTest::newRow("list window") << "Form3" << true;
    QTest::newRow("About window") << "Form2" << true;
    QTest::newRow("another program") << "stranger" << false;
}

// In the numbers game the points' tooltips name each department while the
// list window stands beside the map, active; they stay this program's own.
void TestMainWindow::pointTooltipsShowWhileAGameWindowIsActive()
{
    QFETCH(QString, active);
    QFETCH(bool, shown);
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    choose(form, 2);
    QWidget stranger; // a window of another program, as far as the game knows
    stranger.setGeometry(700, 600, 100, 100);
    if (active == QLatin1String("Form2"))
        form->Button1Click();
    QWidget *window = active == QLatin1String("Form1") ? static_cast<QWidget *>(form)
        : active == QLatin1String("Form2")             ? game.windows.Form2()
        : active == QLatin1String("Form3")             ? game.windows.Form3()
                                                       : &stranger;
    QVERIFY(showActive(window));

    // Finistère, in the west, clear of the list and About windows.
    MapPoint *finistere = form->point(29);
    if (window != form)
        QVERIFY(!window->frameGeometry().contains(finistere->mapToGlobal(QPoint(4, 8))));
    // The desktop's own pointer stands there too: on Windows its moves and leaves reach the
    // window between the test's, and one from elsewhere would take the hover away.
    const auto putBack = qScopeGuard([pointer = QCursor::pos()] { QCursor::setPos(pointer); });
    const QPoint spot = finistere->mapToGlobal(QPoint(4, 8));
    QCursor::setPos(spot);
    const auto hover = [form, finistere] {
        QTest::mouseMove(form, QPoint(600, 500)); // the pointer comes from elsewhere
        QTest::mouseMove(finistere, QPoint(4, 8));
    };
    hover();
    if (shown) {
        // On a loaded desktop the activation may also come back late: until the tip shows,
        // within the bound, the window is made active again and the point hovered anew, each
        // time resting longer than the tooltip's delay.
        const QDeadlineTimer deadline(onScreenTimeout);
        while (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000)
               && !deadline.hasExpired()) {
            if (!window->isActiveWindow())
                window->activateWindow();
            QCursor::setPos(spot);
            hover();
        }
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("le Finistère (préf. : Quimper)"));
    } else {
        QTest::qWait(1500);
        QVERIFY(!QToolTip::isVisible());
    }
    QToolTip::hideText();
}

void TestMainWindow::help_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("F1") << "F1";
    QTest::newRow("F1 on a point") << "F1 on a point";
    QTest::newRow("menu") << "menu";
}

void TestMainWindow::help()
{
    QFETCH(QString, how);

    UrlRecorder desktop;
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    if (how == QLatin1String("button")) {
        QTest::mouseClick(child<QPushButton>(form, "boutonAide"), Qt::LeftButton);
    } else if (how == QLatin1String("F1")) {
        QTest::keyClick(form, Qt::Key_F1);
    } else if (how == QLatin1String("F1 on a point")) {
        child<QPushButton>(form, "re_commencer")->setFocus();
        QTest::keyClick(form->point(1), Qt::Key_F1);
    } else {
        form->Aide1->trigger();
    }
    QCOMPARE(desktop.urls.size(), 1);
    QCOMPARE(desktop.urls.first(), QUrl::fromLocalFile(QDir::current().filePath("Tervalis.pdf")));
    QCOMPARE(form->game().jeu(), 1); // nothing else changes
}

// Started from a folder without the help, with no copy beside this program
// nor installed with it: nothing is asked of the desktop, the window says the
// help is missing, and nothing else changes.
void TestMainWindow::helpFoundNowhereIsToldAndOpensNothing()
{
    UrlRecorder desktop;
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    for (const bool byKey : { false, true }) {
        QVERIFY(showActive(form)); // again, once the message before it is closed
        MessageWatcher watcher;
        if (byKey)
            QTest::keyClick(form, Qt::Key_F1);
        else
            form->boutonAideClick();
        QTRY_VERIFY2_WITH_TIMEOUT(watcher.text.contains(QStringLiteral("est introuvable")),
                                  qPrintable(watcher.text), onScreenTimeout);
        QCOMPARE(watcher.owner, form);
    }
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(desktop.urls, QList<QUrl>());
    QCOMPARE(form->game().jeu(), 1);
    QVERIFY(form->isVisible());
    QVERIFY(!game.windows.Form2()->isVisible());
    QVERIFY(!game.windows.Form3()->isVisible());
    QVERIFY(!game.windows.Form4()->isVisible());
}

void TestMainWindow::rightClickOnAPointJudgesThenOpensTheMenu()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    const int asked = form->game().tirage(1);
    MapPoint *point = form->point(asked);

    QTest::mousePress(point, Qt::RightButton);
    QVERIFY(!form->PopupMenu1->isVisible()); // not on the press
    QTest::mouseRelease(point, Qt::RightButton);
    QCOMPARE(point->brushColor(), QColor(0, 255, 0));
    QCOMPARE(form->game().rang(), 2);
    QVERIFY(form->PopupMenu1->isVisible());
    QCOMPARE(form->PopupMenu1->actions().size(), 1);
    QCOMPARE(form->PopupMenu1->actions().first()->text(), QStringLiteral("Aide"));
    form->PopupMenu1->close();
}

void TestMainWindow::rightClickOnTheMapOpensTheMenu()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    QWidget *map = child<QWidget>(form, "Image1");
    QSignalSpy opened(form->PopupMenu1, &QMenu::aboutToShow);
    QTest::mouseClick(map, Qt::RightButton, {}, QPoint(5, 300));
    QVERIFY(form->PopupMenu1->isVisible());
    QCOMPARE(opened.count(), 1);
    form->PopupMenu1->close();
    // A left click on the map does nothing.
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(5, 300));
    QVERIFY(!form->PopupMenu1->isVisible());
}

void TestMainWindow::leftClickRunsClickThenMouseUp()
{
    // In the numbers game the click starts the game, then the release hides
    // the list shown since the choice: the order decides what the player sees.
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    choose(form, 2);
    QVERIFY(game.windows.Form3()->isVisible());
    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    QVERIFY(!game.windows.Form3()->isVisible());
    QCOMPARE(child<QPushButton>(form, "re_commencer")->text(), QStringLiteral("Revoir la &liste"));
    QVERIFY(form->point(1)->isEnabled());
}

void TestMainWindow::keyboardActivationRunsTheClickAlone()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    choose(form, 2);
    auto *start = child<QPushButton>(form, "re_commencer");
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Space);
    QVERIFY(game.windows.Form3()->isVisible()); // the list stays as it was
    QCOMPARE(start->text(), QStringLiteral("Revoir la &liste"));
    QCOMPARE(form->game().rang(), 1);
    QTest::keyClick(start, Qt::Key_Space);
    QVERIFY(game.windows.Form3()->isVisible());
    QVERIFY(form->point(1)->isEnabled()); // restarted, not frozen under the list
    for (Qt::Key enter : { Qt::Key_Return, Qt::Key_Enter }) {
        while (form->game().rang() < 7)
            form->boutonPasseClick();
        QTest::keyClick(start, enter);
        QCOMPARE(form->game().rang(), 1);
        QVERIFY(game.windows.Form3()->isVisible());
    }
}

void TestMainWindow::acceleratorClicksAtOnce()
{
    // Qt would animate the press and click 100 ms later, when the game may
    // have moved on; two quick presses must be two clicks.
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    auto *start = child<QPushButton>(form, "re_commencer");
    auto *reveal = child<QPushButton>(form, "boutonVoir");
    QShortcutEvent startKeys(QKeySequence::mnemonic(start->text()), 0);
    QCoreApplication::sendEvent(start, &startKeys);
    QCOMPARE(form->game().rang(), 1);
    for (int press = 1; press <= 2; ++press) {
        QShortcutEvent revealKeys(QKeySequence::mnemonic(reveal->text()), 0);
        QCoreApplication::sendEvent(reveal, &revealKeys);
        QCOMPARE(form->game().rang(), 1 + press);
    }
    QCOMPARE(form->game().nb_erreurs(1), 2);
}

void TestMainWindow::accelerators_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("start") << "re_commencer" << QKeySequence(Qt::ALT | Qt::Key_C);
    QTest::newRow("restart") << "re_commencer" << QKeySequence(Qt::ALT | Qt::Key_C);
    QTest::newRow("close") << "BitBtn1" << QKeySequence(Qt::ALT | Qt::Key_F);
    QTest::newRow("skip") << "boutonPasse" << QKeySequence(Qt::ALT | Qt::Key_P);
    QTest::newRow("reveal") << "boutonVoir" << QKeySequence(Qt::ALT | Qt::Key_V);
    QTest::newRow("help") << "boutonAide" << QKeySequence();
    QTest::newRow("about") << "Button1" << QKeySequence();
    QTest::newRow("class") << "boutonClasse" << QKeySequence(Qt::ALT | Qt::Key_A);
    QTest::newRow("carnet") << "boutonCarnet" << QKeySequence(Qt::ALT | Qt::Key_N);
}

void TestMainWindow::accelerators()
{
    QFETCH(QString, name);
    QFETCH(QKeySequence, keys);

    Game game;
    auto *button = game.windows.Form1()->findChild<QPushButton *>(name);
    if (QByteArray(QTest::currentDataTag()) == "restart")
        game.windows.Form1()->re_commencerClick();
    QCOMPARE(QKeySequence::mnemonic(button->text()), keys);
}

void TestMainWindow::disabledPointTakesNoClick()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    for (int i = 1; i <= 96; ++i)
        QTest::mouseClick(form->point(i), Qt::LeftButton);
    for (int i = 1; i <= 96; ++i)
        QCOMPARE(form->point(i)->brushColor(), QColor(Qt::blue));
    QCOMPARE(form->game().nb_erreurs(1) + form->game().nb_reussites(1) + form->game().nb_essais(1),
             0);
}

void TestMainWindow::pointTakesTheWholeBox_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::newRow("top strip") << QPoint(4, 1);
    QTest::newRow("disc") << QPoint(4, 8);
    QTest::newRow("bottom strip") << QPoint(0, 16);
}

void TestMainWindow::pointTakesTheWholeBox()
{
    QFETCH(QPoint, where);

    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    MapPoint *asked = form->point(form->game().tirage(1));
    QTest::mouseClick(asked, Qt::LeftButton, {}, where);
    QCOMPARE(asked->brushColor(), QColor(0, 255, 0));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
