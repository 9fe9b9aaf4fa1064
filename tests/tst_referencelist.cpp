// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/catalogue.h"
#include "data/referencelist.h"

#include <QTest>

#include <algorithm>

using ReferenceList::Variant;

Q_DECLARE_METATYPE(ReferenceList::Variant)

class TestReferenceList : public QObject
{
    Q_OBJECT

private slots:
    void lineCounts_data();
    void lineCounts();
    void lines_data();
    void lines();
    void everyDepartmentOnceBeforeTheOverseasPart();
    void quizVariantOnlySplitsTheSouthernTerritories();
    void quizAsksEachOverseasEntryByItsListCategory_data();
    void quizAsksEachOverseasEntryByItsListCategory();
    void printJobTitle();
};

void TestReferenceList::lineCounts_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<int>("expected");

    QTest::newRow("list window") << Variant::ListWindow << 117;
    QTest::newRow("quiz") << Variant::Quiz << 118;
}

// The text is what "Sélectionner tout" and "Copier" put on the clipboard.
void TestReferenceList::lineCounts()
{
    QFETCH(Variant, variant);
    QFETCH(int, expected);
    QCOMPARE(ReferenceList::lines(variant).size(), expected);
    QCOMPARE(ReferenceList::text(variant).split(u'\n'), ReferenceList::lines(variant));
}

void TestReferenceList::lines_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<int>("line"); // 1-based, as the list is read
    QTest::addColumn<QString>("expected");

    const struct
    {
        int line;
        const char *text;
    } common[] = {
        { 1, "01 : Ain" },
        { 4, "04 : Alpes-de-Haute-Provence" },
        { 9, "09 : Ariège" },
        { 19, "19 : Corrèze" },
        { 20, "2A : Corse-du-Sud" },
        { 21, "2B : Haute-Corse" },
        { 22, "21 : Côte-d'Or" },
        { 76, "75 : Paris" },
        { 91, "90 : Territoire de Belfort" },
        { 96, "95 : Val-d'Oise" },
        // The overseas part by today's categories.
        { 97, "" },
        { 98, "Départements d'outre-mer :" },
        { 99, "" },
        { 100, "971 : Guadeloupe (chef-lieu : Basse-Terre)" },
        { 101, "972 : Martinique (chef-lieu : Fort-de-France)" },
        { 102, "973 : Guyane (chef-lieu : Cayenne)" },
        { 103, "974 : Réunion (chef-lieu : Saint-Denis)" },
        { 104, "976 : Mayotte (chef-lieu : Mamoudzou)" },
        { 105, "" },
        { 106, "Collectivités d'outre-mer :" },
        { 107, "" },
        { 108, "975 : Saint-Pierre-et-Miquelon (chef-lieu : Saint-Pierre)" },
        { 109, "977 : Saint-Barthélemy (chef-lieu : Gustavia)" },
        { 110, "978 : Saint-Martin (chef-lieu : Marigot)" },
        { 111, "Wallis-et-Futuna (chef-lieu : Mata-Utu)" },
        { 112, "Polynésie française (chef-lieu : Papeete)" },
        { 113, "" },
        { 114, "Autres territoires :" },
        { 115, "" },
        { 116, "Nouvelle-Calédonie (chef-lieu : Nouméa)" },
    };
    for (const auto &row : common) {
        QTest::addRow("list %d", row.line)
            << Variant::ListWindow << row.line << QString::fromUtf8(row.text);
        QTest::addRow("quiz %d", row.line)
            << Variant::Quiz << row.line << QString::fromUtf8(row.text);
    }

    QTest::newRow("list 117, the southern territories")
        << Variant::ListWindow << 117
        << "Terres australes et antarctiques françaises (administrées depuis Saint-Pierre de La "
           "Réunion)";
    QTest::newRow("quiz 117, split after Saint-")
        << Variant::Quiz << 117
        << "Terres australes et antarctiques françaises (administrées depuis Saint-";
    QTest::newRow("quiz 118") << Variant::Quiz << 118 << "Pierre de La Réunion)";
}

void TestReferenceList::lines()
{
    QFETCH(Variant, variant);
    QFETCH(int, line);
    QFETCH(QString, expected);
    const QStringList all = ReferenceList::lines(variant);
    QVERIFY(line <= all.size());
    QCOMPARE(all.at(line - 1), expected);
}

// Each department appears once among the first 96 lines, as code, " : " and name.
void TestReferenceList::everyDepartmentOnceBeforeTheOverseasPart()
{
    const QStringList departmentLines = ReferenceList::lines(Variant::ListWindow).mid(0, 96);
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        const Catalogue::Department &d = Catalogue::department(index);
        const QString line = d.code.toString() + QStringLiteral(" : ") + d.name.toString();
        QCOMPARE(departmentLines.count(line), 1);
    }
}

void TestReferenceList::quizVariantOnlySplitsTheSouthernTerritories()
{
    const QStringList list = ReferenceList::lines(Variant::ListWindow);
    QStringList quiz = ReferenceList::lines(Variant::Quiz);
    QVERIFY(quiz.at(116).endsWith(u"Saint-"));
    quiz[116] += quiz.takeAt(117);
    QCOMPARE(quiz, list);
}

// The quiz asks each coded overseas entry with the question of the heading the
// list files it under: both take the category from the same place.
void TestReferenceList::quizAsksEachOverseasEntryByItsListCategory_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("heading");

    QTest::newRow("971") << 97 << "Départements d'outre-mer :";
    QTest::newRow("972") << 98 << "Départements d'outre-mer :";
    QTest::newRow("973") << 99 << "Départements d'outre-mer :";
    QTest::newRow("974") << 100 << "Départements d'outre-mer :";
    QTest::newRow("975") << 101 << "Collectivités d'outre-mer :";
    QTest::newRow("976 Mayotte") << 102 << "Départements d'outre-mer :";
}

void TestReferenceList::quizAsksEachOverseasEntryByItsListCategory()
{
    QFETCH(int, entry);
    QFETCH(QString, heading);

    const QStringList list = ReferenceList::lines(Variant::ListWindow);
    const QString prefix = Catalogue::quizCode(entry) + QStringLiteral(" : ");
    const auto line = std::find_if(list.begin(), list.end(),
                                   [&](const QString &l) { return l.startsWith(prefix); });
    QVERIFY2(line != list.end(), qPrintable(prefix));
    // The heading stands two lines above the first line of its group.
    auto group = line;
    while (!(group - 1)->isEmpty())
        --group;
    QCOMPARE(*(group - 2), heading);
    QCOMPARE(Catalogue::isCollectivity(entry),
             heading == QStringLiteral("Collectivités d'outre-mer :"));
}

void TestReferenceList::printJobTitle()
{
    QCOMPARE(
        ReferenceList::printJobTitle(),
        QStringLiteral("Liste des départements français, DOM, TOM et collectivités territoriales"));
}

QTEST_APPLESS_MAIN(TestReferenceList)
#include "tst_referencelist.moc"
