// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference list in both windows that hold it: its pop-up menu, copying
// to the clipboard and printing; and where the list window stands.
#include "board/Unit1.h"
#include "quiz/Unit4.h"
#include "testsupport.h"
#include "widgets/listbox.h"
#include "windows/Unit3.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <memory>

using ReferenceList::Variant;

Q_DECLARE_METATYPE(ReferenceList::Variant)

namespace {

// The list of window 3 (the list window) or 4 (the quiz window).
ReferenceListBox *listBox(Game &game, int window)
{
    return window == 3 ? game.windows.Form3()->RichEdit1 : game.windows.Form4()->RichEdit1;
}

void addWindowRows()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<Variant>("variant");
    QTest::newRow("list window") << 3 << Variant::ListWindow;
    QTest::newRow("quiz window") << 4 << Variant::Quiz;
}

// A printer whose file cannot be written: its folder does not exist.
class BrokenPrinters final : public PrinterSource
{
public:
    std::unique_ptr<QPrinter> printer() override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(dir.filePath(QStringLiteral("missing/print.pdf")));
        ++jobs;
        return printer;
    }
    QTemporaryDir dir;
    int jobs = 0;
};

} // namespace

class TestListWindow : public QObject
{
    Q_OBJECT

private slots:
    void popupMenu_data() { addWindowRows(); }
    void popupMenu();
    void selectAllThenCopy_data() { addWindowRows(); }
    void selectAllThenCopy();
    void quizCopyBreaksWhereItsBoxWould();
    void copyTakesTheSelectionOnly();
    void readOnly();
    void print_data() { addWindowRows(); }
    void print();
    void printingThatCannotHappenIsTold_data();
    void printingThatCannotHappenIsTold();
    void centredOnTheMainWindow();
};

void TestListWindow::popupMenu()
{
    QFETCH(int, window);
    Game game;
    ReferenceListBox *box = listBox(game, window);

    QMenu *menu = box->findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 3);
    const QStringList names { "Selectionner", "Copier", "Imprimer1" };
    const QStringList texts { "Sélectionner tout", "Copier", "Imprimer" };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(actions.at(i)->objectName(), names.at(i));
        QCOMPARE(actions.at(i)->text(), texts.at(i));
        QVERIFY(actions.at(i)->shortcut().isEmpty());
    }

    // A right click on the box opens this menu, not QTextEdit's own.
    box->window()->show();
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box->window(), onScreenTimeout));
    const QPoint at(20, 20);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, box->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(box->viewport(), &rightClick);
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), onScreenTimeout);
    menu->hide();
}

// The copy is what QTextEdit copies: lines end with "\n", the quiz copy's
// long line stays broken in two.
void TestListWindow::selectAllThenCopy()
{
    QFETCH(int, window);
    QFETCH(Variant, variant);
    Game game;
    ReferenceListBox *box = listBox(game, window);
    QGuiApplication::clipboard()->clear();

    box->Selectionner->trigger();
    box->Copier->trigger();

    const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(copied, ReferenceList::lines(variant));
    QCOMPARE(box->toPlainText(), ReferenceList::text(variant));
}

// The quiz window's narrower box shows its copy line for line: no line of it
// wraps again or is cut, so a copy keeps the lines the player sees. Its one
// line broken in two is the list window's line that the box cannot hold whole,
// broken where a line may break. How much room the head leaves depends on the
// face's version (none to spare on Debian 12, a word on Debian 13), and so is
// not judged.
void TestListWindow::quizCopyBreaksWhereItsBoxWould()
{
    Game game;
    TForm4 &quiz = *game.windows.Form4();
    quiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiz, onScreenTimeout));
    ReferenceListBox *box = quiz.RichEdit1;
    QVERIFY(box->isVisible());
    QTextDocument *shown = box->document();
    shown->documentLayout()->documentSize(); // lays the text out

    QStringList seen;
    for (QTextBlock block = shown->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            seen.append(block.text().mid(line.textStart(), line.textLength()));
            QVERIFY2(line.naturalTextWidth() <= line.width(), qPrintable(seen.last()));
        }
    }
    QGuiApplication::clipboard()->clear();
    box->Selectionner->trigger();
    box->Copier->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text().split(u'\n'), seen);

    // The list window's text at the quiz box's width: its one line that wraps
    // there is the one the quiz's copy breaks, into a head and the rest.
    std::unique_ptr<QTextDocument> whole(shown->clone());
    whole->setDefaultFont(shown->defaultFont());
    whole->setPlainText(ReferenceList::text(Variant::ListWindow));
    whole->setTextWidth(shown->textWidth());
    whole->documentLayout()->documentSize();
    const QStringList quizLines = ReferenceList::lines(Variant::Quiz);
    const QStringList listLines = ReferenceList::lines(Variant::ListWindow);
    QCOMPARE(quizLines.size(), listLines.size() + 1);
    int broken = 0; // so far: how far the quiz's lines run ahead of the list's
    for (int i = 0; i < listLines.size() && i + broken < quizLines.size(); ++i) {
        const QString &line = listLines.at(i);
        if (whole->findBlockByNumber(i).layout()->lineCount() == 1) {
            QCOMPARE(quizLines.at(i + broken), line);
            continue;
        }
        const QString &head = quizLines.at(i + broken);
        QVERIFY2(i + broken + 1 < quizLines.size(), qPrintable(line));
        QCOMPARE(head + quizLines.at(i + broken + 1), line);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
        breaks.setPosition(head.size());
        QVERIFY2(breaks.isAtBoundary(), qPrintable(head));
        ++broken;
    }
    QCOMPARE(broken, 1);
}

void TestListWindow::copyTakesTheSelectionOnly()
{
    Game game;
    TForm3 &list = *game.windows.Form3();
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString before = QStringLiteral("copied elsewhere");

    clipboard->setText(before);
    list.RichEdit1->Copier->trigger();
    QCOMPARE(clipboard->text(), before);

    // Everything selected, then the selection dropped: still nothing to copy.
    list.RichEdit1->Selectionner->trigger();
    QTextCursor cursor = list.RichEdit1->textCursor();
    cursor.clearSelection();
    list.RichEdit1->setTextCursor(cursor);
    list.RichEdit1->Copier->trigger();
    QCOMPARE(clipboard->text(), before);

    // One line chosen with the cursor: that line alone.
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 19);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    list.RichEdit1->setTextCursor(cursor);
    list.RichEdit1->Copier->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("2A : Corse-du-Sud"));
}

void TestListWindow::readOnly()
{
    Game game;
    TForm3 &list = *game.windows.Form3();
    ReferenceListBox *box = list.RichEdit1;
    list.show();
    QVERIFY(showActive(&list));
    box->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("collé"));

    QTest::keyClicks(box, QStringLiteral("xyz"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    box->paste();
    list.RichEdit1->Selectionner->trigger();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);

    QCOMPARE(box->toPlainText(), ReferenceList::text(Variant::ListWindow));
}

// One job, titled, over as many pages as the list needs, blue, and starting
// at the corner of the printable area.
void TestListWindow::print()
{
    QFETCH(int, window);
    QFETCH(Variant, variant);
    Game game;
    ReferenceListBox *box = listBox(game, window);

    box->Imprimer1->trigger();
    QCOMPARE(game.printers.jobs, 1);

    PrintedPages::Expected expected;
    expected.title = ReferenceList::printJobTitle();
    expected.morePages = true;
    // Every line whole and in order; the title is not printed. (The layout mode
    // keeps "Port-aux-" at the end of its line instead of joining the halves.)
    expected.lines = ReferenceList::lines(variant);
    // On screen and on paper, the list's own face.
    const QString face = TestFaces::chosenFace(Faces::Design::MsSansSerif);
    QCOMPARE(TestFaces::faceUsed(box), face);
    expected.font = QString(face).remove(u' ');
    // No margins of our own: the first word sits at the printable area's corner
    // (QTextDocument::print would put it 2 cm in).
    expected.firstWordAt
        = PdfPrinters().printer()->pageLayout().paintRect(QPageLayout::Point).topLeft();
    expected.blueInk = true;
    VERIFY_PRINTED(game.printers.outputFile(), expected, QStringLiteral("list"));
    SKIP_IF_READ_ELSEWHERE();
}

void TestListWindow::printingThatCannotHappenIsTold_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("message");
    const QString none
        = QStringLiteral("Aucune imprimante n’est installée\u00a0: la liste n’a pas été imprimée.");
    const QString failed = QStringLiteral("Le fichier «\u00a0print.pdf\u00a0» n’a pas pu être "
                                          "écrit (dossier protégé ou disque plein\u00a0?)\u00a0: "
                                          "la liste n’a pas été imprimée\u00a0; un fichier qui "
                                          "portait déjà ce nom est resté tel quel.");
    for (int window : { 3, 4 }) {
        const char *where = window == 3 ? "list window" : "quiz window";
        QTest::addRow("%s, no printer", where) << window << "none" << none;
        QTest::addRow("%s, file cannot be written", where) << window << "broken" << failed;
        QTest::addRow("%s, printer works", where) << window << "pdf" << QString();
    }
}

// Without a printer, or when its file cannot be written, a short message owned by
// the window whose list it is says so, and nothing is printed; a working
// printer takes its one job with nothing asked.
void TestListWindow::printingThatCannotHappenIsTold()
{
    QFETCH(int, window);
    QFETCH(QString, printer);
    QFETCH(QString, message);
    NoPrinters none;
    BrokenPrinters broken;
    PdfPrinters pdf;
    PrinterSource &printers = printer == QLatin1String("none") ? static_cast<PrinterSource &>(none)
        : printer == QLatin1String("broken") ? static_cast<PrinterSource &>(broken)
                                             : pdf;
    SeededRandom random([] { return 1; });
    WindowSet windows(random, printers);
    QWidget *owner = window == 3 ? static_cast<QWidget *>(windows.Form3())
                                 : static_cast<QWidget *>(windows.Form4());
    owner->show();
    ReferenceListBox *box = window == 3 ? windows.Form3()->RichEdit1 : windows.Form4()->RichEdit1;

    MessageWatcher watcher;
    box->Imprimer1->trigger();

    QCOMPARE(watcher.text, message);
    QCOMPARE(watcher.owner, message.isEmpty() ? nullptr : owner);
    QVERIFY(!QFile::exists(broken.dir.filePath(QStringLiteral("missing/print.pdf"))));
    QCOMPARE(QFile::exists(pdf.outputFile()), printer == QLatin1String("pdf"));
    QCOMPARE(box->toPlainText(),
             ReferenceList::text(window == 3 ? Variant::ListWindow : Variant::Quiz));
}

// Whenever it is shown, wherever the main window stands.
void TestListWindow::centredOnTheMainWindow()
{
    Game game;
    TForm1 &main = *game.windows.Form1();
    TForm3 &list = *game.windows.Form3();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main, onScreenTimeout));

    list.show();
    QCOMPARE(list.frameGeometry(), QRect(210, 108, 442, 348));

    list.hide();
    main.move(20, 40);
    list.show();
    QCOMPARE(list.frameGeometry().topLeft(), QPoint(20 + 111, 40 + 99));
}

QTEST_MAIN(TestListWindow)
#include "tst_listwindow.moc"
