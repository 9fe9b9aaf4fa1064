// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts, as the game starts: the buttons of its message boxes, the
// print and file dialogs and their questions, in French.
#include "app/application.h"
#include "platform/qttranslation.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

namespace {

// Qt's translators put a non-breaking space before "?" from one release to
// the next: the words are what the player reads.
QString spaced(QString text)
{
    return text.replace(QChar(0xa0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' '));
}

} // namespace

class TestQtTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void dialogTexts_data();
    void dialogTexts();
    void printDialog();
};

void TestQtTexts::initTestCase()
{
    Application::present();
}

void TestQtTexts::messageBoxButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Oui") << int(QMessageBox::Yes) << "&Oui";
    QTest::newRow("Non") << int(QMessageBox::No) << "&Non";
    QTest::newRow("Annuler") << int(QMessageBox::Cancel) << "Annuler";
    QTest::newRow("Fermer") << int(QMessageBox::Close) << "Fermer";
    QTest::newRow("Enregistrer") << int(QMessageBox::Save) << "Enregistrer";
}

void TestQtTexts::messageBoxButtons()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tervalis"), QStringLiteral("?"),
                    QMessageBox::StandardButton(button));
    QCOMPARE(spaced(box.button(QMessageBox::StandardButton(button))->text()), text);
}

void TestQtTexts::dialogTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("a file that exists") << "QFileDialog"
                                        << "%1 already exists.\nDo you want to replace it?"
                                        << "Le fichier %1 existe déjà\nVoulez-vous l'écraser ?";
    QTest::newRow("print to a file") << "QPrintDialog"
                                     << "Print to File (PDF)"
                                     << "Imprimer dans un fichier (PDF)";
}

void TestQtTexts::dialogTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, english);
    QFETCH(QString, french);
    QCOMPARE(spaced(QCoreApplication::translate(qPrintable(context), qPrintable(english))), french);
}

// The dialog the print commands open, as the player sees it.
void TestQtTexts::printDialog()
{
#ifdef Q_OS_WIN
    QSKIP("Windows' own print dialog speaks Windows' language");
#endif
    QPrinter printer;
    QPrintDialog dialog(&printer);
    QCOMPARE(spaced(dialog.windowTitle()), QStringLiteral("Imprimer"));
}

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
