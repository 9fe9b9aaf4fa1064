// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The blank map for the class: the numbering, what the title says, and the
// two pages drawn into a PDF and read back as a pupil and a teacher read them.
#include "board/Unit1.h"
#include "boardsupport.h"
#include "data/catalogue.h"
#include "data/outlines.h"
#include "data/regions.h"
#include "game/mapgame.h"
#include "platform/printing.h"
#include "testsupport.h"
#include "windows/blankmap.h"
#include "windows/carnet.h"
#include "windows/classwindow.h"
#include "windows/results.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPainterPath>
#include <QPrintDialog>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <numeric>

namespace {

std::vector<int> region(const char *name)
{
    for (int r = 1; r <= Regions::count(); ++r)
        if (Regions::name(r) == QString::fromUtf8(name)) {
            const std::span<const int> members = Regions::members(r);
            return { members.begin(), members.end() };
        }
    return {};
}

} // namespace

class TestBlankMap : public QObject
{
    Q_OBJECT

private slots:
    void numberedInReadingOrder_data();
    void numberedInReadingOrder();
    void everyPointStandsInItsDepartment();
    void everyNumberInsideItsDepartmentAndReadable_data();
    void everyNumberInsideItsDepartmentAndReadable();
    void subject_data();
    void subject();
    void printedPages_data();
    void printedPages();
    void printedFromTheMenu();
    void theDialogOffersAFileNamedAsTheDocument();
    void fileNameOfADocument_data();
    void fileNameOfADocument();
    void noPrinterIsTold();
};

// Read as a page is read, and never a number that could be taken for the
// department's code.
void TestBlankMap::numberedInReadingOrder_data()
{
    QTest::addColumn<std::vector<int>>("set");
    QTest::addColumn<QStringList>("numbered"); // codes, numbered 1, 2...

    std::vector<int> all(96);
    std::iota(all.begin(), all.end(), 1);
    // 41 and 81 would be numbered 41 and 81: each swaps with the next.
    const QStringList wholeCountry
        = QStringLiteral(
              "62 59 92 75 93 80 94 76 60 02 08 29 22 50 14 61 27 95 78 91 77 51 55 54 57 67 56 35 "
              "53 72 28 45 89 10 52 88 68 44 49 37 21 41 70 25 90 85 79 86 36 18 58 71 39 17 16 87 "
              "23 03 42 69 01 74 24 19 15 63 43 38 73 33 46 12 48 07 26 05 40 47 32 82 30 81 84 04 "
              "06 64 65 31 11 34 13 83 2B 09 66 2A")
              .split(QLatin1Char(' '));
    QTest::newRow("all France") << all << wholeCountry;
    QTest::newRow("all France, any order")
        << std::vector<int>(all.rbegin(), all.rend()) << wholeCountry;
    QTest::newRow("a band, west to east")
        << std::vector<int> { 1, 3 } << QStringList { "03", "01" };
    QTest::newRow("bands from the top") << std::vector<int> { 13, 2 } << QStringList { "02", "13" };
    QTest::newRow("Bretagne") << std::vector<int> { 22, 29, 35, 56 }
                              << QStringList { "29", "22", "56", "35" };
    QTest::newRow("its own code, swapped with the next")
        << std::vector<int> { 1, 13 } << QStringList { "13", "01" };
    QTest::newRow("the last, swapped with the one before")
        << std::vector<int> { 59, 2 } << QStringList { "02", "59" };
    QTest::newRow("2A and 2B") << std::vector<int> { 20, 96 } << QStringList { "2B", "2A" };
    QTest::newRow("twice and out of range")
        << std::vector<int> { 5, 0, 5, 97, 3 } << QStringList { "03", "05" };
    QTest::newRow("none") << std::vector<int> {} << QStringList {};
}

void TestBlankMap::numberedInReadingOrder()
{
    QFETCH(std::vector<int>, set);
    QFETCH(QStringList, numbered);
    QStringList codes;
    const std::vector<int> order = BlankMap::numbered(set);
    for (std::size_t i = 0; i < order.size(); ++i) {
        codes.append(Catalogue::code(order[i]));
        QVERIFY2(Catalogue::code(order[i])
                     != QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                 qPrintable(codes.last()));
    }
    QCOMPARE(codes, numbered);
}

// On the outlines the page draws, not only on the picture the points were
// placed on.
void TestBlankMap::everyPointStandsInItsDepartment()
{
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        QPainterPath outline;
        outline.setFillRule(Qt::OddEvenFill);
        for (const QList<QPointF> &ring : Outlines::boardRings(index))
            outline.addPolygon(QPolygonF(ring));
        QVERIFY2(outline.contains(BlankMap::numberPlace(index)),
                 qPrintable(Catalogue::code(index)));
    }
}

// On every page, each number wholly inside its department, off its lines, at
// least 4 mm high; where there is no room for it, outside every department
// asked, framed, with its line from a point inside; a region's page as large
// as the room allows.
void TestBlankMap::everyNumberInsideItsDepartmentAndReadable_data()
{
    QTest::addColumn<std::vector<int>>("set");
    QTest::addColumn<bool>("enlarged");
    QTest::addColumn<std::vector<int>>("framed"); // at least these stand outside

    std::vector<int> all(96);
    std::iota(all.begin(), all.end(), 1);
    // Around Paris on the mainland, and Belfort: too small for a number at
    // this scale. Paris and its ring have their inset.
    QTest::newRow("all France") << all << false << std::vector<int> { 78, 90, 91, 95 };
    for (int r = 1; r <= Regions::count(); ++r) {
        const std::span<const int> members = Regions::members(r);
        QTest::newRow(qPrintable(Regions::name(r).toString()))
            << std::vector<int>(members.begin(), members.end()) << true << std::vector<int> {};
    }
    QTest::newRow("20 departments")
        << std::vector<int>(all.begin() + 60, all.begin() + 80) << false << std::vector<int> {};
}

void TestBlankMap::everyNumberInsideItsDepartmentAndReadable()
{
    QFETCH(std::vector<int>, set);
    QFETCH(bool, enlarged);
    QFETCH(std::vector<int>, framed);

    // The room an A4 page leaves under the title and the name.
    const QRectF area(12, 45, 186, 240);
    const BlankMap::MapLayout page = BlankMap::layout(set, area);
    QCOMPARE(page.enlarged, enlarged);
    QCOMPARE(page.numbers.size(), set.size());
    QRectF bounds;
    for (const BlankMap::Number &n : page.numbers)
        bounds |= page.shape(n.department).boundingRect();
    if (enlarged)
        QVERIFY2(bounds.width() > 0.9 * area.width() || bounds.height() > 0.9 * area.height(),
                 qPrintable(QStringLiteral("%1 x %2 mm").arg(bounds.width()).arg(bounds.height())));

    std::vector<QRectF> taken;
    for (const BlankMap::Number &n : page.numbers) {
        const QString code = Catalogue::code(n.department);
        const QPainterPath own = page.shape(n.department);
        QVERIFY2(n.box.height() >= BlankMap::MinimumNumberHeight, qPrintable(code));
        QVERIFY2(area.contains(page.shown) && page.shown.contains(n.box), qPrintable(code));
        // Off every line: a margin around the digits crosses no outline.
        const QRectF clear = n.box.adjusted(-0.3, -0.3, 0.3, 0.3);
        if (!n.leader) {
            QVERIFY2(own.contains(clear), qPrintable(code));
        } else {
            QVERIFY2(own.contains(n.anchor), qPrintable(code));
            for (const BlankMap::Number &other : page.numbers)
                QVERIFY2(
                    !page.shape(other.department).intersects(clear),
                    qPrintable(code + QStringLiteral(" on ") + Catalogue::code(other.department)));
        }
        for (const QRectF &box : taken)
            QVERIFY2(!box.intersects(clear), qPrintable(code));
        taken.push_back(clear);
    }
    for (int department : framed) {
        const auto n = std::find_if(page.numbers.begin(), page.numbers.end(),
                                    [department](const BlankMap::Number &number) {
                                        return number.department == department;
                                    });
        QVERIFY(n != page.numbers.end());
        QVERIFY2(n->leader, qPrintable(Catalogue::code(department)));
    }
}

void TestBlankMap::subject_data()
{
    QTest::addColumn<std::vector<int>>("set");
    QTest::addColumn<QString>("subject");

    std::vector<int> all(96);
    std::iota(all.begin(), all.end(), 1);
    QTest::newRow("all France") << all << "France métropolitaine";
    std::vector<int> brittany = region("Bretagne");
    std::reverse(brittany.begin(), brittany.end());
    QTest::newRow("a region, any order") << brittany << "Bretagne";
    QTest::newRow("Corsica") << std::vector<int> { 96, 20 } << "Corse";
    QTest::newRow("a short round")
        << std::vector<int>(all.begin() + 10, all.begin() + 30) << "20 départements";
    QTest::newRow("one") << std::vector<int> { 1 } << "1 département";
}

void TestBlankMap::subject()
{
    QFETCH(std::vector<int>, set);
    QFETCH(QString, subject);
    QCOMPARE(BlankMap::subject(set), subject);
}

void TestBlankMap::printedPages_data()
{
    QTest::addColumn<std::vector<int>>("set");
    QTest::addColumn<QString>("subject");

    std::vector<int> all(96);
    std::iota(all.begin(), all.end(), 1);
    QTest::newRow("all France") << all << "France métropolitaine";
    QTest::newRow("a region") << region("Provence-Alpes-Côte d'Azur")
                              << "Provence-Alpes-Côte d'Azur";
    QTest::newRow("Corsica") << std::vector<int> { 96, 20 } << "Corse";
}

void TestBlankMap::printedPages()
{
    QFETCH(std::vector<int>, set);
    QFETCH(QString, subject);
    QVERIFY(!set.empty());

    PdfPrinters printers;
    QVERIFY(BlankMap::print(*printers.printer(), set, BlankMap::Sheet::Map));
    const std::vector<int> numbered = BlankMap::numbered(set);

    // The map: its title, the pupil's line, and every number once, with no
    // name and no code to give the answers away.
    PrintedPages::Expected map;
    map.title = BlankMap::title(BlankMap::Sheet::Map, set);
    QCOMPARE(PrintedPages::asRead(map.title), QStringLiteral("Carte muette : ") + subject);
    map.words = { map.title, QStringLiteral("Nom et prénom :") };
    for (std::size_t n = 1; n <= numbered.size(); ++n)
        map.words.append(QString::number(n));
    VERIFY_PRINTED(printers.outputFile(), map, QStringLiteral("map"));

    // The key, printed apart: one line per number, in their order, with its
    // department, code and prefecture.
    QVERIFY(BlankMap::print(*printers.printer(), set, BlankMap::Sheet::Key));
    PrintedPages::Expected key;
    key.title = BlankMap::title(BlankMap::Sheet::Key, set);
    QCOMPARE(PrintedPages::asRead(key.title), QStringLiteral("Corrigé : ") + subject);
    key.phrases = { key.title };
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        const int index = numbered[i];
        key.phrases.append(QStringList { QString::number(i + 1),
                                         Catalogue::department(index).name.toString(),
                                         Catalogue::code(index), Catalogue::barePrefecture(index) }
                               .join(u' '));
    }
    key.inOrder = numbered.size() <= 40; // one column, read down
    VERIFY_PRINTED(printers.outputFile(), key, QStringLiteral("key"));
    SKIP_IF_READ_ELSEWHERE();
}

// The menu prints the map and its key apart, each a document of its own
// named for the set chosen, after the print dialog (here the test's printer,
// which asks nobody).
void TestBlankMap::printedFromTheMenu()
{
    struct Command
    {
        const char *action;
        QString title;
    };
    const Command commands[] = {
        { "imprimerCarte", QStringLiteral("Carte muette\u00a0: Bretagne") },
        { "imprimerCorrige", QStringLiteral("Corrigé\u00a0: Bretagne") },
    };
    Game game;
    TForm1 *form = game.windows.Form1();
    auto *regions = child<QComboBox>(form, "ComboRegion");
    regions->setCurrentIndex(regions->findText(QStringLiteral("Bretagne")));
    emit regions->activated(regions->currentIndex());
    for (const Command &command : commands) {
        const int jobs = game.printers.jobs;
        child<QAction>(form, command.action)->trigger();
        QCOMPARE(game.printers.jobs, jobs + 1);
        // On A4, whatever the test's printer said first; the document named.
        PrintedPages::Expected expected;
        expected.title = command.title;
        expected.paper = QStringLiteral("A4");
        expected.phrases = { command.title };
        VERIFY_PRINTED(game.printers.outputFile(), expected, QString::fromLatin1(command.action));
    }
    SKIP_IF_READ_ELSEWHERE();
}

// Qt's own print dialog, as the game opens it, offers its file under the
// document's name; Windows' dialog asks for none.
void TestBlankMap::theDialogOffersAFileNamedAsTheDocument()
{
#ifdef Q_OS_WIN
    QSKIP("Windows' own print dialog");
#endif
    CurrentPrinter printers;
    QWidget owner;
    owner.show();
    QString offered;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        seen = true;
        offered = dialog->printer()->docName();
        dialog->reject();
    });
    BlankMap::printFor(&owner, printers, region("Bretagne"), BlankMap::Sheet::Map);
    QVERIFY(seen);
    QCOMPARE(offered, QStringLiteral("Carte muette - Bretagne"));
}

// The name a document offers as a file's, which Windows must allow too.
void TestBlankMap::fileNameOfADocument_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("file");
    QTest::newRow("a blank map") << QStringLiteral("Carte muette\u00a0: Bretagne")
                                 << QStringLiteral("Carte muette - Bretagne");
    QTest::newRow("its key") << QStringLiteral("Corrigé\u00a0: Provence-Alpes-Côte d'Azur")
                             << QStringLiteral("Corrigé - Provence-Alpes-Côte d'Azur");
    QTest::newRow("a plain colon")
        << QStringLiteral("Bilan : Corse") << QStringLiteral("Bilan - Corse");
    QTest::newRow("what Windows refuses")
        << QStringLiteral("a/b\\c*d?e\"f<g>h|i") << QStringLiteral("a-b-c-d-e-f-g-h-i");
    QTest::newRow("nothing to change")
        << QStringLiteral("Bilan de Tervalis") << QStringLiteral("Bilan de Tervalis");
}

void TestBlankMap::fileNameOfADocument()
{
    QFETCH(QString, document);
    QFETCH(QString, file);
    QCOMPARE(fileNameFor(document), file);
}

QTEST_MAIN(TestBlankMap)
// Without a printer, every print-out of the class says so, in its window, and
// prints nothing.
void TestBlankMap::noPrinterIsTold()
{
    NoPrinters none;
    QWidget owner;
    owner.show();
    {
        MessageWatcher watcher;
        BlankMap::printFor(&owner, none, PlaySets::wholeCountry(), BlankMap::Sheet::Map);
        QCOMPARE(
            watcher.text,
            QStringLiteral(
                "Aucune imprimante n’est installée\u00a0: la carte muette n’a pas été imprimée."));
        QCOMPARE(watcher.owner, &owner);
    }
    ResultsWindow results(none);
    results.show();
    {
        MessageWatcher watcher;
        results.imprimerBilanClick();
        QCOMPARE(watcher.text,
                 QStringLiteral(
                     "Aucune imprimante n’est installée\u00a0: le bilan n’a pas été imprimé."));
        QCOMPARE(watcher.owner, &results);
    }

    // The pupil's carnet and the class's summary, each in its own window.
    CarnetWindow carnet(none);
    ClassSummaryWindow summary(none);
    const struct
    {
        QWidget *window;
        std::function<void()> print;
        QString told;
    } others[] = {
        { &carnet, [&carnet] { carnet.imprimerCarnetClick(); },
          QStringLiteral("Aucune imprimante n’est installée\u00a0: le carnet ne peut pas être "
                         "imprimé.") },
        { &summary, [&summary] { summary.imprimerSuiviClick(); },
          QStringLiteral("Aucune imprimante n’est installée\u00a0: le suivi ne peut pas être "
                         "imprimé.") },
    };
    for (const auto &other : others) {
        other.window->show();
        MessageWatcher told;
        other.print();
        QCOMPARE(told.text, other.told);
        QCOMPARE(told.owner, other.window);
    }
}

#include "tst_blankmap.moc"
