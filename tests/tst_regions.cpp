// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The regions and their departments, as a lesson on one region asks them.
#include "data/catalogue.h"
#include "data/regions.h"

#include <QSet>
#include <QStringList>
#include <QTest>

namespace {

QStringList codesOf(std::span<const int> members)
{
    QStringList codes;
    for (int index : members)
        codes << Catalogue::code(index);
    return codes;
}

int regionNamed(const QString &name)
{
    for (int region = 1; region <= Regions::count(); ++region)
        if (Regions::name(region) == name)
            return region;
    return 0;
}

} // namespace

class TestRegions : public QObject
{
    Q_OBJECT

private slots:
    void thirteenRegionsInTheOrderOfTheirNames();
    void members_data();
    void members();
    void everyDepartmentInExactlyOneRegion();
};

void TestRegions::thirteenRegionsInTheOrderOfTheirNames()
{
    QCOMPARE(Regions::count(), 13);
    QStringList names;
    for (int region = 1; region <= Regions::count(); ++region)
        names << Regions::name(region).toString();
    // As a French list orders them: Île-de-France among the I's.
    QCOMPARE(names,
             QStringList({ "Auvergne-Rhône-Alpes", "Bourgogne-Franche-Comté", "Bretagne",
                           "Centre-Val de Loire", "Corse", "Grand Est", "Hauts-de-France",
                           "Île-de-France", "Normandie", "Nouvelle-Aquitaine", "Occitanie",
                           "Pays de la Loire", "Provence-Alpes-Côte d'Azur" }));
}

void TestRegions::members_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("departments");

    QTest::newRow("Bretagne") << "Bretagne"
                              << "53" << QStringList { "22", "29", "35", "56" };
    QTest::newRow("Corse, by its letters") << "Corse"
                                           << "94" << QStringList { "2A", "2B" };
    QTest::newRow("Île-de-France")
        << "Île-de-France"
        << "11" << QStringList { "75", "77", "78", "91", "92", "93", "94", "95" };
    QTest::newRow("Normandie") << "Normandie"
                               << "28" << QStringList { "14", "27", "50", "61", "76" };
    QTest::newRow("Provence-Alpes-Côte d'Azur")
        << "Provence-Alpes-Côte d'Azur"
        << "93" << QStringList { "04", "05", "06", "13", "83", "84" };
    QTest::newRow("Occitanie, the largest")
        << "Occitanie"
        << "76" << QStringList { "09", "11", "12", "30", "31", "32", "34",
                                 "46", "48", "65", "66", "81", "82" };
    QTest::newRow("Bourgogne-Franche-Comté, with Belfort")
        << "Bourgogne-Franche-Comté"
        << "27" << QStringList { "21", "25", "39", "58", "70", "71", "89", "90" };
}

void TestRegions::members()
{
    QFETCH(QString, region);
    QFETCH(QString, code);
    QFETCH(QStringList, departments);
    const int number = regionNamed(region);
    QVERIFY2(number != 0, "no region of that name");
    QCOMPARE(Regions::code(number).toString(), code);
    QCOMPARE(codesOf(Regions::members(number)), departments);
}

void TestRegions::everyDepartmentInExactlyOneRegion()
{
    QList<int> regionsOf(Catalogue::DepartmentCount + 1, 0);
    for (int region = 1; region <= Regions::count(); ++region) {
        QVERIFY(!Regions::members(region).empty());
        for (int index : Regions::members(region)) {
            QVERIFY(index >= 1 && index <= Catalogue::DepartmentCount);
            ++regionsOf[index];
        }
    }
    for (int index = 1; index <= Catalogue::DepartmentCount; ++index) {
        QVERIFY2(regionsOf[index] == 1, qPrintable(Catalogue::code(index)));
    }
}

QTEST_APPLESS_MAIN(TestRegions)
#include "tst_regions.moc"
