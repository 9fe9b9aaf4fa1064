// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The blank map for the class: the numbering, what the title says, and the
// two pages drawn into a PDF and read back as a pupil and a teacher read them.
#include "data/catalogue.h"
#include "data/outlines.h"
#include "data/regions.h"
#include "game/mapgame.h"
#include "testsupport.h"
#include "windows/blankmap.h"
#include "windows/results.h"

#include <QAction>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <numeric>

namespace {

QString pageText(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    return QString::fromUtf8(poppler(QStringLiteral("pdftotext"),
                                     { QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                       QStringLiteral("-l"), number, pdf, QStringLiteral("-") }));
}

int pageCount(const QString &pdf)
{
    const QString info = QString::fromUtf8(poppler(QStringLiteral("pdfinfo"), { pdf }));
    return QRegularExpression(QStringLiteral("^Pages: *(\\d+)$"),
                              QRegularExpression::MultilineOption)
        .match(info)
        .captured(1)
        .toInt();
}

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
    void numberedInTheOrderOfTheCodes_data();
    void numberedInTheOrderOfTheCodes();
    void everyNumberStandsInItsDepartment();
    void subject_data();
    void subject();
    void printedPages_data();
    void printedPages();
    void printedFromTheMenu();
    void noPrinterIsTold();
};

void TestBlankMap::numberedInTheOrderOfTheCodes_data()
{
    QTest::addColumn<std::vector<int>>("set");
    QTest::addColumn<std::vector<int>>("numbered");

    std::vector<int> all(96);
    std::iota(all.begin(), all.end(), 1);
    std::vector<int> inCodeOrder;
    for (int i = 1; i <= 19; ++i)
        inCodeOrder.push_back(i);
    inCodeOrder.push_back(Catalogue::Corse2A);
    inCodeOrder.push_back(Catalogue::Corse2B);
    for (int i = 21; i <= 95; ++i)
        inCodeOrder.push_back(i);
    QTest::newRow("all France") << all << inCodeOrder;
    std::vector<int> reversed(all.rbegin(), all.rend());
    QTest::newRow("all France, any order") << reversed << inCodeOrder;
    // 2A and 2B between 19 and 21.
    QTest::newRow("around Corsica")
        << std::vector<int> { 21, 96, 19, 20 } << std::vector<int> { 19, 20, 96, 21 };
    QTest::newRow("twice and out of range")
        << std::vector<int> { 5, 0, 5, 97, 3 } << std::vector<int> { 3, 5 };
    QTest::newRow("none") << std::vector<int> {} << std::vector<int> {};
}

void TestBlankMap::numberedInTheOrderOfTheCodes()
{
    QFETCH(std::vector<int>, set);
    QFETCH(std::vector<int>, numbered);
    QCOMPARE(BlankMap::numbered(set), numbered);
}

// On the outlines the page draws, not only on the picture the points were
// placed on.
void TestBlankMap::everyNumberStandsInItsDepartment()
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
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils is not installed");
    QVERIFY(!set.empty());

    PdfPrinters printers;
    std::unique_ptr<QPrinter> printer = printers.printer();
    QVERIFY(BlankMap::print(*printer, set));
    const QString pdf = printers.outputFile();
    QCOMPARE(pageCount(pdf), 2);
    const std::vector<int> numbered = BlankMap::numbered(set);

    // The map: its title, the pupil's line, and every number once, with no
    // name and no code to give the answers away.
    const QString map = pageText(pdf, 1);
    QVERIFY2(map.contains(QStringLiteral("Carte muette : ") + subject), qPrintable(map));
    QVERIFY(map.contains(QStringLiteral("Nom et prénom :")));
    QString numbers = map;
    numbers.remove(QStringLiteral("Carte muette : ") + subject);
    numbers.remove(QStringLiteral("Nom et prénom :"));
    QStringList words
        = numbers.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    std::sort(words.begin(), words.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    QStringList expected;
    for (std::size_t n = 1; n <= numbered.size(); ++n)
        expected.append(QString::number(n));
    QCOMPARE(words, expected);

    // The key: one line per number, with its department, code and prefecture.
    const QString key = pageText(pdf, 2);
    QVERIFY2(key.contains(QStringLiteral("Corrigé : ") + subject), qPrintable(key));
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        const int index = numbered[i];
        const QString line
            = QStringLiteral("(^|\\s)%1\\s+%2\\s+%3\\s+%4(\\s|$)")
                  .arg(i + 1)
                  .arg(QRegularExpression::escape(Catalogue::department(index).name.toString()),
                       Catalogue::code(index),
                       QRegularExpression::escape(Catalogue::barePrefecture(index)));
        QVERIFY2(
            QRegularExpression(line, QRegularExpression::MultilineOption).match(key).hasMatch(),
            qPrintable(line + QStringLiteral(" in:\n") + key));
    }
}

// The menu prints the departments the games ask, after the print dialog
// (here the test's printer, which asks nobody).
void TestBlankMap::printedFromTheMenu()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils is not installed");
    Game game;
    game.windows.Form1()->imprimerCarte->trigger();
    QCOMPARE(game.printers.jobs, 1);
    const QString pdf = game.printers.outputFile();
    QCOMPARE(pageCount(pdf), 2);
    QVERIFY(pageText(pdf, 1).contains(QStringLiteral("Carte muette : France métropolitaine")));
    QVERIFY(pageText(pdf, 2).contains(QStringLiteral("Corrigé : France métropolitaine")));
    // On A4, whatever the test's printer said first.
    const QString info = QString::fromUtf8(poppler(QStringLiteral("pdfinfo"), { pdf }));
    QVERIFY2(info.contains(QStringLiteral("pts (A4)")), qPrintable(info));
}

QTEST_MAIN(TestBlankMap)
// Without a printer, both print-outs of the class say so, in their window,
// and print nothing.
void TestBlankMap::noPrinterIsTold()
{
    NoPrinters none;
    QWidget owner;
    owner.show();
    {
        MessageWatcher watcher;
        BlankMap::printFor(&owner, none, PlaySets::wholeCountry());
        QCOMPARE(watcher.text,
                 QStringLiteral(
                     "Aucune imprimante n'est installée : la carte muette n'a pas été imprimée."));
        QCOMPARE(watcher.owner, &owner);
    }
    ResultsWindow results(none);
    results.show();
    MessageWatcher watcher;
    results.imprimerBilanClick();
    QCOMPARE(watcher.text,
             QStringLiteral("Aucune imprimante n'est installée : le bilan n'a pas été imprimé."));
    QCOMPARE(watcher.owner, &results);
}

#include "tst_blankmap.moc"
