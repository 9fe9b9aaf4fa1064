// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The help document the "Aide" button opens: built beside the game, and a
// real help that speaks of every game, key and command.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void speaksOf_data();
    void speaksOf();
    void tellsWhatTheGameDoes_data();
    void tellsWhatTheGameDoes();
    void showsTheGameWindow();

private:
    QString m_text;
};

void TestHelp::initTestCase()
{
    QFile pdf(QStringLiteral(TERVALIS_HELP_PDF));
    QVERIFY2(pdf.open(QIODevice::ReadOnly), TERVALIS_HELP_PDF);
    QVERIFY(pdf.read(5) == "%PDF-");
#ifdef Q_OS_WIN
    // A cross build renders its help on the building machine, with the renderer built there.
    QSKIP("the help document is rendered on the building machine, as on Linux, and read there by "
          "the Linux build of these tests");
#endif
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    { QStringLiteral(TERVALIS_HELP_PDF), QStringLiteral("-") });
    QVERIFY(pdftotext.waitForFinished());
    QCOMPARE(pdftotext.exitCode(), 0);
    // Lines broken by the page layout are joined again, over the page's
    // number at its foot where a page ends mid-sentence.
    m_text
        = QString::fromUtf8(pdftotext.readAllStandardOutput())
              .replace(QRegularExpression(QStringLiteral("\\n\\d+\\n\\s*\\f")), QStringLiteral(" "))
              .simplified();
}

void TestHelp::speaksOf_data()
{
    QTest::addColumn<QString>("words");
    for (const char *words : { "Localiser les départements",
                               "Localiser les préfectures",
                               "Associer départements et numéros",
                               "QUIZ",
                               "Alt+C",
                               "Alt+P",
                               "Alt+V",
                               "Alt+F",
                               "F1",
                               "Sélectionner tout",
                               "Copier",
                               "Imprimer",
                               "Entrée",
                               "2A",
                               "971",
                               "Licence Ouverte",
                               "F2",
                               "Bilan",
                               "Rejouer mes erreurs",
                               "Mes erreurs",
                               "20 départements au hasard",
                               "Toute la France" })
        QTest::newRow(words) << QString::fromUtf8(words);
}

void TestHelp::speaksOf()
{
    QFETCH(QString, words);
    QVERIFY2(m_text.contains(words), qPrintable(words));
}

void TestHelp::tellsWhatTheGameDoes_data()
{
    QTest::addColumn<QString>("words");
    QTest::newRow("Revoir la liste starts the game again")
        << "recommence la partie depuis la première question";
    QTest::newRow("printing without a printer") << "Aucune imprimante n’est installée";
    QTest::newRow("printing goes straight to the printer")
        << "imprime toute la liste sur l’imprimante par défaut, sans autre question";
    QTest::newRow("help document not found") << "rien ne se passe ou le bureau signale";
    QTest::newRow("no PDF viewer") << "Sans lecteur de PDF sur l’ordinateur, un message le dit";
    QTest::newRow("when the legend line shows")
        << "Pour répondre, cliquer sur les points » n’apparaît";
}

void TestHelp::tellsWhatTheGameDoes()
{
    QFETCH(QString, words);
    QVERIFY2(m_text.contains(words), qPrintable(words));
}

// A pupil looks before reading: the first page shows the game window.
void TestHelp::showsTheGameWindow()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        QSKIP("pdfimages is not installed");
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"),
                    { QStringLiteral("-list"), QStringLiteral("-f"), QStringLiteral("1"),
                      QStringLiteral("-l"), QStringLiteral("1"),
                      QStringLiteral(TERVALIS_HELP_PDF) });
    QVERIFY(pdfimages.waitForFinished());
    QCOMPARE(pdfimages.exitCode(), 0);
    // "page num type width height ...": the window is 665 x 547.
    const QString list = QString::fromUtf8(pdfimages.readAllStandardOutput());
    QVERIFY2(list.contains(QRegularExpression(QStringLiteral("\\bimage\\s+665\\s+547\\b"))),
             qPrintable(list));
}

QTEST_APPLESS_MAIN(TestHelp)
#include "tst_help.moc"
