// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/catalogue.h"
#include "data/referencelist.h"

#include <QTest>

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
    void printJobTitle();
};

void TestReferenceList::lineCounts_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<int>("expected");

    QTest::newRow("list window") << Variant::ListWindow << 115;
    QTest::newRow("quiz") << Variant::Quiz << 116;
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
        { 9, "09 : Ariège" },
        { 19, "19 : Corrèze" },
        { 20, "2A : Corse-du-Sud" },
        { 21, "2B : Haute-Corse" },
        { 22, "21 : Côte-d'Or" },
        { 76, "75 : Paris" },
        { 91, "90 : Territoire de Belfort" },
        { 96, "95 : Val-d'Oise" },
        { 97, "" },
        { 98, "Départements d'outre-mer :" },
        { 99, "" },
        { 100, "971 : Guadeloupe (chef-lieu : Basse-Terre)" },
        { 101, "972 : Martinique (chef-lieu : Fort-de-France)" },
        { 102, "973 : Guyane (chef-lieu : Cayenne)" },
        { 103, "974 : Réunion (chef-lieu : Saint-Denis)" },
        { 104, "" },
        { 105, "Territoires d'outre-mer :" },
        { 106, "" },
        { 107, "Nouvelle-Calédonie (chef-lieu : Nouméa)" },
        { 108, "Wallis-et-Futuna (chef-lieu : Mata-Utu)" },
        { 109, "Polynésie française (chef-lieu : Papeete)" },
    };
    for (const auto &row : common) {
        QTest::addRow("list %d", row.line)
            << Variant::ListWindow << row.line << QString::fromUtf8(row.text);
        QTest::addRow("quiz %d", row.line)
            << Variant::Quiz << row.line << QString::fromUtf8(row.text);
    }

    QTest::newRow("list 110, trailing blank")
        << Variant::ListWindow << 110
        << "Terres australes et antarctiques françaises (chef-lieu : Port-aux-Français) ";
    QTest::newRow("list 111") << Variant::ListWindow << 111 << "";
    QTest::newRow("list 112") << Variant::ListWindow << 112 << "Collectivités territoriales :";
    QTest::newRow("list 114") << Variant::ListWindow << 114
                              << "975 : Saint-Pierre-et-Miquelon (chef-lieu : Saint-Pierre)";
    QTest::newRow("list 115") << Variant::ListWindow << 115
                              << "976 : Mayotte (chef-lieu : Dzaoudzi)";

    QTest::newRow("quiz 110, split after Port-aux-")
        << Variant::Quiz << 110
        << "Terres australes et antarctiques françaises (chef-lieu : Port-aux-";
    QTest::newRow("quiz 111, trailing blank") << Variant::Quiz << 111 << "Français) ";
    QTest::newRow("quiz 112") << Variant::Quiz << 112 << "";
    QTest::newRow("quiz 113") << Variant::Quiz << 113 << "Collectivités territoriales :";
    QTest::newRow("quiz 115") << Variant::Quiz << 115
                              << "975 : Saint-Pierre-et-Miquelon (chef-lieu : Saint-Pierre)";
    QTest::newRow("quiz 116") << Variant::Quiz << 116 << "976 : Mayotte (chef-lieu : Dzaoudzi)";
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
    QVERIFY(quiz.at(109).endsWith(u"Port-aux-"));
    quiz[109] += quiz.takeAt(110);
    QCOMPARE(quiz, list);
}

void TestReferenceList::printJobTitle()
{
    QCOMPARE(
        ReferenceList::printJobTitle(),
        QStringLiteral("Liste des départements français, DOM, TOM et collectivités territoriales"));
}

QTEST_APPLESS_MAIN(TestReferenceList)
#include "tst_referencelist.moc"
