// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for the game in the installed-tree test: copied beside the
// installed program and started from another folder, it asks for the help as
// the "Aide" button does and prints what the desktop was asked to open.
#include "platform/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <cstdio>

class Recorder : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl &url) { std::printf("%s\n", qPrintable(url.toString())); }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Recorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    ServicesOpener opener;
    Desktop::openHelp(opener, {});
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    return 0;
}

#include "helpprobe.moc"
