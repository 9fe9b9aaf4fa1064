// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for the game in the sizes test: starts as the program does, with
// the size its command line asks for, shows each window in turn where the
// window set puts it, and prints the factor, the screen and each window's
// place and size, one line each, in the program's own pixels.
#include "app/restart.h"
#include "app/scaling.h"
#include "app/windowset.h"
#include "board/Unit1.h"
#include "platform/printing.h"
#include "platform/random.h"
#include "quiz/Unit4.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <memory>

namespace {

class NoRestart final : public Restarter
{
public:
    bool restart(const QStringList &) override { return false; }
};

void report(const char *name, const QWidget *window)
{
    const QRect g = window->frameGeometry();
    std::printf("%s %d %d %d %d %g\n", name, g.x(), g.y(), g.width(), g.height(),
                window->devicePixelRatioF());
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given.append(QString::fromLocal8Bit(argv[i]));
    const WindowSize size = Scaling::sizeFromArguments(given);
    Scaling::ScaleChoice scale(size);
    int arguments = 1;
    const std::unique_ptr<QApplication> app = scale.makeApplication(arguments, argv);

    SeededRandom random([] { return std::uint64_t(1); });
    CurrentPrinter printers;
    WindowSet windows(random, printers);
    NoRestart restarter;
    windows.setSize(scale.size(), restarter, scale.reduced());

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    std::printf("factor %g\n", scale.factor());
    std::printf("sizes %s%s\n", windows.Form1()->tailleNormale->isChecked() ? "normal" : "other",
                scale.reduced() ? " reduced" : "");
    // UTF-8 whatever the system's code page: the test reads it so, on Windows too.
    std::printf("normal %s\n", windows.Form1()->tailleNormale->text().toUtf8().constData());
    std::printf("screen %d %d %d %d\n", screen.x(), screen.y(), screen.width(), screen.height());
    windows.Form1()->show();
    report("main", windows.Form1());
    windows.showAbout();
    report("about", windows.Form2());
    windows.Form2()->hide();
    windows.Form3()->show();
    report("list", windows.Form3());
    windows.Form3()->hide();
    windows.Form4()->show();
    report("quiz", windows.Form4());
    std::printf("environment %s\n",
                qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                    ? qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR"))
                    : "unset");
    return 0;
}
