// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The sizes for the class: the factor each size takes on a screen, the
// windows' places and sizes once the program starts at it (a program of its
// own per screen, since Qt reads the factor once), and the menu that starts
// the game again at another size, behind its seam.
#include "app/restart.h"
#include "app/scaling.h"
#include "board/Unit1.h"
#include "boardsupport.h"
#include "game/mapgame.h"
#include "quiz/Unit4.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

#include <functional>
#include <set>

namespace {

class RecordingRestarter final : public Restarter
{
public:
    bool restart(const QStringList &arguments) override
    {
        asked.append(arguments);
        return starts;
    }

    QList<QStringList> asked;
    bool starts = true;
};

// Presses a button of the next message box, by its name.
void answerNextBox(const QString &button, QString *text = nullptr)
{
    QTimer::singleShot(0, [button, text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        if (text)
            *text = box->text();
        auto *pressed = box->findChild<QPushButton *>(button);
        QVERIFY(pressed);
        pressed->click();
    });
}

struct Place
{
    QRect geometry;
    double ratio = 0;
};

} // namespace

class TestSizes : public QObject
{
    Q_OBJECT

private slots:
    void factorForTheScreen_data();
    void factorForTheScreen();
    void arguments();
    void pageAddress();
    void pageAddressKeepsTheGameAndTheSet_data();
    void pageAddressKeepsTheGameAndTheSet();
    void scaleForAPage();
    void windowsAtEachSize_data();
    void windowsAtEachSize();
    void menuOffersTheSizes();
    void sizesOfferedOnlyWhenNothingIsLost_data();
    void sizesOfferedOnlyWhenNothingIsLost();
    void restartAfterSayingSo_data();
    void restartAfterSayingSo();
    void failedRestartKeepsTheGame();
    void aSizeAsLargeAsALargerOneIsNotListed_data();
    void aSizeAsLargeAsALargerOneIsNotListed();
    void theRestartKeepsTheGameAndTheSet_data();
    void theRestartKeepsTheGameAndTheSet();
};

void TestSizes::factorForTheScreen_data()
{
    QTest::addColumn<WindowSize>("size");
    QTest::addColumn<QSizeF>("available");
    QTest::addColumn<double>("factor");

    const QSizeF fullHd(1920, 1080), laptop(1366, 768), fullHdPanel(1920, 1040);
    QTest::newRow("normal, 1080p") << WindowSize::Normal << fullHd << 1.0;
    QTest::newRow("large, 1080p") << WindowSize::Large << fullHd << 1.5;
    QTest::newRow("large, laptop") << WindowSize::Large << laptop << 1.25;
    QTest::newRow("large, too small") << WindowSize::Large << QSizeF(800, 600) << 1.0;
    QTest::newRow("screen, 1080p") << WindowSize::Projector << fullHd << 1.75;
    QTest::newRow("screen, 1080p under a panel") << WindowSize::Projector << fullHdPanel << 1.75;
    QTest::newRow("screen, laptop") << WindowSize::Projector << laptop << 1.25;
    QTest::newRow("screen, 1280x1024") << WindowSize::Projector << QSizeF(1280, 1024) << 1.75;
    QTest::newRow("screen, 1440p") << WindowSize::Projector << QSizeF(2560, 1440) << 2.5;
    QTest::newRow("screen, 4K") << WindowSize::Projector << QSizeF(3840, 2160) << 3.0;
    QTest::newRow("screen, exactly twice") << WindowSize::Projector << QSizeF(1330, 1094) << 2.0;
    QTest::newRow("screen, a pixel short of twice")
        << WindowSize::Projector << QSizeF(1329, 1094) << 1.75;
    QTest::newRow("screen, too small") << WindowSize::Projector << QSizeF(1024, 600) << 1.0;
    // Not even the normal size fits: the largest that does, in hundredths,
    // with room for the title bar.
    QTest::newRow("normal, laptop at 150 %") << WindowSize::Normal << QSizeF(911, 512) << 0.87;
    QTest::newRow("large, laptop at 150 %") << WindowSize::Large << QSizeF(911, 512) << 0.87;
    QTest::newRow("screen, 1080p at 300 %") << WindowSize::Projector << QSizeF(640, 360) << 0.59;
    QTest::newRow("normal, too narrow") << WindowSize::Normal << QSizeF(600, 900) << 0.9;
    QTest::newRow("normal, no screen") << WindowSize::Normal << QSizeF() << 1.0;
}

void TestSizes::factorForTheScreen()
{
    QFETCH(WindowSize, size);
    QFETCH(QSizeF, available);
    QFETCH(double, factor);
    QCOMPARE(Scaling::factorFor(size, available), factor);
}

void TestSizes::arguments()
{
    for (WindowSize size : { WindowSize::Normal, WindowSize::Large, WindowSize::Projector })
        QCOMPARE(Scaling::sizeFromArguments(Scaling::argumentsFor(size)), size);
    QCOMPARE(Scaling::argumentsFor(WindowSize::Projector), QStringList { "--grand-ecran" });
    QCOMPARE(Scaling::sizeFromArguments({ "--grand-ecran" }), WindowSize::Projector);
    QCOMPARE(Scaling::sizeFromArguments({ "--autre", "--grand-ecran" }), WindowSize::Projector);
    QCOMPARE(Scaling::sizeFromArguments({ "--autre" }), WindowSize::Normal);
    QCOMPARE(Scaling::sizeFromArguments({}), WindowSize::Normal);
}

// The browser's page: a size in its address, the largest that fits without one.
void TestSizes::pageAddress()
{
    for (WindowSize size : { WindowSize::Normal, WindowSize::Large, WindowSize::Projector })
        QCOMPARE(Scaling::sizeFromPage(Scaling::pageValueFor(size)), size);
    QCOMPARE(Scaling::pageValueFor(WindowSize::Normal), QStringLiteral("normale"));
    QCOMPARE(Scaling::sizeFromPage(QString()), WindowSize::Projector);
    QCOMPARE(Scaling::sizeFromPage(QStringLiteral("immense")), WindowSize::Projector);
    // A reload asks with the restart's own arguments.
    QCOMPARE(
        Scaling::pageValueFor(Scaling::sizeFromArguments(Scaling::argumentsFor(WindowSize::Large))),
        QStringLiteral("grande"));
}

// In the browser a change of size loads the page again with the restart's
// arguments in its address; read back, the address changes nothing but a
// choice among the games and sets offered, whatever it says.
void TestSizes::pageAddressKeepsTheGameAndTheSet_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    const QStringList whole { "--jeu=1", "--ensemble=tout" };
    QTest::newRow("nothing") << QString() << whole;
    QTest::newRow("a region") << "taille=ecran&jeu=3&ensemble=region:3"
                              << QStringList { "--jeu=3", "--ensemble=region:3" };
    QTest::newRow("a short round")
        << "jeu=2&ensemble=hasard" << QStringList { "--jeu=2", "--ensemble=hasard" };
    QTest::newRow("the mistakes") << "ensemble=liste:29,22,56"
                                  << QStringList { "--jeu=1", "--ensemble=liste:29,22,56" };
    QTest::newRow("the quiz is no map game") << "jeu=4" << whole;
    QTest::newRow("no such game or region") << "jeu=9&ensemble=region:99" << whole;
    QTest::newRow("not a number") << "jeu=2x&ensemble=region:x" << whole;
    QTest::newRow("a department twice") << "ensemble=liste:29,29" << whole;
    QTest::newRow("no such department") << "ensemble=liste:0,97" << whole;
    QTest::newRow("an empty list") << "ensemble=liste:" << whole;
    QTest::newRow("an argument inside a value")
        << "jeu=--ensemble%3Dhasard&ensemble=%20hasard" << whole;
}

void TestSizes::pageAddressKeepsTheGameAndTheSet()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    const QUrlQuery page(query);
    QCOMPARE(argumentsFor(keptFrom(argumentsFromPage(page))), expected);

    // Written by a restart, read back the same.
    const KeptChoices kept = keptFrom(argumentsFromPage(page));
    QUrl again(QStringLiteral("https://ecole.example/tervalis/?classe=cm2"));
    QUrlQuery items(again);
    for (const auto &[key, value] :
         pageItemsFor(Scaling::argumentsFor(WindowSize::Large) + argumentsFor(kept)))
        items.addQueryItem(key, value);
    again.setQuery(items);
    const QUrlQuery readBack(again.toString(QUrl::FullyEncoded).section(QLatin1Char('?'), 1));
    QCOMPARE(keptFrom(argumentsFromPage(readBack)), kept);
    QCOMPARE(readBack.queryItemValue(QLatin1String(Scaling::PageSizeKey)),
             QStringLiteral("grande"));
    QCOMPARE(readBack.queryItemValue(QStringLiteral("classe")), QStringLiteral("cm2"));
}

// The page's room, measured before Qt exists, chooses the factor at once, as
// a screen's does once the application measures it.
void TestSizes::scaleForAPage()
{
    const Scaling::ScaleChoice laptop(WindowSize::Projector, QSizeF(1366, 768));
    QCOMPARE(laptop.factor(), 1.25);
    QCOMPARE(laptop.size(), WindowSize::Projector);
    const Scaling::ScaleChoice fullHd(WindowSize::Large, QSizeF(1920, 1080));
    QCOMPARE(fullHd.factor(), Scaling::LargeFactor);
    const Scaling::ScaleChoice normal(WindowSize::Normal, QSizeF(1920, 1080));
    QCOMPARE(normal.factor(), 1.0);
    QVERIFY(!normal.reduced());
    // A page too small for more runs at the normal size, or smaller.
    const Scaling::ScaleChoice small(WindowSize::Projector, QSizeF(800, 600));
    QCOMPARE(small.size(), WindowSize::Normal);
    const Scaling::ScaleChoice tiny(WindowSize::Normal, QSizeF(500, 400));
    QVERIFY(tiny.reduced());
    QCOMPARE(tiny.size(), WindowSize::Normal);
}

void TestSizes::windowsAtEachSize_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("desktop"); // the desktop's own scaling, from its dots per inch
    QTest::addColumn<QString>("own"); // the player's QT_SCALE_FACTOR, if any
    QTest::addColumn<QString>("argument");
    QTest::addColumn<double>("factor");

    const QSize fullHd(1920, 1080), laptop(1366, 768);
    QTest::newRow("normal") << fullHd << 1.0 << QString() << QString() << 1.0;
    QTest::newRow("large, 1080p") << fullHd << 1.0 << QString() << "--grande-taille" << 1.5;
    QTest::newRow("screen, 1080p") << fullHd << 1.0 << QString() << "--grand-ecran" << 1.75;
    QTest::newRow("screen, laptop") << laptop << 1.0 << QString() << "--grand-ecran" << 1.25;
    QTest::newRow("screen, too small")
        << QSize(1024, 600) << 1.0 << QString() << "--grand-ecran" << 1.0;
    QTest::newRow("normal, laptop, QT_SCALE_FACTOR 1.5")
        << laptop << 1.0 << "1.5" << QString() << 0.87;
    QTest::newRow("normal, laptop, desktop at 150 %")
        << laptop << 1.5 << QString() << QString() << 0.87;
    QTest::newRow("screen, 1080p, QT_SCALE_FACTOR 3") << fullHd << 1.0 << "3"
                                                      << "--grand-ecran" << 0.59;
    QTest::newRow("screen, 1080p, desktop at 200 %")
        << fullHd << 2.0 << QString() << "--grand-ecran" << 0.92;
}

// Places in the program's own pixels: the screen's pixels divided by the factor.
void TestSizes::windowsAtEachSize()
{
    QFETCH(QSize, screen);
    QFETCH(double, desktop);
    QFETCH(QString, own);
    QFETCH(QString, argument);
    QFETCH(double, factor);
    const double ratio = desktop * (own.isEmpty() ? 1 : own.toDouble()) * factor;

    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"({ "screens": [ { "name": "screen", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1 } ] })")
                   .arg(screen.width())
                   .arg(screen.height())
                   .arg(96 * desktop)
                   .toUtf8());
    file.close();

    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Named from the probe's own folder: Qt splits the platform's options at
    // colons, and a Windows path has one after its drive letter.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=screen.json"));
    if (own.isEmpty())
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    else
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), own);
    probe.setProcessEnvironment(environment);
    probe.setWorkingDirectory(dir.path());
    probe.start(QStringLiteral(TERVALIS_SIZE_PROBE),
                argument.isEmpty() ? QStringList() : QStringList { argument });
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);

    QMap<QString, Place> places;
    QRect available;
    double chosen = 0;
    QString environmentAfter;
    QString ticked;
    QString normalLine;
    for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith(QLatin1String("sizes ")))
            ticked = text.mid(6);
        if (text.startsWith(QLatin1String("normal ")))
            normalLine = text.mid(7);
        // Windows ends the probe's lines with \r\n.
        const QStringList f = QString::fromUtf8(line).trimmed().split(' ', Qt::SkipEmptyParts);
        if (f.size() == 2 && f[0] == "factor")
            chosen = f[1].toDouble();
        else if (f.size() == 2 && f[0] == "environment")
            environmentAfter = f[1];
        else if (f.size() == 5 && f[0] == "screen")
            available = QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
        else if (f.size() == 6)
            places[f[0]] = { QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()),
                             f[5].toDouble() };
    }
    QCOMPARE(chosen, factor);
    // The programs the game starts do not inherit its factor, only the player's.
    QCOMPARE(environmentAfter, own.isEmpty() ? QStringLiteral("unset") : own);
    // Made smaller, the normal size is the one ticked, and its line says why.
    if (factor <= 1)
        QCOMPARE(ticked, factor < 1 ? QStringLiteral("normal reduced") : QStringLiteral("normal"));
    QCOMPARE(normalLine,
             factor < 1 ? QStringLiteral("Taille normale (réduite pour tenir dans l’écran)")
                        : QStringLiteral("Taille normale"));
    QCOMPARE(places.size(), 4);

    // Every window at its size in the program's pixels, so all grow alike.
    const QSize sizes[] = { { 665, 547 }, { 369, 244 }, { 442, 348 }, { 629, 396 } };
    const char *names[] = { "main", "about", "list", "quiz" };
    for (int i = 0; i < 4; ++i) {
        const Place &p = places[names[i]];
        QCOMPARE(p.geometry.size(), sizes[i]);
        QVERIFY2(qAbs(p.ratio - ratio) < 1e-4, names[i]);
        // Nothing cut: whole on the screen.
        QVERIFY2(available.contains(p.geometry), names[i]);
    }
    const QRect main = places["main"].geometry;
    // At the normal size, asked or for want of room, the design place.
    if (factor == 1) {
        QCOMPARE(main.topLeft(), QPoint(99, 9));
    } else {
        QVERIFY(qAbs(main.center().x() - available.center().x()) <= 1);
        QVERIFY(qAbs(main.center().y() - available.center().y()) <= 1);
    }
    // The others keep their places relative to the main window.
    QCOMPARE(places["about"].geometry.topLeft() - main.topLeft(), QPoint(146, 137));
    for (const char *centred : { "list", "quiz" })
        QVERIFY2((places[centred].geometry.center() - main.center()).manhattanLength() <= 2,
                 centred);
}

void TestSizes::menuOffersTheSizes()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    auto *button = form->findChild<QPushButton *>(QStringLiteral("boutonClasse"));
    QVERIFY(showActive(form));
    QTest::mouseClick(button, Qt::LeftButton);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("menuClasse"));
    // Below the button (moved aside where the screen ends).
    QCOMPARE(menu->pos().y(), button->mapToGlobal(button->rect().bottomLeft()).y());
    QStringList texts;
    for (QAction *action : menu->actions())
        texts.append(action->text());
    QCOMPARE(texts,
             (QStringList { "Taille normale", "Grande taille", "Grand écran", QString(),
                            "Imprimer une carte muette", "Imprimer le corrigé" }));
    for (const char *name :
         { "tailleNormale", "grandeTaille", "grandEcran", "imprimerCarte", "imprimerCorrige" }) {
        auto *action = form->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        QVERIFY2(action && menu->actions().contains(action), name);
    }
    // The window's own menu keeps its single item.
    QCOMPARE(form->PopupMenu1->actions().size(), 1);

    menu->close();
    RecordingRestarter restarter;
    game.windows.setSize(WindowSize::Projector, restarter);
    emit menu->aboutToShow();
    QVERIFY(form->grandEcran->isChecked());
    QVERIFY(!form->tailleNormale->isChecked());
    QVERIFY(form->tailleNormale->isEnabled());
}

void TestSizes::sizesOfferedOnlyWhenNothingIsLost_data()
{
    QTest::addColumn<std::function<void(WindowSet &)>>("play");
    QTest::addColumn<bool>("offered");

    using Play = std::function<void(WindowSet &)>;
    QTest::newRow("fresh start") << Play([](WindowSet &) {}) << true;
    QTest::newRow("map game started")
        << Play([](WindowSet &w) { w.Form1()->re_commencerClick(); }) << false;
    QTest::newRow("map game answered") << Play([](WindowSet &w) {
        w.Form1()->re_commencerClick();
        w.Form1()->ShapeMouseUp(w.Form1()->game().asked());
    }) << false;
    QTest::newRow("map game over") << Play([](WindowSet &w) {
        w.Form1()->re_commencerClick();
        while (w.Form1()->game().moves().answer)
            w.Form1()->ShapeMouseUp(w.Form1()->game().asked());
    }) << true;
    // The quiz cannot be left once its series is begun: back on the map, the
    // series started is left behind.
    QTest::newRow("back from a quiz started") << Play([](WindowSet &w) {
        TForm4 *quiz = w.Form4();
        quiz->show();
        quiz->findChild<QPushButton *>(QStringLiteral("Button5"))->click(); // "&Commencer"
        quiz->findChild<QPushButton *>(QStringLiteral("Button4"))->click(); // "R&etour"
        QVERIFY(w.Form1()->isVisible());
    }) << true;
}

void TestSizes::sizesOfferedOnlyWhenNothingIsLost()
{
    QFETCH(std::function<void(WindowSet &)>, play);
    QFETCH(bool, offered);

    Game game;
    RecordingRestarter restarter;
    game.windows.setSize(WindowSize::Normal, restarter);
    play(game.windows);
    TForm1 *form = game.windows.Form1();
    emit form->findChild<QMenu *>(QStringLiteral("menuClasse"))->aboutToShow();
    QCOMPARE(game.windows.maySizeChange(), offered);
    for (QAction *size : { form->tailleNormale, form->grandeTaille, form->grandEcran })
        QCOMPARE(size->isEnabled(), offered);
    // Not offered, each other size's line says when it will be.
    const QString later = offered ? QString() : QStringLiteral(" (à la fin de la partie)");
    QCOMPARE(form->tailleNormale->text(), QStringLiteral("Taille normale"));
    QCOMPARE(form->grandeTaille->text(), QStringLiteral("Grande taille") + later);
    QCOMPARE(form->grandEcran->text(), QStringLiteral("Grand écran") + later);
    // Not offered, a size asked all the same changes nothing.
    if (!offered) {
        form->grandEcran->trigger();
        QVERIFY(restarter.asked.isEmpty());
        QCOMPARE(game.windows.size(), WindowSize::Normal);
    }
}

void TestSizes::restartAfterSayingSo_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("grand écran") << "relancer"
                                 << "grandEcran"
                                 << QStringList { "--grand-ecran", "--jeu=1", "--ensemble=tout" };
    QTest::newRow("grande taille")
        << "relancer"
        << "grandeTaille" << QStringList { "--grande-taille", "--jeu=1", "--ensemble=tout" };
    QTest::newRow("cancelled") << "annuler"
                               << "grandEcran" << QStringList { "none" };
}

void TestSizes::restartAfterSayingSo()
{
    QFETCH(QString, answer);
    QFETCH(QString, action);
    QFETCH(QStringList, arguments);

    Game game;
    RecordingRestarter restarter;
    game.windows.setSize(WindowSize::Normal, restarter);
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    QSignalSpy ended(&game.windows, &WindowSet::programEnded);
    QString said;
    answerNextBox(answer, &said);
    form->findChild<QAction *>(action)->trigger();
    QVERIFY(said.contains(QStringLiteral("se relance")));
    QVERIFY(said.contains(QStringLiteral("les essais recommencent à 0")));
    if (arguments == QStringList { "none" }) {
        QVERIFY(restarter.asked.isEmpty());
        QCOMPARE(ended.size(), 0);
        QVERIFY(form->isVisible());
        QVERIFY(form->tailleNormale->isChecked());
    } else {
        QCOMPARE(restarter.asked, QList<QStringList> { arguments });
        QCOMPARE(ended.size(), 1);
    }
    // The size the program runs at asks for nothing.
    restarter.asked.clear();
    form->tailleNormale->trigger();
    QVERIFY(restarter.asked.isEmpty());
}

void TestSizes::failedRestartKeepsTheGame()
{
    Game game;
    RecordingRestarter restarter;
    restarter.starts = false;
    game.windows.setSize(WindowSize::Normal, restarter);
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    QSignalSpy ended(&game.windows, &WindowSet::programEnded);
    answerNextBox(QStringLiteral("relancer"));
    MessageWatcher watcher;
    form->grandEcran->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!watcher.text.isEmpty(), onScreenTimeout);
    QVERIFY(watcher.text.contains(QStringLiteral("n’a pas pu se relancer")));
    QCOMPARE(ended.size(), 0);
    QVERIFY(form->tailleNormale->isChecked());
}

// At 1366 x 768 "Grande taille" would be the 1.25 of "Grand écran": only
// "Grand écran" is listed, and ticked when the program runs at that factor.
void TestSizes::aSizeAsLargeAsALargerOneIsNotListed_data()
{
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<bool>("largeListed");
    QTest::newRow("1920 x 1080") << QSizeF(1920, 1080) << true;
    QTest::newRow("1280 x 1024") << QSizeF(1280, 1024) << true;
    QTest::newRow("1366 x 768 under a panel") << QSizeF(1366, 741) << false;
    QTest::newRow("too small for either") << QSizeF(800, 600) << false;
}

void TestSizes::aSizeAsLargeAsALargerOneIsNotListed()
{
    QFETCH(QSizeF, screen);
    QFETCH(bool, largeListed);
    QVERIFY(Scaling::listed(WindowSize::Normal, screen));
    QVERIFY(Scaling::listed(WindowSize::Projector, screen));
    QCOMPARE(Scaling::listed(WindowSize::Large, screen), largeListed);

    Game game;
    RecordingRestarter restarter;
    game.windows.setSize(WindowSize::Large, restarter, false, largeListed);
    TForm1 *form = game.windows.Form1();
    emit form->findChild<QMenu *>(QStringLiteral("menuClasse"))->aboutToShow();
    QCOMPARE(form->grandeTaille->isVisible(), largeListed);
    QCOMPARE(form->grandeTaille->isChecked(), largeListed);
    QCOMPARE(form->grandEcran->isChecked(), !largeListed);
}

// The restart asks for the same game and set, and the program started with
// those arguments has them chosen; the question says what is kept.
void TestSizes::theRestartKeepsTheGameAndTheSet_data()
{
    QTest::addColumn<int>("game"); // the selector's entry
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("argument");
    QTest::newRow("departments, the whole country") << 0 << "Toute la France"
                                                    << "--ensemble=tout";
    QTest::newRow("prefectures, a short round") << 1 << "20 départements au hasard"
                                                << "--ensemble=hasard";
    QTest::newRow("numbers, Bretagne") << 2 << "Bretagne"
                                       << "--ensemble=region:3";
    QTest::newRow("departments, the mistakes") << 0 << "Mes erreurs"
                                               << "--ensemble=liste:";
}

void TestSizes::theRestartKeepsTheGameAndTheSet()
{
    QFETCH(int, game);
    QFETCH(QString, set);
    QFETCH(QString, argument);
    Game first;
    RecordingRestarter restarter;
    first.windows.setSize(WindowSize::Normal, restarter);
    TForm1 *form = first.windows.Form1();
    QVERIFY(showActive(form));
    auto *regions = form->findChild<QComboBox *>(QStringLiteral("ComboRegion"));
    std::vector<int> mistakes;
    if (set == QLatin1String("Mes erreurs")) {
        mistakes = { 29, 22, 56 };
        form->playMistakes(MapGame::DepartmentsGame, mistakes);
        form->boutonPasseClick();
        form->boutonPasseClick();
        form->boutonPasseClick();
    } else {
        choose(form, game);
        const int entry = regions->findText(set);
        QVERIFY(entry >= 0);
        regions->setCurrentIndex(entry);
        emit regions->activated(entry);
    }
    QString said;
    answerNextBox(QStringLiteral("relancer"), &said);
    form->grandEcran->trigger();
    QVERIFY2(said.contains(QStringLiteral("Il garde le jeu et les départements choisis")),
             qPrintable(said));
    QVERIFY2(said.contains(set), qPrintable(said));
    QVERIFY2(
        said.contains(form->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->currentText()),
        qPrintable(said));
    QCOMPARE(restarter.asked.size(), 1);
    const QStringList arguments = restarter.asked.first();
    QCOMPARE(arguments.value(0), QStringLiteral("--grand-ecran"));
    QCOMPARE(arguments.value(1), QStringLiteral("--jeu=%1").arg(game + 1));
    QVERIFY2(arguments.value(2).startsWith(argument), qPrintable(arguments.value(2)));

    // The program started again.
    const KeptChoices kept = keptFrom(arguments);
    Game again;
    QCOMPARE(kept.game, game + 1);
    WindowSet &windows = again.windows;
    windows.Form1()->FormCreate(kept.game);
    windows.Form1()->setChosenSet(kept.set);
    TForm1 *restarted = windows.Form1();
    QCOMPARE(restarted->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->currentIndex(), game);
    QCOMPARE(restarted->findChild<QComboBox *>(QStringLiteral("ComboRegion"))->currentText(), set);
    restarted->re_commencerClick();
    if (!mistakes.empty()) {
        const std::vector<int> &dealt = restarted->game().departments();
        QCOMPARE(std::set<int>(dealt.begin(), dealt.end()),
                 std::set<int>(mistakes.begin(), mistakes.end()));
    }
    QCOMPARE(restarted->game().nb_essais(kept.game), 0);
    QCOMPARE(keptFrom(argumentsFor(kept)), kept);
}

QTEST_MAIN(TestSizes)
#include "tst_sizes.moc"
