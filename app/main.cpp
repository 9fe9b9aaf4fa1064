// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "app/remembered.h"
#include "app/restart.h"
#include "app/scaling.h"
#include "app/windowset.h"
#include "board/Unit1.h"
#ifdef TERVALIS_BUNDLED_FACES
#include "platform/bundledfaces.h"
#endif
#include "platform/calendar.h"
#include "platform/classfolder.h"
#include "platform/desktop.h"
#include "platform/memory.h"
#include "platform/preferences.h"
#include "platform/printing.h"
#include "platform/random.h"
#include "text/faces.h"
#ifdef Q_OS_WASM
#include "platform/browser.h"
#include "platform/browserstorage.h"
#include "platform/downloadprinter.h"

#include <QUrlQuery>
#endif
#ifdef TERVALIS_WEB_TEST_HOOK
#include "app/webprobe.h"
#endif

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // The pictures each game makes and frees go back to the system whole:
    // memory stays level over a day of games.
    Memory::keepLargeBlocksApart();
    AccountPreferences preferences;
#ifdef Q_OS_WASM
    // In the browser, the size from the page's address (or the one last
    // chosen in this browser), the factor for the page's room; the game and
    // the set from the address too, after a change of size.
    Q_UNUSED(argc);
    const QStringList given = argumentsFromPage(QUrlQuery(Browser::pageUrl()));
    const WindowSize size = Remembered::pageStartSize(
        Browser::query(QLatin1String(Scaling::PageSizeKey)), preferences);
    Scaling::ScaleChoice scale(size, Browser::viewport());
#else
    // The game reads its size from its command line, or the size kept from
    // the last choice, and nothing else, not even Qt's own options.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given.append(QString::fromLocal8Bit(argv[i]));
    // The size last chosen in the class's menu, unless the command line names one.
    const WindowSize size = Remembered::startSize(given, preferences);
    Scaling::ScaleChoice scale(size);
#endif
    Application::PlatformChoice platform;
    int arguments = 1;
    const std::unique_ptr<QApplication> app = scale.makeApplication(arguments, argv);
    platform.made();
#ifdef Q_OS_WASM
    Browser::mendScaledMouse();
    Browser::keepKeysWithFocusWindow();
#endif
#ifdef TERVALIS_BUNDLED_FACES
    for (const QString &face : BundledFaces::load())
        qWarning("Tervalis: the face %s could not be loaded.", qPrintable(face));
#endif
    Application::present();
    // A chosen face that is not installed is served by another one, or by
    // none: say which, once.
    for (const QString &line : Faces::missingWarnings())
        qWarning("Tervalis: %s", qPrintable(line));
    // The program ends with the main window only, whatever else is shown.
    QApplication::setQuitOnLastWindowClosed(false);

    SeededRandom random;
#ifdef Q_OS_WASM
    // No printer and no program to start: prints are downloads, the help
    // opens in a tab, another size loads the page again.
    DownloadPrinters printers;
    DocumentOpener &opener = Desktop::servicesOpener();
    PageRestarter restarter;
#elif defined(Q_OS_WIN)
    CurrentPrinter printers;
    // The shell opens documents, and says when no program takes PDF files.
    DocumentOpener &opener = Desktop::servicesOpener();
    ProcessRestarter restarter;
#else
    CurrentPrinter printers;
    CommandOpener opener;
    ProcessRestarter restarter;
#endif
    // Started again at another size, the game and set chosen before.
    const KeptChoices kept = keptFrom(given);
    WindowSet windows(random, printers, opener, kept.game);
    windows.Form1()->setChosenSet(kept.set);
    SystemCalendar clock;
    // The pupils' progress: read once the main window is on the screen.
#ifdef Q_OS_WASM
    // In the browser's own storage for the site, loaded meanwhile.
    windows.setClass(std::make_unique<BrowserFolder>(ClassFolders::defaultPath()), clock);
    windows.awaitClass();
    BrowserStorage::keep(ClassFolders::defaultPath(), [&windows](bool) { windows.classArrived(); });
#else
    windows.setClass(std::make_unique<DiskFolder>(Remembered::classFolder(preferences)), clock);
#endif
    windows.setPreferences(preferences);
    windows.setSize(scale.size(), restarter, scale.reduced(), scale.largeListed());
#ifdef Q_OS_WASM
    // A page's program does not end: its windows go, and the page says so.
    QObject::connect(&windows, &WindowSet::programEnded, app.get(), [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->hide();
        Browser::ended();
    });
#else
    QObject::connect(&windows, &WindowSet::programEnded, app.get(), &QApplication::quit,
                     Qt::QueuedConnection);
#endif

    // Normal, not the platform's default: the browser's opens windows full-page.
    windows.Form1()->showNormal();
#ifdef TERVALIS_WEB_TEST_HOOK
    WebProbe probe(windows);
#endif
    return QApplication::exec();
}
