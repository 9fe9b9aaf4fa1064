// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "app/remembered.h"
#include "app/restart.h"
#include "app/scaling.h"
#include "app/windowset.h"
#include "board/Unit1.h"
#ifdef Q_OS_WIN
#include "platform/bundledfaces.h"
#endif
#include "platform/calendar.h"
#include "platform/classfolder.h"
#include "platform/desktop.h"
#include "platform/preferences.h"
#include "platform/printing.h"
#include "platform/random.h"
#include "text/faces.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // The game reads its size from its command line, or the size kept from
    // the last choice, and nothing else, not even Qt's own options.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given.append(QString::fromLocal8Bit(argv[i]));
    // The size last chosen in the class's menu, unless the command line names one.
    AccountPreferences preferences;
    const WindowSize size = Remembered::startSize(given, preferences);
    Application::PlatformChoice platform;
    Scaling::ScaleChoice scale(size);
    int arguments = 1;
    const std::unique_ptr<QApplication> app = scale.makeApplication(arguments, argv);
    platform.made();
#ifdef Q_OS_WIN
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
    CurrentPrinter printers;
#ifdef Q_OS_WIN
    // The shell opens documents, and says when no program takes PDF files.
    DocumentOpener &opener = Desktop::servicesOpener();
#else
    CommandOpener opener;
#endif
    // Started again at another size, the game and set chosen before.
    const KeptChoices kept = keptFrom(given);
    WindowSet windows(random, printers, opener, kept.game);
    windows.Form1()->setChosenSet(kept.set);
    SystemCalendar clock;
    // The pupils' progress: read once the main window is on the screen.
    windows.setClass(std::make_unique<DiskFolder>(Remembered::classFolder(preferences)), clock);
    windows.setPreferences(preferences);
    ProcessRestarter restarter;
    windows.setSize(scale.size(), restarter, scale.reduced(), scale.largeListed());
    QObject::connect(&windows, &WindowSet::programEnded, app.get(), &QApplication::quit,
                     Qt::QueuedConnection);

    windows.Form1()->show();
    return QApplication::exec();
}
