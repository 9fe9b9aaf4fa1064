// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Unit1.h"
#include "boardsupport.h"
#include "data/catalogue.h"
#include "data/referencelist.h"
#include "quiz/Unit4.h"
#include "quizcheck.h"
#include "testsupport.h"
#include "text/faces.h"
#include "widgets/answerbox.h"
#include "widgets/caption.h"
#include "widgets/listbox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(Faces::Design)

namespace {

const QColor clLime(0, 255, 0);
const QColor clRed(255, 0, 0);
const QColor clWhite(255, 255, 255);
const QColor clBlue(0, 0, 255);
const QColor clBlack(0, 0, 0);

QString textOf(const QWidget *w)
{
    return w->property("text").toString();
}

// The numbers of the enabled buttons, "1 4 5" and so on: one string states a
// whole row of the window's button table.
QString enabledButtons(const TForm4 &q)
{
    const QPushButton *buttons[]
        = { q.Button1, q.Button2, q.Button3, q.Button4, q.Button5, q.Button6 };
    QStringList result;
    for (int n = 1; n <= 6; ++n) {
        if (buttons[n - 1]->isEnabled())
            result << QString::number(n);
    }
    return result.join(u' ');
}

// The window shows exactly what its series holds on display.
#define QUIZ_SHOWN(q)                                                                              \
    do {                                                                                           \
        const QString mismatch = QuizCheck::quizMismatch(&(q));                                    \
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));                                        \
    } while (false)

void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void pressEnter(TForm4 &q)
{
    QTest::keyClick(q.Memo1, Qt::Key_Return);
}

} // namespace

class TestQuiz : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The window as it is made
    void window();
    void controls_data();
    void controls();
    void looks_data();
    void looks();
    void tabOrder();
    void centredOnTheMainWindow();

    // Names and the draw
    void namesWhileShownAndAfterReturn();
    void sameNamesAfterAnyMapGame_data();
    void sameNamesAfterAnyMapGame();
    void startDrawsAFreshPermutationFromANewSeed();
    void questions_data();
    void questions();

    // Judging
    void typedAnswers_data();
    void typedAnswers();
    void pastedAnswers_data();
    void pastedAnswers();
    void frenchTopRowTypesDigits_data();
    void frenchTopRowTypesDigits();
    void emptyBoxOnlyTakesTheFocus();
    void boxGivenItsFaceWhileHiddenDrawsInIt();
    void plusIsTypedWhilePassingIsNotPossible();
    void passedEntryCannotBeJudged();
    void wrongAnswerNeedsTheAnswerBeforeTheNextDraw();

    // Series
    void wholeSeries();
    void seriesBegunIsCountedOnceAndKept();
    void returnIsDisabledFromTheFirstJudgedOrPassedEntry_data();
    void returnIsDisabledFromTheFirstJudgedOrPassedEntry();
    void returnBeforeTheFirstJudgementKeepsTheSeries_data();
    void returnBeforeTheFirstJudgementKeepsTheSeries();
    void judgedAfterAReturnStaysWithTheOldSeries();
    void resetGoesBackToIdle();

    // The window among the others
    void f1OpensHelp_data();
    void f1OpensHelp();
    void rightClickOutsideTheListOffersHelp();
    void closeRequestEndsTheProgram();
    void altLetterIsNeverTyped();
    void nothingToUndoAfterADraw();

private:
    TForm4 &quiz() { return *game->windows.Form4(); }
    TForm1 &main() { return *game->windows.Form1(); }
    void open(); // as the selector does it
    void start();
    int drawEntry(int entry); // passes until `entry` is on display; returns its position

    std::unique_ptr<Game> game;
};

void TestQuiz::init()
{
    game = std::make_unique<Game>();
}

void TestQuiz::cleanup()
{
    game.reset();
}

void TestQuiz::open()
{
    main().hide();
    quiz().show();
}

void TestQuiz::start()
{
    QCOMPARE(textOf(quiz().Button5), QStringLiteral("&Commencer"));
    click(quiz().Button5);
}

int TestQuiz::drawEntry(int entry)
{
    TForm4 &q = quiz();
    for (;;) {
        click(q.Button1);
        if (q.series().tir() > Catalogue::QuizEntryCount)
            return 0;
        if (q.series().tirage_quiz()[std::size_t(q.series().tir())] == entry)
            return q.series().tir();
        click(q.Button6);
    }
}

// --- The window as it is made --------------------------------------------------

void TestQuiz::window()
{
    TForm4 &q = quiz();
    QCOMPARE(q.objectName(), QStringLiteral("Form4"));
    QCOMPARE(q.windowTitle(), QStringLiteral("Associer les départements et leur numéro"));
    QVERIFY(q.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(q.isWindow());
    QVERIFY(!q.isVisible());
    QCOMPARE(q.size(), QSize(629, 396));
    QCOMPARE(q.minimumSize(), q.maximumSize());
    QVERIFY(q.autoFillBackground());
    QCOMPARE(q.palette().color(QPalette::Window), QColor(215, 215, 255));
    QCOMPARE(TestFaces::faceUsed(&q), TestFaces::chosenFace(Faces::Design::MsSansSerif));
    QCOMPARE(q.font().pixelSize(), 11);
    QVERIFY(!q.font().bold());

    // Its own copy of the list, in the quiz window's cut.
    QCOMPARE(q.RichEdit1->toPlainText(), ReferenceList::text(ReferenceList::Variant::Quiz));
    QVERIFY(q.RichEdit1->isReadOnly());
}

void TestQuiz::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // width -1: the box follows its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");

    const QString none;
    const struct
    {
        const char *name;
        QRect geometry;
        QString text;
        bool visible;
        bool enabled;
    } rows[] = {
        { "Label2", { 0, 0, 629, 23 }, "Quel est le numéro de ce département ?", false, true },
        { "Label3", { 87, 27, 455, 32 }, none, true, true },
        { "Memo1", { 260, 73, 108, 38 }, none, true, true },
        { "Button6", { 259, 114, 110, 20 }, "Je &passe (Touche +)", true, false },
        { "Bevel2", { 12, 138, 606, 77 }, none, true, true },
        { "Button1", { 162, 145, 75, 25 }, "&Tirer", true, false },
        { "Button2", { 278, 145, 75, 25 }, "&Vérifier", true, false },
        { "Button3", { 393, 145, 75, 25 }, "&Réponse", true, false },
        { "Button5", { 162, 185, 75, 25 }, "&Commencer", true, true },
        { "Label11", { 296, 191, -1, -1 }, "Tir n°", true, true },
        { "Label10", { 327, 191, -1, -1 }, "0", true, true },
        { "Button4", { 393, 185, 75, 25 }, "R&etour", true, true },
        { "RichEdit1", { 0, 225, 429, 170 }, none, true, true },
        { "Bevel1", { 451, 267, 167, 80 }, none, true, true },
        { "Label4", { 461, 275, -1, -1 }, "Essais :", true, true },
        { "Label5", { 461, 300, -1, -1 }, "Bonnes réponses :", true, true },
        { "Label6", { 461, 324, -1, -1 }, "Erreurs :", true, true },
        { "Label7", { 596, 275, -1, -1 }, "0", true, true },
        { "Label8", { 596, 300, -1, -1 }, "0", true, true },
        { "Label9", { 596, 324, -1, -1 }, "0", true, true },
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.geometry << row.text
                                << row.visible << row.enabled;
}

void TestQuiz::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);

    const QWidget *w = quiz().findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), &quiz());
    if (geometry.width() < 0) {
        // With the chosen faces every heading stands at its design place,
        // clear of its count at x 596.
        QCOMPARE(w->pos(), geometry.topLeft());
        if (name == QLatin1String("Label4") || name == QLatin1String("Label5")
            || name == QLatin1String("Label6"))
            QVERIFY(w->x() + w->width() < 596);
        QCOMPARE(w->size(), w->sizeHint());
    } else if (name == QLatin1String("Button6")) {
        // Widened about its centre where its caption would not fit.
        QCOMPARE(w->geometry().center().x(), geometry.center().x());
        QVERIFY(w->width() >= geometry.width());
        QVERIFY(w->width()
                >= w->fontMetrics().horizontalAdvance(QStringLiteral("Je passe (Touche +)")));
        QCOMPARE(w->y(), geometry.y());
        QCOMPARE(w->height(), geometry.height());
    } else {
        QCOMPARE(w->geometry(), geometry);
    }
    if (!text.isNull())
        QCOMPARE(textOf(w), text);
    QCOMPARE(w->isVisibleTo(&quiz()), visible);
    QCOMPARE(w->isEnabled(), enabled);
    if (qobject_cast<const QPushButton *>(w)) {
        QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(w->font(), quiz().font());
    }
}

void TestQuiz::looks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Faces::Design>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background"); // invalid: lies on the window's colour

    const QColor onWindow;
    const auto sans = Faces::Design::MsSansSerif;
    const auto verdana = Faces::Design::Verdana;
    QTest::newRow("Label2") << "Label2" << verdana << 16 << true << clLime << QColor(128, 0, 128);
    QTest::newRow("Label3") << "Label3" << verdana << 27 << true << clBlue << onWindow;
    QTest::newRow("Memo1") << "Memo1" << Faces::Design::TimesNewRoman << 32 << true << clBlack
                           << clWhite;
    QTest::newRow("RichEdit1") << "RichEdit1" << sans << 11 << true << clBlue
                               << QColor(215, 215, 255);
    for (const char *name : { "Label10", "Label11" })
        QTest::newRow(name) << name << sans << 11 << false << clBlue << onWindow;
    for (const char *name : { "Label4", "Label5", "Label6", "Label7", "Label8", "Label9" })
        QTest::newRow(name) << name << sans << 13 << true << clBlue << onWindow;
}

void TestQuiz::looks()
{
    QFETCH(QString, name);
    QFETCH(Faces::Design, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);

    const QWidget *w = quiz().findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(TestFaces::faceUsed(w), TestFaces::chosenFace(face));
    QCOMPARE(w->font().pixelSize(), pixels);
    QCOMPARE(w->font().bold(), bold);
    if (name == u"RichEdit1") { // the list paints its text and background through its viewport
        const QWidget *viewport = quiz().RichEdit1->viewport();
        QCOMPARE(viewport->palette().color(QPalette::Text), foreground);
        QCOMPARE(viewport->palette().color(QPalette::Base), background);
        return;
    }
    QCOMPARE(w->palette().color(w->foregroundRole()), foreground);
    if (background.isValid()) {
        QVERIFY(w->autoFillBackground());
        QCOMPARE(w->palette().color(w->backgroundRole()), background);
    } else {
        QVERIFY(!w->autoFillBackground());
    }
}

void TestQuiz::tabOrder()
{
    TForm4 &q = quiz();
    QStringList order;
    QWidget *w = q.Button5;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->parentWidget() == &q)
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != q.Button5 && order.size() < 20);
    QCOMPARE(order,
             QStringList({ "Button5", "Button4", "Button1", "Memo1", "Button2", "Button3",
                           "Button6", "RichEdit1" }));
}

void TestQuiz::centredOnTheMainWindow()
{
    main().move(300, 150);
    open();
    const QPoint offset = quiz().frameGeometry().center() - main().frameGeometry().center();
    QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
             qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

// --- Names and the draw ------------------------------------------------------------

void TestQuiz::namesWhileShownAndAfterReturn()
{
    open();
    TForm4 &q = quiz();
    QCOMPARE(q.Label3->text(), QStringLiteral("?"));
    QCOMPARE(q.Memo1->text(), QStringLiteral("?"));
    QCOMPARE(q.focusWidget(), q.Button5);

    click(q.Button4);
    QVERIFY(!q.isVisible());
    QVERIFY(main().isVisible());
    QCOMPARE(main().game().jeu(), 1);
    for (int i = 1; i <= 96; ++i)
        QCOMPARE(main().libelle(i), Catalogue::department(i).articlePhrase.toString());
}

void TestQuiz::sameNamesAfterAnyMapGame_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("departments") << 0;
    QTest::newRow("prefectures") << 1;
    QTest::newRow("numbers") << 2;
}

// Whatever game the board played last, the quiz asks for its own names.
void TestQuiz::sameNamesAfterAnyMapGame()
{
    QFETCH(int, entry);
    choose(&main(), entry);
    choose(&main(), 3);
    QVERIFY(quiz().isVisible());
    start();
    TForm4 &q = quiz();
    for (int position = 1; position <= Catalogue::QuizEntryCount; ++position) {
        click(q.Button1);
        const int drawn = q.series().tirage_quiz()[std::size_t(position)];
        QCOMPARE(q.Label3->text(), Catalogue::quizText(drawn));
        click(q.Button6);
    }
}

// The order is a permutation, drawn by the shared routine from a fresh seed:
// with the fixture's fixed seed every start draws the same order again.
void TestQuiz::startDrawsAFreshPermutationFromANewSeed()
{
    open();
    TForm4 &q = quiz();
    start();
    const auto first = q.series().tirage_quiz();
    std::vector<int> sorted(first.begin() + 1, first.end());
    std::sort(sorted.begin(), sorted.end());
    for (int e = 1; e <= Catalogue::QuizEntryCount; ++e)
        QCOMPARE(sorted[std::size_t(e - 1)], e);

    SeededRandom same([] { return std::uint64_t(20261216); });
    const std::vector<int> expected = drawOrder(same, Catalogue::QuizEntryCount);
    QVERIFY(std::equal(first.begin() + 1, first.end(), expected.begin() + 1));

    QCOMPARE(q.series().tir(), 1);
    QVERIFY(!q.RichEdit1->isVisibleTo(&q));
    QCOMPARE(enabledButtons(q), QStringLiteral("1 4 5"));
    QCOMPARE(q.focusWidget(), q.Button1);
    QCOMPARE(textOf(q.Button5), QStringLiteral("Ré&initialiser"));

    click(q.Button1); // something drawn from the generator between the two starts
    click(q.Button5);
    start();
    QCOMPARE(q.series().tirage_quiz(), first);
}

void TestQuiz::questions_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("question");

    const QString department = QStringLiteral("Quel est le numéro de ce département ?");
    const QString collectivity
        = QStringLiteral("Quel est le numéro de cette collectivité territoriale ?");
    QTest::newRow("1") << 1 << "L'Ain" << department;
    QTest::newRow("96") << 96 << "La Haute-Corse" << department;
    QTest::newRow("97") << 97 << "La Guadeloupe" << department;
    QTest::newRow("98") << 98 << "La Martinique" << department;
    QTest::newRow("99") << 99 << "La Guyane" << department;
    QTest::newRow("100") << 100 << "La Réunion" << department;
    QTest::newRow("101") << 101 << "Saint-Pierre-et-Miquelon" << collectivity;
    QTest::newRow("102 Mayotte, a department") << 102 << "Mayotte" << department;
}

void TestQuiz::questions()
{
    QFETCH(int, entry);
    QFETCH(QString, name);
    QFETCH(QString, question);

    open();
    start();
    QVERIFY(drawEntry(entry) > 0);
    TForm4 &q = quiz();
    QCOMPARE(q.Label3->text(), name);
    QCOMPARE(q.Label2->text(), question);
    QVERIFY(q.Label2->isVisible());
    QCOMPARE(q.series().numero_attendu(), Catalogue::quizCode(entry));
}

// --- Judging ---------------------------------------------------------------------

void TestQuiz::typedAnswers_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("judged"); // the box after judging
    QTest::addColumn<bool>("right");

    QTest::newRow("1 for L'Ain") << 1 << "1"
                                 << "01" << true;
    QTest::newRow("01 for L'Ain") << 1 << "01"
                                  << "01" << true;
    QTest::newRow("blank 1") << 1 << " 1"
                             << " 1" << false;
    QTest::newRow("1 blank") << 1 << "1 "
                             << "1 " << false;
    QTest::newRow("001") << 1 << "001"
                         << "001" << false;
    QTest::newRow("a") << 1 << "a"
                       << "0A" << false;
    QTest::newRow("9 for L'Ariège") << 9 << "9"
                                    << "09" << true;
    QTest::newRow("10") << 10 << "10"
                        << "10" << true;
    QTest::newRow("2a") << 20 << "2a"
                        << "2A" << true;
    QTest::newRow("2A") << 20 << "2A"
                        << "2A" << true;
    QTest::newRow("20 for La Corse-du-Sud") << 20 << "20"
                                            << "20" << false;
    QTest::newRow("2a for La Haute-Corse") << 96 << "2a"
                                           << "2A" << false;
    QTest::newRow("2b") << 96 << "2b"
                        << "2B" << true;
    QTest::newRow("75") << 75 << "75"
                        << "75" << true;
    QTest::newRow("971") << 97 << "971"
                         << "971" << true;
    QTest::newRow("974") << 100 << "974"
                         << "974" << true;
    QTest::newRow("975") << 101 << "975"
                         << "975" << true;
    QTest::newRow("976") << 102 << "976"
                         << "976" << true;
    QTest::newRow("97 1") << 97 << "97 1"
                          << "97 1" << false;
}

// Typed and judged with Enter, as the player does.
void TestQuiz::typedAnswers()
{
    QFETCH(int, entry);
    QFETCH(QString, keys);
    QFETCH(QString, judged);
    QFETCH(bool, right);

    open();
    start();
    const int position = drawEntry(entry);
    QVERIFY(position > 0);
    TForm4 &q = quiz();
    QCOMPARE(q.focusWidget(), q.Memo1);
    QTest::keyClicks(q.Memo1, keys);
    QCOMPARE(q.Memo1->text(), keys);
    pressEnter(q);

    QCOMPARE(q.Memo1->text(), judged);
    QVERIFY(q.Memo1->isReadOnly());
    QCOMPARE(q.Memo1->backgroundColor(), right ? clLime : clRed);
    QCOMPARE(q.Label8->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(q.Label9->text(), right ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(enabledButtons(q), right ? QStringLiteral("1 5") : QStringLiteral("3 5"));
    QCOMPARE(q.focusWidget(), right ? q.Button1 : q.Button3);
    QCOMPARE(q.series().tir(), position + 1);
}

void TestQuiz::pastedAnswers_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("judged"); // the box after Enter; null: not checked
    QTest::addColumn<QString>("outcome"); // "right", "wrong" or "none" (nothing judged)

    const QString unchecked;
    const struct
    {
        const char *name;
        int entry;
        QString pasted;
        QString judged;
        const char *outcome;
    } rows[] = {
        // A line copied with its ending, or split over lines, arrives as one line.
        { "trailing LF", 1, "01\n", "01", "right" },
        { "trailing CR LF", 1, "01\r\n", "01", "right" },
        { "split over lines", 20, "2\r\na", "2A", "right" },
        { "line separator", 1, QStringLiteral("1\u2028"), "01", "right" },
        { "only line breaks", 1, "\r\n\n", "", "none" },
        { "blanks", 1, "   ", "   ", "wrong" },
        { "one blank", 1, " ", "0 ", "wrong" },
        { "tab", 1, "\t", "0\t", "wrong" },
        { "control character", 1, "\x01", "0\x01", "wrong" },
        { "accented letter", 1, QStringLiteral("é"), QStringLiteral("0é"), "wrong" },
        { "sharp s", 1, QStringLiteral("01ß"), QStringLiteral("01ß"), "wrong" },
        { "outside the basic plane", 1, QStringLiteral("\U0001F600"), QStringLiteral("0\U0001F600"),
          "wrong" },
        { "plus in a paste does not pass", 1, "+1", "+1", "wrong" },
        { "very long", 1, QString(100000, u'1'), unchecked, "wrong" },
        { "very long with breaks", 1, QString(50000, u'1') + u'\n' + QString(50000, u'2'),
          unchecked, "wrong" },
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.entry << row.pasted << row.judged
                                << QString::fromLatin1(row.outcome);
}

// A paste of 100,000 characters is judged in a tenth of a second as built for
// players and in a few seconds under the sanitizers, longer while the machine
// builds something else: the limit catches a paste that hangs the quiz, not a
// busy machine.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 PasteLimitMs = 30000;
#else
constexpr qint64 PasteLimitMs = 5000;
#endif

// Pasted with Ctrl+V and judged with Enter: judged by the same rule as typing,
// and the quiz goes on as after any other answer.
void TestQuiz::pastedAnswers()
{
    QFETCH(int, entry);
    QFETCH(QString, pasted);
    QFETCH(QString, judged);
    QFETCH(QString, outcome);

    open();
    start();
    const int position = drawEntry(entry);
    QVERIFY(position > 0);
    TForm4 &q = quiz();
    const QString buttonsBefore = enabledButtons(q);
    QApplication::clipboard()->setText(pasted);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(q.Memo1, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!q.Memo1->text().isEmpty() || outcome == u"none");
    QVERIFY(std::none_of(q.Memo1->text().cbegin(), q.Memo1->text().cend(),
                         SingleLineFilter::isLineBreak));
    pressEnter(q);
    QVERIFY2(timer.elapsed() < PasteLimitMs, "pasting and judging took too long");

    if (!judged.isNull())
        QCOMPARE(q.Memo1->text(), judged);
    if (outcome == u"none") {
        QVERIFY(!q.Memo1->isReadOnly());
        QCOMPARE(enabledButtons(q), buttonsBefore);
        QCOMPARE(q.series().tir(), position);
        QCOMPARE(q.series().nb_reussites_quiz() + q.series().nb_erreurs_quiz(), 0);
        return;
    }
    const bool right = outcome == u"right";
    QVERIFY(q.Memo1->isReadOnly());
    QCOMPARE(q.Memo1->backgroundColor(), right ? clLime : clRed);
    QCOMPARE(q.Label8->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(q.Label9->text(), right ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(enabledButtons(q), right ? QStringLiteral("1 5") : QStringLiteral("3 5"));
}

void TestQuiz::frenchTopRowTypesDigits_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("keys"); // as a French keyboard types them, unshifted
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("typed"); // the box before judging
    QTest::addColumn<QString>("judged");
    QTest::addColumn<bool>("right");

    QTest::newRow("& for L'Ain") << 1 << "&" << false << "1"
                                 << "01" << true;
    QTest::newRow("é a for La Corse-du-Sud") << 20 << "éa" << false << "2a"
                                             << "2A" << true;
    QTest::newRow("' \" for La Haute-Loire") << 43 << "'\"" << false << "43"
                                             << "43" << true;
    QTest::newRow("- è for Le Bas-Rhin") << 67 << "-è" << false << "67"
                                         << "67" << true;
    QTest::newRow("_ for Les Ardennes") << 8 << "_" << false << "8"
                                        << "08" << true;
    QTest::newRow("ç ( for Le Val-d'Oise") << 95 << "ç(" << false << "95"
                                           << "95" << true;
    QTest::newRow("& à for L'Aube") << 10 << "&à" << false << "10"
                                    << "10" << true;
    QTest::newRow("ç è & for La Guadeloupe") << 97 << "çè&" << false << "971"
                                             << "971" << true;
    QTest::newRow("digits still digits") << 75 << "75" << false << "75"
                                         << "75" << true;
    QTest::newRow("the keypad's minus stays a minus") << 6 << "-" << true << "-"
                                                      << "0-" << false;
}

// A pupil on a French laptop without a keypad types the digits without Shift.
void TestQuiz::frenchTopRowTypesDigits()
{
    QFETCH(int, entry);
    QFETCH(QString, keys);
    QFETCH(bool, keypad);
    QFETCH(QString, typed);
    QFETCH(QString, judged);
    QFETCH(bool, right);

    open();
    start();
    QVERIFY(drawEntry(entry) > 0);
    TForm4 &q = quiz();
    // A Latin-1 key's code is its capital letter, as the platform gives it.
    for (const QChar c : std::as_const(keys))
        QTest::sendKeyEvent(QTest::Click, q.Memo1, Qt::Key(c.toUpper().unicode()), QString(c),
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(q.Memo1->text(), typed);
    pressEnter(q);
    QCOMPARE(q.Memo1->text(), judged);
    QCOMPARE(q.Memo1->backgroundColor(), right ? clLime : clRed);
}

// The quiz's large face, given to the box while the quiz window is hidden,
// is the one its answer is drawn in once shown, as if given while shown.
void TestQuiz::boxGivenItsFaceWhileHiddenDrawsInIt()
{
    const QFont large = Faces::font(Faces::Design::TimesNewRoman, 32, true);
    AnswerBox hidden;
    hidden.setFont(large);
    hidden.setText(QStringLiteral("2A"));
    AnswerBox shown;
    for (AnswerBox *box : { &hidden, &shown }) {
        box->resize(108, 38);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
    }
    shown.setFont(large);
    shown.setText(QStringLiteral("2A"));
    QCOMPARE(hidden.grab().toImage(), shown.grab().toImage());
}

void TestQuiz::emptyBoxOnlyTakesTheFocus()
{
    open();
    start();
    TForm4 &q = quiz();
    click(q.Button1);
    const int position = q.series().tir();
    q.Button5->setFocus();

    click(q.Button2);
    QCOMPARE(q.focusWidget(), q.Memo1);
    pressEnter(q);
    QCOMPARE(q.series().tir(), position);
    QCOMPARE(q.series().nb_essais_quiz(), 0);
    QCOMPARE(q.Label8->text(), QStringLiteral("0"));
    QCOMPARE(q.Label9->text(), QStringLiteral("0"));
    QCOMPARE(q.Memo1->backgroundColor(), clWhite);
    QVERIFY(!q.Memo1->isReadOnly());
    QCOMPARE(enabledButtons(q), QStringLiteral("2 4 5 6"));
}

// Before the first draw (and whenever the box is editable with passing not
// possible) "+" is an ordinary character and Enter judges nothing.
void TestQuiz::plusIsTypedWhilePassingIsNotPossible()
{
    open();
    TForm4 &q = quiz();
    QCOMPARE(q.Memo1->text(), QStringLiteral("?"));
    QTest::keyClicks(q.Memo1, QStringLiteral("+"));
    pressEnter(q);
    QCOMPARE(q.Memo1->text(), QStringLiteral("?+"));
    QCOMPARE(q.series().tir(), 0);
    QCOMPARE(q.series().nb_essais_quiz(), 0);
    QCOMPARE(enabledButtons(q), QStringLiteral("4 5"));
}

void TestQuiz::passedEntryCannotBeJudged()
{
    open();
    start();
    TForm4 &q = quiz();
    click(q.Button1);
    const int entry = q.series().tirage_quiz()[1];
    QTest::keyClicks(q.Memo1, Catalogue::quizCode(entry).left(1));
    QTest::keyClicks(q.Memo1, QStringLiteral("+")); // passes, and is not entered
    QCOMPARE(q.Memo1->text(), Catalogue::quizCode(entry).left(1));
    QVERIFY(q.Memo1->isReadOnly());
    QCOMPARE(q.series().tir(), 2);
    QCOMPARE(q.Label7->text(), QStringLiteral("1"));
    QCOMPARE(enabledButtons(q), QStringLiteral("1 5"));
    QCOMPARE(q.focusWidget(), q.Button1);

    QTest::keyClicks(q.Memo1, Catalogue::quizCode(entry).mid(1)); // read-only now
    pressEnter(q);
    click(q.Button2);
    QCOMPARE(q.Memo1->text(), Catalogue::quizCode(entry).left(1));
    QCOMPARE(q.Memo1->backgroundColor(), clWhite);
    QCOMPARE(q.series().tir(), 2);
    QCOMPARE(q.Label8->text(), QStringLiteral("0"));
    QCOMPARE(q.Label9->text(), QStringLiteral("0"));
    QCOMPARE(enabledButtons(q), QStringLiteral("1 5"));
}

void TestQuiz::wrongAnswerNeedsTheAnswerBeforeTheNextDraw()
{
    open();
    start();
    TForm4 &q = quiz();
    QVERIFY(drawEntry(20) > 0);
    QTest::keyClicks(q.Memo1, QStringLiteral("20"));
    click(q.Button2);
    QCOMPARE(q.Memo1->backgroundColor(), clRed);
    QCOMPARE(enabledButtons(q), QStringLiteral("3 5"));

    click(q.Button1); // disabled: nothing drawn
    QCOMPARE(q.Memo1->text(), QStringLiteral("20"));
    QCOMPARE(q.Label3->text(), QStringLiteral("La Corse-du-Sud"));

    click(q.Button3);
    QCOMPARE(q.Memo1->text(), QStringLiteral("2A"));
    QCOMPARE(q.Memo1->textColor(), clBlue);
    QCOMPARE(q.Memo1->backgroundColor(), clWhite);
    QCOMPARE(enabledButtons(q), QStringLiteral("1 5"));
    QCOMPARE(q.focusWidget(), q.Button1);
    QCOMPARE(q.Label9->text(), QStringLiteral("1"));

    click(q.Button1); // the next entry is typed in black again
    QCOMPARE(q.Memo1->textColor(), clBlack);
    QCOMPARE(q.Memo1->text(), QString());
    QVERIFY(!q.Memo1->isReadOnly());
}

// --- Series ------------------------------------------------------------------------

// A whole series answered in turn right (typed in lower case), wrong then
// shown, and passed.
void TestQuiz::wholeSeries()
{
    open();
    start();
    TForm4 &q = quiz();
    QSet<QString> shown;
    int right = 0, wrong = 0;
    for (int position = 1; position <= Catalogue::QuizEntryCount; ++position) {
        QCOMPARE(enabledButtons(q),
                 position == 1 ? QStringLiteral("1 4 5") : QStringLiteral("1 5"));
        click(q.Button1);
        QUIZ_SHOWN(q);
        QCOMPARE(q.Label10->text(), QString::number(position));
        const int entry = q.series().tirage_quiz()[std::size_t(position)];
        QCOMPARE(q.Label3->text(), Catalogue::quizText(entry));
        shown.insert(q.Label3->text());

        switch (position % 3) {
        case 1:
            QTest::keyClicks(q.Memo1, Catalogue::quizCode(entry).toLower());
            pressEnter(q);
            ++right;
            break;
        case 2:
            QTest::keyClicks(q.Memo1, QStringLiteral("X"));
            pressEnter(q);
            click(q.Button3);
            ++wrong;
            break;
        default:
            QTest::keyClick(q.Memo1, Qt::Key_Plus);
            break;
        }
        QUIZ_SHOWN(q);
        QCOMPARE(q.series().tir(), position + 1);
    }
    QCOMPARE(shown.size(), Catalogue::QuizEntryCount);
    QCOMPARE(q.Label8->text(), QString::number(right));
    QCOMPARE(q.Label9->text(), QString::number(wrong));
    QCOMPARE(q.Label7->text(), QStringLiteral("1"));

    click(q.Button1);
    QUIZ_SHOWN(q);
    QCOMPARE(q.Label3->text(), QStringLiteral("Fin"));
    QCOMPARE(q.Label10->text(), QString::number(Catalogue::QuizEntryCount));
    QCOMPARE(enabledButtons(q), QStringLiteral("5"));
    QCOMPARE(textOf(q.Button5), QStringLiteral("Ré&initialiser"));
    QVERIFY(!q.RichEdit1->isVisibleTo(&q));
}

void TestQuiz::seriesBegunIsCountedOnceAndKept()
{
    open();
    TForm4 &q = quiz();
    start();
    QCOMPARE(q.Label7->text(), QStringLiteral("0")); // not at "&Commencer"
    click(q.Button1);
    QCOMPARE(q.Label7->text(), QStringLiteral("0"));
    QTest::keyClicks(q.Memo1, QStringLiteral("x"));
    pressEnter(q);
    QCOMPARE(q.Label7->text(), QStringLiteral("1"));
    click(q.Button3);
    click(q.Button1);
    QTest::keyClick(q.Memo1, Qt::Key_Plus);
    QCOMPARE(q.Label7->text(), QStringLiteral("1")); // once per series
    QCOMPARE(q.series().nb_erreurs_quiz(), 1);

    click(q.Button5); // reset
    QCOMPARE(q.Label7->text(), QStringLiteral("1"));
    start();
    QCOMPARE(q.series().nb_erreurs_quiz(), 0);
    click(q.Button1);
    QTest::keyClick(q.Memo1, Qt::Key_Plus);
    QCOMPARE(q.Label7->text(), QStringLiteral("2"));

    click(q.Button5);
    click(q.Button4); // return
    QCOMPARE(q.Label8->text(), QStringLiteral("0"));
    QCOMPARE(q.Label9->text(), QStringLiteral("0"));
    open();
    QCOMPARE(q.Label7->text(), QStringLiteral("2"));
    start();
    click(q.Button1);
    QTest::keyClicks(q.Memo1, QStringLiteral("x"));
    pressEnter(q);
    QCOMPARE(q.series().nb_essais_quiz(), 3);
    QCOMPARE(q.Label7->text(), QStringLiteral("3"));
}

void TestQuiz::returnIsDisabledFromTheFirstJudgedOrPassedEntry_data()
{
    QTest::addColumn<QString>("first"); // how the first entry is left
    QTest::newRow("passed") << "+";
    QTest::newRow("judged right") << "right";
    QTest::newRow("judged wrong") << "wrong";
}

void TestQuiz::returnIsDisabledFromTheFirstJudgedOrPassedEntry()
{
    QFETCH(QString, first);
    open();
    start();
    TForm4 &q = quiz();
    click(q.Button1);
    QVERIFY(q.Button4->isEnabled());
    if (first == u"+") {
        QTest::keyClick(q.Memo1, Qt::Key_Plus);
    } else if (first == u"right") {
        QTest::keyClicks(q.Memo1, Catalogue::quizCode(q.series().tirage_quiz()[1]));
        pressEnter(q);
    } else {
        QTest::keyClicks(q.Memo1, QStringLiteral("x"));
        pressEnter(q);
        QVERIFY(!q.Button4->isEnabled());
        click(q.Button3);
    }
    QVERIFY(!q.Button4->isEnabled());
    click(q.Button1);
    QVERIFY(!q.Button4->isEnabled());
    QTest::keyClick(q.Memo1, Qt::Key_Plus);
    QVERIFY(!q.Button4->isEnabled());
    click(q.Button4);
    QVERIFY(q.isVisible());

    click(q.Button5);
    QVERIFY(q.Button4->isEnabled());
}

void TestQuiz::returnBeforeTheFirstJudgementKeepsTheSeries_data()
{
    QTest::addColumn<bool>("drawn"); // the first entry is on display
    QTest::addColumn<QString>("enabled");
    QTest::newRow("ready to draw") << false << "1 4 5";
    QTest::newRow("entry on display") << true << "2 4 5 6";
}

void TestQuiz::returnBeforeTheFirstJudgementKeepsTheSeries()
{
    QFETCH(bool, drawn);
    QFETCH(QString, enabled);

    open();
    start();
    TForm4 &q = quiz();
    if (drawn)
        click(q.Button1);
    const auto order = q.series().tirage_quiz();
    const int position = q.series().tir();
    QCOMPARE(enabledButtons(q), enabled);

    click(q.Button4);
    QVERIFY(!q.isVisible());
    QVERIFY(main().isVisible());
    QCOMPARE(main().game().jeu(), 1);
    QCOMPARE(q.series().tirage_quiz(), order);
    QCOMPARE(q.series().tir(), position);
    QCOMPARE(enabledButtons(q), enabled);
    QCOMPARE(textOf(q.Button5), QStringLiteral("&Commencer"));
    QCOMPARE(q.series().nb_essais_quiz(), 0);

    open();
    QUIZ_SHOWN(q);
    QCOMPARE(q.Label3->text(), QStringLiteral("?"));
    QCOMPARE(q.Memo1->text(), QStringLiteral("?"));
    QCOMPARE(q.focusWidget(), q.Button5);

    // A new series does not judge what the old one left on display: its first
    // entry waits for "&Tirer".
    start();
    pressEnter(q);
    QUIZ_SHOWN(q);
    QCOMPARE(q.series().tir(), 1);
    QCOMPARE(q.series().nb_essais_quiz(), 0);
    QCOMPARE(q.series().nb_erreurs_quiz(), 0);
    QVERIFY(!q.Button2->isEnabled());
}

// The entry left on display by a return may still be judged when the quiz
// is opened again; a new series then counts from 0 on screen too.
void TestQuiz::judgedAfterAReturnStaysWithTheOldSeries()
{
    open();
    start();
    TForm4 &q = quiz();
    click(q.Button1);
    click(q.Button4);
    open();
    QTest::keyClicks(q.Memo1, QStringLiteral("99"));
    pressEnter(q);
    QUIZ_SHOWN(q);
    QCOMPARE(q.Label9->text(), QStringLiteral("1"));

    start();
    QUIZ_SHOWN(q);
    QCOMPARE(q.series().nb_erreurs_quiz(), 0);
    QCOMPARE(q.Label8->text(), QStringLiteral("0"));
    QCOMPARE(q.Label9->text(), QStringLiteral("0"));
}

void TestQuiz::resetGoesBackToIdle()
{
    open();
    start();
    TForm4 &q = quiz();
    QVERIFY(drawEntry(1) > 0);
    QTest::keyClicks(q.Memo1, QStringLiteral("99"));
    pressEnter(q); // wrong: red, "&Réponse" waiting
    const QString tries = q.Label7->text();

    click(q.Button5);
    QUIZ_SHOWN(q);
    QVERIFY(q.RichEdit1->isVisibleTo(&q));
    QVERIFY(!q.Label2->isVisibleTo(&q));
    QCOMPARE(q.Label3->text(), QStringLiteral("?"));
    QCOMPARE(q.Label8->text(), QStringLiteral("0"));
    QCOMPARE(q.Label9->text(), QStringLiteral("0"));
    QCOMPARE(q.Label10->text(), QStringLiteral("0"));
    QCOMPARE(q.Label7->text(), tries);
    QCOMPARE(q.Memo1->text(), QString());
    QCOMPARE(q.Memo1->backgroundColor(), clWhite);
    QCOMPARE(enabledButtons(q), QStringLiteral("4 5"));
    QCOMPARE(textOf(q.Button5), QStringLiteral("&Commencer"));
}

// --- The window among the others -----------------------------------------------------

void TestQuiz::f1OpensHelp_data()
{
    QTest::addColumn<bool>("inTheBox"); // F1 pressed with the answer box focused
    QTest::newRow("idle") << false;
    QTest::newRow("answer box") << true;
}

void TestQuiz::f1OpensHelp()
{
    QFETCH(bool, inTheBox);
    UrlRecorder recorder;
    open();
    TForm4 &q = quiz();
    q.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&q, onScreenTimeout));
    QWidget *target = q.Button5;
    if (inTheBox) {
        start();
        click(q.Button1);
        target = q.Memo1;
    }
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_F1);
    QCOMPARE(recorder.urls.size(), 1);
    QVERIFY(recorder.urls.first().path().endsWith(QStringLiteral("/Tervalis.pdf")));
    QCOMPARE(q.Memo1->text(), inTheBox ? QString() : QStringLiteral("?"));
}

void TestQuiz::rightClickOutsideTheListOffersHelp()
{
    open();
    TForm4 &q = quiz();
    QMenu *menu = main().PopupMenu1;
    QVERIFY(!menu->isVisible());
    // On a frame, which passes the click on to the window.
    const QPoint at(20, 150);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at - q.Bevel2->pos(), q.mapToGlobal(at));
    QApplication::sendEvent(q.Bevel2, &event);
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), onScreenTimeout);
    QCOMPARE(menu->actions(), QList<QAction *>({ main().Aide1 }));
    QCOMPARE(main().Aide1->text(), QStringLiteral("Aide"));
    menu->hide();

    // The answer box offers the same, not an editing menu of its own.
    QContextMenuEvent onBox(QContextMenuEvent::Mouse, QPoint(5, 5),
                            q.Memo1->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(q.Memo1, &onBox);
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), onScreenTimeout);
    menu->hide();
}

// Alt and a letter is a button's accelerator: even while that button is
// disabled, the letter is not typed into the answer.
void TestQuiz::altLetterIsNeverTyped()
{
    open();
    start();
    TForm4 &q = quiz();
    QVERIFY(showActive(&q));
    click(q.Button1);
    q.Memo1->setFocus();
    for (Qt::Key letter : { Qt::Key_T, Qt::Key_R, Qt::Key_C, Qt::Key_E })
        QTest::keyClick(q.Memo1, letter, Qt::AltModifier);
    QCOMPARE(q.Memo1->text(), QString());
}

// The box starts every entry empty, with nothing to undo back into it.
void TestQuiz::nothingToUndoAfterADraw()
{
    open();
    start();
    TForm4 &q = quiz();
    click(q.Button1);
    QTest::keyClicks(q.Memo1, QStringLiteral("2B"));
    pressEnter(q);
    if (q.Button3->isEnabled())
        click(q.Button3);
    click(q.Button1);
    QCOMPARE(q.Memo1->text(), QString());
    QVERIFY(!q.Memo1->isUndoAvailable());
}

// The main window is hidden while the quiz is shown: closing the quiz window
// must not leave the program running with nothing on screen.
void TestQuiz::closeRequestEndsTheProgram()
{
    open();
    QSignalSpy ended(&game->windows, &WindowSet::programEnded);
    QVERIFY(quiz().close());
    QCOMPARE(ended.size(), 1);
    QVERIFY(!quiz().isVisible());
    QVERIFY(!main().isVisible());
}

QTEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
