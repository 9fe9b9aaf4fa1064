// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "platform/qttranslation.h"
#include "platform/session.h"
#include "widgets/toolkit.h"

#include <QApplication>
#include <QIcon>
#include <QProcessEnvironment>

#include <utility>

namespace Application {

PlatformChoice::PlatformChoice()
{
    const QString platform = Session::platformRequest(QProcessEnvironment::systemEnvironment());
    m_set = !platform.isEmpty();
    if (m_set)
        qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
}

void PlatformChoice::made()
{
    if (std::exchange(m_set, false))
        qunsetenv("QT_QPA_PLATFORM");
}

void present()
{
    // Also the class in WM_CLASS, which the menu entry's StartupWMClass names.
    QApplication::setApplicationName(QStringLiteral("Tervalis"));
    // The menu entry's id: a Wayland compositor names the windows and shows
    // their icon from it.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.tervalis.Tervalis"));
    // The window's own icon at the size window managers draw it; the larger
    // ones come from the installed icon theme by the menu entry's name.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tervalis.png")));
    // The windows' own face for the toolkit's windows too: otherwise menus and
    // message boxes change face and height with whatever fonts the desktop has.
    QApplication::setFont(Toolkit::sansSerif());
    // Qt's own dialogs and buttons in the game's language.
    if (QtTranslation::install().isEmpty())
        qWarning("Tervalis: Qt's French translation (qt6-translations-l10n) is not installed: "
                 "the print and file dialogs speak English.");
}

} // namespace Application
