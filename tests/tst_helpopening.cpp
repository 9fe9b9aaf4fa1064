// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The help, opened by the desktop: when the desktop cannot open it (no opener,
// or the opener reports failure), the window that asked says so; when it
// opens, nothing else happens.
#include "board/Unit1.h"
#include "quiz/Unit4.h"
#include "testsupport.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextLayout>

namespace {

// The desktop's answer, as the test wants it.
class ScriptedOpener final : public DocumentOpener
{
public:
    enum class Answer { Opens, FailsAtOnce, FailsLater };
    explicit ScriptedOpener(Answer answer)
        : m_answer(answer)
    {
    }

    void open(const QUrl &document, Failure failed) override
    {
        asked.append(document);
        if (m_answer == Answer::FailsAtOnce)
            failed();
        else if (m_answer == Answer::FailsLater)
            QTimer::singleShot(30, failed); // as an opener that ends after a while
    }

    QList<QUrl> asked;

private:
    Answer m_answer;
};

const QString NotOpened = QStringLiteral(
    "L’aide n’a pas pu être ouverte\u00a0: aucun lecteur de PDF n’a pu lire le fichier %1.");
const QString Missing = QStringLiteral("L’aide n’a pas pu être ouverte\u00a0: le fichier %1, qui "
                                       "accompagne le programme, est introuvable.");

// Whether some line of `text`, wrapped as a message box wraps it at any width, ends just
// after a drive's "C:".
bool cutAfterDrive(const QString &text)
{
    const QFont font(QStringLiteral("FreeSans"), 9);
    for (int width = 20; width <= 800; ++width) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
            shown.remove(QChar(0x2060));
            if (shown.endsWith(QLatin1String("C:")))
                return true;
        }
        layout.endLayout();
    }
    return false;
}

} // namespace

class TestHelpOpening : public QObject
{
    Q_OBJECT

private slots:
    void failureIsToldByTheWindowThatAsked_data();
    void failureIsToldByTheWindowThatAsked();
    void missingHelpIsToldWithItsPath_data();
    void missingHelpIsToldWithItsPath();
    void pathInAMessageIsNeverCutAfterItsDrive();
    void commandOpenerReportsItsProgramsVerdict_data();
    void commandOpenerReportsItsProgramsVerdict();
};

void TestHelpOpening::failureIsToldByTheWindowThatAsked_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("told");
    const struct
    {
        const char *name;
        ScriptedOpener::Answer answer;
        bool told;
    } answers[] = {
        { "opens", ScriptedOpener::Answer::Opens, false },
        { "fails at once", ScriptedOpener::Answer::FailsAtOnce, true },
        { "fails later", ScriptedOpener::Answer::FailsLater, true },
    };
    for (const char *how : { "button", "F1", "menu", "F1 in the quiz" })
        for (const auto &a : answers)
            QTest::newRow(QByteArray(how).append(", ").append(a.name).constData())
                << how << int(a.answer) << a.told;
}

void TestHelpOpening::failureIsToldByTheWindowThatAsked()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(bool, told);

    ScriptedOpener opener { ScriptedOpener::Answer(answer) };
    Game game(20261216, opener);
    TForm1 *main = game.windows.Form1();
    TForm4 *quiz = game.windows.Form4();
    QWidget *asking = main;
    QVERIFY(showActive(main));

    MessageWatcher watcher;
    if (how == QLatin1String("button")) {
        QTest::mouseClick(main->findChild<QPushButton *>(QStringLiteral("boutonAide")),
                          Qt::LeftButton);
    } else if (how == QLatin1String("F1")) {
        QTest::keyClick(main, Qt::Key_F1);
    } else if (how == QLatin1String("menu")) {
        main->Aide1->trigger();
    } else {
        main->hide(); // as choosing the quiz does
        QVERIFY(showActive(quiz));
        QTest::keyClick(quiz->Button5, Qt::Key_F1);
        asking = quiz;
    }

    // The document the desktop is asked for is the one beside the game.
    QCOMPARE(opener.asked.size(), 1);
    const QString document = opener.asked.first().toLocalFile();
    QCOMPARE(document, QDir::current().filePath(QStringLiteral("Tervalis.pdf")));
    if (told) {
        QTRY_COMPARE_WITH_TIMEOUT(watcher.text, NotOpened.arg(Desktop::displayPath(document)),
                                  onScreenTimeout);
        QCOMPARE(watcher.owner, asking);
    } else {
        QTest::qWait(100);
        QCOMPARE(watcher.text, QString());
    }
    // Nothing else changes.
    QCOMPARE(main->game().jeu(), 1);
    QCOMPARE(asking->isVisible(), true);
    QVERIFY(!game.windows.Form2()->isVisible());
    QVERIFY(!game.windows.Form3()->isVisible());
}

void TestHelpOpening::missingHelpIsToldWithItsPath_data()
{
    QTest::addColumn<bool>("inQuiz");
    QTest::newRow("F1 in the main window") << false;
    QTest::newRow("F1 in the quiz") << true;
}

// With no help document anywhere, F1 says so and names where the program's own
// copy should be; the desktop is asked nothing.
void TestHelpOpening::missingHelpIsToldWithItsPath()
{
    QFETCH(bool, inQuiz);
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const auto back = qScopeGuard([&before] { QDir::setCurrent(before); });
    const QString programDir = QCoreApplication::applicationDirPath();
    QVERIFY2(Desktop::helpDocument(programDir).isEmpty(),
             "a help document beside the test program: the test needs none there");

    ScriptedOpener opener { ScriptedOpener::Answer::Opens };
    Game game(20261216, opener);
    TForm1 *main = game.windows.Form1();
    QWidget *asking = main;
    QVERIFY(showActive(main));
    MessageWatcher watcher;
    if (inQuiz) {
        main->hide();
        QVERIFY(showActive(game.windows.Form4()));
        asking = game.windows.Form4();
        QTest::keyClick(game.windows.Form4()->Button5, Qt::Key_F1);
    } else {
        QTest::keyClick(main, Qt::Key_F1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(
        watcher.text, Missing.arg(Desktop::displayPath(Desktop::bundledHelpDocument(programDir))),
        onScreenTimeout);
    QCOMPARE(watcher.owner, asking);
    QVERIFY(opener.asked.isEmpty());
    QVERIFY(watcher.text.contains(QDir::toNativeSeparators(QStringLiteral("/Tervalis.pdf"))));
}

// A Windows path in the help's messages wraps anywhere but between its drive
// and the rest; the plain path shows that a message box would cut it there.
void TestHelpOpening::pathInAMessageIsNeverCutAfterItsDrive()
{
    const QString path = QStringLiteral("C:/Program Files/Tervalis/Tervalis.pdf");
    const QString plain = Missing.arg(QStringLiteral("C:\\Program Files\\Tervalis\\Tervalis.pdf"));
    QVERIFY2(cutAfterDrive(plain), "the plain path is never cut: the check sees nothing");
    QVERIFY(!cutAfterDrive(Missing.arg(Desktop::displayPath(path))));
    QVERIFY(!cutAfterDrive(NotOpened.arg(Desktop::displayPath(path))));
    // Only the drive is joined: a path without one is left as it is.
    QCOMPARE(Desktop::displayPath(QStringLiteral("/usr/share/tervalis/Tervalis.pdf")),
             QDir::toNativeSeparators(QStringLiteral("/usr/share/tervalis/Tervalis.pdf")));
}

void TestHelpOpening::commandOpenerReportsItsProgramsVerdict_data()
{
    QTest::addColumn<QString>("opener"); // the script's body, or empty for none
    QTest::addColumn<bool>("failed");
    QTest::newRow("a viewer takes the document") << "exit 0" << false;
    QTest::newRow("no viewer for PDF documents") << "exit 3" << true;
    QTest::newRow("the viewer could not open it") << "exit 4" << true;
    QTest::newRow("the opener dies") << "kill -9 $$" << true;
    QTest::newRow("no opener installed") << "" << true;
}

// The real opener runs the desktop's program and reads its exit status,
// without waiting for it: the game goes on meanwhile.
void TestHelpOpening::commandOpenerReportsItsProgramsVerdict()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no opener program: the shell opens documents (ServicesOpener)");
#endif
    QFETCH(QString, opener);
    QFETCH(bool, failed);

    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("xdg-open"));
    const QString argumentFile = dir.filePath(QStringLiteral("argument"));
    if (!opener.isEmpty()) {
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf %s \"$1\" > '%1'\n%2\n")
                         .arg(argumentFile, opener)
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    }

    CommandOpener command(program);
    int failures = 0;
    const QString document = dir.filePath(QStringLiteral("Tervalis à lire.pdf"));
    command.open(QUrl::fromLocalFile(document), [&failures] { ++failures; });
    QCOMPARE(failures, 0); // not yet: the program has only started

    QTRY_VERIFY_WITH_TIMEOUT(command.findChildren<QProcess *>().isEmpty(), onScreenTimeout);
    QTest::qWait(20); // a second answer would come now
    QCOMPARE(failures, failed ? 1 : 0);
    if (!opener.isEmpty()) {
        QFile argument(argumentFile);
        QVERIFY(argument.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(argument.readAll()), document);
    }
}

QTEST_MAIN(TestHelpOpening)
#include "tst_helpopening.moc"
