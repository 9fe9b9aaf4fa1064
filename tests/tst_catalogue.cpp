// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/catalogue.h"

#include <QSet>
#include <QStringList>
#include <QTest>

#include <utility>

using namespace Catalogue;

namespace {

// Codes of the departments whose chosen caption has the given number of lines,
// counting a lone "\r" as a break too.
QStringList codesWithCaptionLines(QStringView Department::*caption, int lineCount)
{
    QStringList result;
    for (int index = 1; index <= DepartmentCount; ++index) {
        QString text = (department(index).*caption).toString();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
        if (text.count(u'\r') + 1 == lineCount)
            result.append(code(index));
    }
    return result;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void codes_data();
    void codes();
    void codesAreUniqueAndFollowTheIndex();

    void articleCounts_data();
    void articleCounts();
    void pluralSubjects();
    void articlePhraseIsArticleNameAndQuestionMark();
    void prefectureSubjectsAreNeverPlural_data();
    void prefectureSubjectsAreNeverPlural();

    void captionLineCounts_data();
    void captionLineCounts();
    void captionsMatchTheirTextApartFromBreaks_data();
    void captionsMatchTheirTextApartFromBreaks();
    void breaksFollowAHyphenExceptIn90();
    void loneCarriageReturnOnlyIn13();

    void records_data();
    void records();
    void chefsLieux_data();
    void chefsLieux();
    void onlyTheExpectedNonAsciiCharacters();

    void derivedTexts_data();
    void derivedTexts();
    void numberPhrases_data();
    void numberPhrases();
    void quizEntries_data();
    void quizEntries();
    void departmentQuizCodesAreTheirCodes();
    void upperAsciiChangesOnlyAsciiLetters_data();
    void upperAsciiChangesOnlyAsciiLetters();
};

void TestCatalogue::codes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    QTest::newRow("1") << 1 << "01";
    QTest::newRow("9") << 9 << "09";
    QTest::newRow("10") << 10 << "10";
    QTest::newRow("19") << 19 << "19";
    QTest::newRow("20 Corse-du-Sud") << 20 << "2A";
    QTest::newRow("21") << 21 << "21";
    QTest::newRow("95") << 95 << "95";
    QTest::newRow("96 Haute-Corse") << 96 << "2B";
}

void TestCatalogue::codes()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(code(index), expected);
    QCOMPARE(department(index).code, expected);
}

void TestCatalogue::codesAreUniqueAndFollowTheIndex()
{
    QSet<QString> seen;
    for (int index = 1; index <= DepartmentCount; ++index) {
        const QString c = code(index);
        QVERIFY2(!seen.contains(c), qPrintable(c));
        seen.insert(c);
        if (index == Corse2A || index == Corse2B)
            continue;
        QCOMPARE(c.size(), 2);
        QCOMPARE(c.toInt(), index);
    }
}

void TestCatalogue::articleCounts_data()
{
    QTest::addColumn<QString>("article");
    QTest::addColumn<int>("expected");

    QTest::newRow("l'") << "l'" << 19;
    QTest::newRow("le") << "le " << 27;
    QTest::newRow("la") << "la " << 35;
    QTest::newRow("les") << "les " << 14;
}

void TestCatalogue::articleCounts()
{
    QFETCH(QString, article);
    QFETCH(int, expected);
    int count = 0;
    for (int index = 1; index <= DepartmentCount; ++index) {
        if (department(index).articlePhrase.startsWith(article))
            ++count;
    }
    QCOMPARE(count, expected);
}

void TestCatalogue::pluralSubjects()
{
    QStringList plural;
    for (int index = 1; index <= DepartmentCount; ++index) {
        if (department(index).articlePhrase.startsWith(u"les "))
            plural.append(code(index));
    }
    QCOMPARE(plural,
             QStringList({ "04", "05", "06", "08", "13", "22", "40", "64", "65", "66", "78", "79",
                           "88", "92" }));
}

// Paris alone has no article; every other subject is one of the four articles,
// the name and " ?".
void TestCatalogue::articlePhraseIsArticleNameAndQuestionMark()
{
    const QStringList articles = { "l'", "le ", "la ", "les " };
    for (int index = 1; index <= DepartmentCount; ++index) {
        const Department &d = department(index);
        const QString name = d.name.toString();
        QStringList candidates;
        if (index == 75)
            candidates.append(name + " ?");
        else
            for (const QString &article : articles)
                candidates.append(article + name + " ?");
        QVERIFY2(candidates.contains(d.articlePhrase.toString()), qPrintable(code(index)));
        QVERIFY2(d.prefecturePhrase.endsWith(u" ?"), qPrintable(code(index)));
    }
}

void TestCatalogue::prefectureSubjectsAreNeverPlural_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("17") << 17 << "La Rochelle ?";
    QTest::newRow("43") << 43 << "Le Puy-en-Velay ?";
    QTest::newRow("72") << 72 << "Le Mans ?";
    QTest::newRow("85") << 85 << "La Roche-sur-Yon ?";
}

// The map games choose "Où sont " by a lower-case "les " at the start.
void TestCatalogue::prefectureSubjectsAreNeverPlural()
{
    QFETCH(int, index);
    QFETCH(QString, phrase);
    QCOMPARE(department(index).prefecturePhrase, phrase);
    QVERIFY(!phrase.startsWith(u"les "));
}

void TestCatalogue::captionLineCounts_data()
{
    QTest::addColumn<bool>("prefecture");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("department, three lines")
        << false << 3 << QStringList({ "04", "2A", "54", "82" });
    QTest::newRow("department, two lines")
        << false << 2
        << QStringList({ "05", "06", "13", "17", "28", "31", "35", "37", "41", "44", "47",
                         "49", "52", "62", "63", "64", "65", "66", "67", "68", "70", "71",
                         "74", "76", "77", "79", "87", "90", "92", "93", "94", "2B" });
    QTest::newRow("prefecture, three lines") << true << 3 << QStringList({ "55" });
    QTest::newRow("prefecture, two lines")
        << true << 2
        << QStringList({ "01", "04", "08", "39", "40", "42", "43", "51", "63", "85", "91" });
}

void TestCatalogue::captionLineCounts()
{
    QFETCH(bool, prefecture);
    QFETCH(int, lineCount);
    QFETCH(QStringList, expected);
    const auto caption
        = prefecture ? &Department::prefectureCaption : &Department::departmentCaption;
    QCOMPARE(codesWithCaptionLines(caption, lineCount), expected);
}

void TestCatalogue::captionsMatchTheirTextApartFromBreaks_data()
{
    QTest::addColumn<int>("index");
    for (int index = 1; index <= DepartmentCount; ++index)
        QTest::addRow("%s", qPrintable(code(index))) << index;
}

void TestCatalogue::captionsMatchTheirTextApartFromBreaks()
{
    QFETCH(int, index);
    const Department &d = department(index);

    QString departmentCaption = d.departmentCaption.toString();
    departmentCaption.replace(QStringLiteral("\r\n"),
                              index == 90 ? QStringLiteral(" ") : QString());
    departmentCaption.remove(u'\r');
    QCOMPARE(departmentCaption, d.name);

    QString prefectureCaption = d.prefectureCaption.toString();
    prefectureCaption.remove(QStringLiteral("\r\n"));
    QCOMPARE(prefectureCaption, barePrefecture(index));
}

void TestCatalogue::breaksFollowAHyphenExceptIn90()
{
    for (int index = 1; index <= DepartmentCount; ++index) {
        const Department &d = department(index);
        const std::pair<QStringView, bool> captions[]
            = { { d.departmentCaption, index == 90 }, { d.prefectureCaption, false } };
        for (const auto &[caption, breaksAtBlank] : captions) {
            for (qsizetype i = 0; i < caption.size(); ++i) {
                if (caption[i] == u'\r')
                    QVERIFY2(i > 0 && (caption[i - 1] == u'-') != breaksAtBlank,
                             qPrintable(caption.toString()));
            }
        }
    }
    QCOMPARE(department(90).departmentCaption, u"Territoire\r\nde Belfort");
}

void TestCatalogue::loneCarriageReturnOnlyIn13()
{
    for (int index = 1; index <= DepartmentCount; ++index) {
        const Department &d = department(index);
        const std::pair<QStringView, bool> captions[]
            = { { d.departmentCaption, index == 13 }, { d.prefectureCaption, false } };
        for (const auto &[caption, loneAllowed] : captions) {
            for (qsizetype i = 0; i < caption.size(); ++i) {
                const bool followedByLineFeed = i + 1 < caption.size() && caption[i + 1] == u'\n';
                if (caption[i] == u'\r' && !followedByLineFeed)
                    QVERIFY2(loneAllowed, qPrintable(code(index)));
                if (caption[i] == u'\n')
                    QVERIFY2(i > 0 && caption[i - 1] == u'\r', qPrintable(code(index)));
            }
        }
    }
    QCOMPARE(department(13).departmentCaption, u"Bouches-\rdu-Rhône");
}

void TestCatalogue::records_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("articlePhrase");
    QTest::addColumn<QString>("prefecturePhrase");
    QTest::addColumn<QString>("departmentCaption");
    QTest::addColumn<QString>("prefectureCaption");

    QTest::newRow("01") << 1 << "Ain"
                        << "l'Ain ?"
                        << "Bourg-en-Bresse ?"
                        << "Ain"
                        << "Bourg-en-\r\nBresse";
    QTest::newRow("04") << 4 << "Alpes-de-Haute-Provence"
                        << "les Alpes-de-Haute-Provence ?"
                        << "Digne-les-Bains ?"
                        << "Alpes-de-\r\nHaute-\r\nProvence"
                        << "Digne-les-\r\nBains";
    QTest::newRow("2A") << 20 << "Corse-du-Sud"
                        << "la Corse-du-Sud ?"
                        << "Ajaccio ?"
                        << "Corse-\r\ndu-\r\nSud"
                        << "Ajaccio";
    QTest::newRow("21") << 21 << "Côte-d'Or"
                        << "la Côte-d'Or ?"
                        << "Dijon ?"
                        << "Côte-d'Or"
                        << "Dijon";
    QTest::newRow("42") << 42 << "Loire"
                        << "la Loire ?"
                        << "Saint-Étienne ?"
                        << "Loire"
                        << "Saint-\r\nÉtienne";
    QTest::newRow("55") << 55 << "Meuse"
                        << "la Meuse ?"
                        << "Bar-le-Duc ?"
                        << "Meuse"
                        << "Bar-\r\nle-\r\nDuc";
    QTest::newRow("75") << 75 << "Paris"
                        << "Paris ?"
                        << "Paris ?"
                        << "Paris"
                        << "Paris";
    QTest::newRow("77") << 77 << "Seine-et-Marne"
                        << "la Seine-et-Marne ?"
                        << "Melun ?"
                        << "Seine-\r\net-Marne"
                        << "Melun";
    QTest::newRow("85") << 85 << "Vendée"
                        << "la Vendée ?"
                        << "La Roche-sur-Yon ?"
                        << "Vendée"
                        << "La Roche-\r\nsur-Yon";
    QTest::newRow("2B") << 96 << "Haute-Corse"
                        << "la Haute-Corse ?"
                        << "Bastia ?"
                        << "Haute-\r\nCorse"
                        << "Bastia";
}

void TestCatalogue::records()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, articlePhrase);
    QFETCH(QString, prefecturePhrase);
    QFETCH(QString, departmentCaption);
    QFETCH(QString, prefectureCaption);
    const Department &d = department(index);
    QCOMPARE(d.name, name);
    QCOMPARE(d.articlePhrase, articlePhrase);
    QCOMPARE(d.prefecturePhrase, prefecturePhrase);
    QCOMPARE(d.departmentCaption, departmentCaption);
    QCOMPARE(d.prefectureCaption, prefectureCaption);
}

void TestCatalogue::chefsLieux_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("chefLieu");
    QTest::addColumn<QString>("caption");

    // Renamed or mistaken once; the prefecture game asks them by these names.
    QTest::newRow("04") << 4 << "Digne-les-Bains"
                        << "Digne-les-\r\nBains";
    QTest::newRow("43") << 43 << "Le Puy-en-Velay"
                        << "Le Puy-en-\r\nVelay";
    QTest::newRow("91") << 91 << "Évry-Courcouronnes"
                        << "Évry-\r\nCourcouronnes";
    QTest::newRow("95") << 95 << "Pontoise"
                        << "Pontoise";
    // Unchanged.
    QTest::newRow("01") << 1 << "Bourg-en-Bresse"
                        << "Bourg-en-\r\nBresse";
    QTest::newRow("51") << 51 << "Châlons-en-Champagne"
                        << "Châlons-en-\r\nChampagne";
    QTest::newRow("85") << 85 << "La Roche-sur-Yon"
                        << "La Roche-\r\nsur-Yon";
    QTest::newRow("93") << 93 << "Bobigny"
                        << "Bobigny";
    QTest::newRow("2B") << 96 << "Bastia"
                        << "Bastia";
}

void TestCatalogue::chefsLieux()
{
    QFETCH(int, index);
    QFETCH(QString, chefLieu);
    QFETCH(QString, caption);
    QCOMPARE(barePrefecture(index), chefLieu);
    QCOMPARE(department(index).prefecturePhrase, chefLieu + QStringLiteral(" ?"));
    QCOMPARE(department(index).prefectureCaption, caption);
}

// Guards against a mis-encoded source or a typographic apostrophe slipping in.
void TestCatalogue::onlyTheExpectedNonAsciiCharacters()
{
    const QString allowed = QStringLiteral("Éâçèéêîô");
    for (int index = 1; index <= DepartmentCount; ++index) {
        const Department &d = department(index);
        for (QStringView text : { d.code, d.name, d.articlePhrase, d.prefecturePhrase,
                                  d.departmentCaption, d.prefectureCaption }) {
            for (QChar c : text)
                QVERIFY2(c.unicode() < 0x80 || allowed.contains(c), qPrintable(text.toString()));
        }
    }
}

void TestCatalogue::derivedTexts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("bareArticle");
    QTest::addColumn<QString>("barePref");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("01") << 1 << "l'Ain"
                        << "Bourg-en-Bresse"
                        << "l'Ain (préf. : Bourg-en-Bresse)";
    QTest::newRow("04") << 4 << "les Alpes-de-Haute-Provence"
                        << "Digne-les-Bains"
                        << "les Alpes-de-Haute-Provence (préf. : Digne-les-Bains)";
    QTest::newRow("75 Paris") << 75 << "Paris"
                              << "Paris"
                              << "Paris (préf. : Paris)";
    QTest::newRow("90") << 90 << "le Territoire de Belfort"
                        << "Belfort"
                        << "le Territoire de Belfort (préf. : Belfort)";
    QTest::newRow("95") << 95 << "le Val-d'Oise"
                        << "Pontoise"
                        << "le Val-d'Oise (préf. : Pontoise)";
}

void TestCatalogue::derivedTexts()
{
    QFETCH(int, index);
    QFETCH(QString, bareArticle);
    QFETCH(QString, barePref);
    QFETCH(QString, tooltip);
    QCOMPARE(bareArticlePhrase(index), bareArticle);
    QCOMPARE(barePrefecture(index), barePref);
    QCOMPARE(numbersTooltip(index), tooltip);
}

void TestCatalogue::numberPhrases_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    QTest::newRow("5") << 5 << "le département n° 05";
    QTest::newRow("19") << 19 << "le département n° 19";
    QTest::newRow("20") << 20 << "le département n° 2A";
    QTest::newRow("96") << 96 << "le département n° 2B";
}

void TestCatalogue::numberPhrases()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(numberPhrase(index), expected);
}

void TestCatalogue::quizEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expectedCode");
    QTest::addColumn<bool>("collectivity");

    QTest::newRow("1") << 1 << "L'Ain"
                       << "01" << false;
    QTest::newRow("4") << 4 << "Les Alpes-de-Haute-Provence"
                       << "04" << false;
    QTest::newRow("14") << 14 << "Le Calvados"
                        << "14" << false;
    QTest::newRow("20") << 20 << "La Corse-du-Sud"
                        << "2A" << false;
    QTest::newRow("75 Paris") << 75 << "Paris"
                              << "75" << false;
    QTest::newRow("96") << 96 << "La Haute-Corse"
                        << "2B" << false;
    QTest::newRow("97") << 97 << "La Guadeloupe"
                        << "971" << false;
    QTest::newRow("98") << 98 << "La Martinique"
                        << "972" << false;
    QTest::newRow("99") << 99 << "La Guyane"
                        << "973" << false;
    QTest::newRow("100") << 100 << "La Réunion"
                         << "974" << false;
    QTest::newRow("101") << 101 << "Saint-Pierre-et-Miquelon"
                         << "975" << true;
    QTest::newRow("102 Mayotte, a department") << 102 << "Mayotte"
                                               << "976" << false;
}

void TestCatalogue::quizEntries()
{
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(QString, expectedCode);
    QFETCH(bool, collectivity);
    QCOMPARE(quizText(entry), text);
    QCOMPARE(quizCode(entry), expectedCode);
    QCOMPARE(isCollectivity(entry), collectivity);
}

void TestCatalogue::departmentQuizCodesAreTheirCodes()
{
    for (int index = 1; index <= DepartmentCount; ++index)
        QCOMPARE(quizCode(index), code(index));
}

void TestCatalogue::upperAsciiChangesOnlyAsciiLetters_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("a..z") << "abcxyz"
                          << "ABCXYZ";
    QTest::newRow("apostrophe and blank") << "l'ain du sud"
                                          << "L'AIN DU SUD";
    QTest::newRow("already upper") << "ABC-2a"
                                   << "ABC-2A";
    QTest::newRow("accented lower stays") << "évreux"
                                          << "éVREUX";
    QTest::newRow("accented upper stays") << "Épinal"
                                          << "ÉPINAL";
    QTest::newRow("other accents") << "âçèêîô°"
                                   << "âçèêîô°";
}

void TestCatalogue::upperAsciiChangesOnlyAsciiLetters()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(upperAscii(input), expected);
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
