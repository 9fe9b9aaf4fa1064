// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces chosen for the design fonts: installed, really served, and as wide
// as the design's texts where the layout counts on it.
#include "requirefaces.h"
#include "text/faces.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

class TestChosenFaces : public QObject
{
    Q_OBJECT

private slots:
    void eachDesignFontHasItsOwnFace();
    void servedAsChosen();
    void widthsOfTheDesign_data();
    void widthsOfTheDesign();
    void warningWithNoFontAtAll();
};

void TestChosenFaces::eachDesignFontHasItsOwnFace()
{
    for (const Faces::Face &face : Faces::table) {
        QCOMPARE(&Faces::face(face.design), &face);
        QVERIFY(!face.family.isEmpty() && !face.package.isEmpty());
        QVERIFY2(face.family != face.designFamily, qPrintable(face.family.toString()));
    }
}

// Asked by name, each face is the one fontconfig serves, regular and bold,
// whatever other fonts are installed.
void TestChosenFaces::servedAsChosen()
{
    for (const Faces::Face &face : Faces::table) {
        for (bool bold : { false, true }) {
            const QFont font = Faces::font(face.design, 11, bold);
            const QFontInfo info(font);
            QCOMPARE(info.family(), face.family.toString());
            QCOMPARE(info.bold(), bold);
            QCOMPARE(info.pixelSize(), 11);
        }
    }
}

// The layout was drawn in MS Sans Serif: "Auteur :" 37 and "Fond de carte :"
// 72 pixels wide at 11 pixels; the counter headings leave their counts at
// x 630, 109 pixels from their left edge. The face's versions differ by a pixel
// here and there (Debian 13's FreeSans draws "Fond de carte :" 71 wide), so a
// face passes within two pixels of the design.
void TestChosenFaces::widthsOfTheDesign_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");

    QTest::newRow("about, author") << "Auteur :" << false << 37 - 2 << 37 + 2;
    QTest::newRow("about, map") << "Fond de carte :" << false << 72 - 2 << 72 + 2;
    QTest::newRow("errors heading") << "Nombre d'erreurs : " << true << 90 << 109;
    QTest::newRow("right answers heading") << "bonnes réponses : " << true << 90 << 109;
}

void TestChosenFaces::widthsOfTheDesign()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(int, least);
    QFETCH(int, most);

    const QFontMetrics metrics(Faces::font(Faces::Design::MsSansSerif, 11, bold));
    const int width = metrics.horizontalAdvance(text);
    QVERIFY2(width >= least && width <= most, qPrintable(QString::number(width)));
}

// On a machine without a single font the texts are empty boxes: the warning
// says so rather than promise a face that stands in.
void TestChosenFaces::warningWithNoFontAtAll()
{
#ifdef Q_OS_WIN
    QSKIP("the fonts are emptied through fontconfig, which Windows does not use");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile config(dir.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>%1</cachedir>"
                                "</fontconfig>\n")
                     .arg(dir.filePath(QStringLiteral("cache")))
                     .toUtf8());
    config.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TERVALIS_FACE_WARNINGS"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), int(std::size(Faces::table)));
    for (std::size_t i = 0; i < std::size(Faces::table); ++i) {
        const QString &line = lines[qsizetype(i)];
        QVERIFY2(line.contains(Faces::table[i].family) && line.contains(Faces::table[i].package)
                     && line.contains(QLatin1String("empty boxes"))
                     && !line.contains(QLatin1String("stands in")),
                 qPrintable(line));
    }
}

// Run with TERVALIS_FACE_WARNINGS, it prints what start-up would warn of the
// faces, one line each, for the test above.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("TERVALIS_FACE_WARNINGS")) {
        for (const QString &line : Faces::missingWarnings())
            std::printf("%s\n", qPrintable(line));
        return 0;
    }
    TestChosenFaces test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_faces.moc"
