// The help document the "Aide" button opens: built beside the game, and a
// real help that speaks of every game, key and command.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void speaksOf_data();
    void speaksOf();

private:
    QString m_text;
};

void TestHelp::initTestCase()
{
    QFile pdf(QStringLiteral(TERVALIS_HELP_PDF));
    QVERIFY2(pdf.open(QIODevice::ReadOnly), TERVALIS_HELP_PDF);
    QVERIFY(pdf.read(5) == "%PDF-");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    { QStringLiteral(TERVALIS_HELP_PDF), QStringLiteral("-") });
    QVERIFY(pdftotext.waitForFinished());
    QCOMPARE(pdftotext.exitCode(), 0);
    // Lines broken by the page layout are joined again.
    m_text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

void TestHelp::speaksOf_data()
{
    QTest::addColumn<QString>("words");
    for (const char *words :
         { "Localiser les départements", "Localiser les préfectures",
           "Associer départements et numéros", "QUIZ", "Alt+C", "Alt+P", "Alt+V", "Alt+F", "F1",
           "Sélectionner tout", "Copier", "Imprimer", "Entrée", "2A", "971", "Licence Ouverte" })
        QTest::newRow(words) << QString::fromUtf8(words);
}

void TestHelp::speaksOf()
{
    QFETCH(QString, words);
    QVERIFY2(m_text.contains(words), qPrintable(words));
}

QTEST_APPLESS_MAIN(TestHelp)
#include "tst_help.moc"
