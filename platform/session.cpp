// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session.h"

#include <QGuiApplication>

namespace Session {

QString platformRequest([[maybe_unused]] const QProcessEnvironment &environment)
{
#ifdef Q_OS_WIN
    // Windows has one window system; Wine passes the host's DISPLAY on.
    return {};
#endif
    // An empty value is no choice: Qt itself reads it so.
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    if (environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    // Wayland stays the fallback for a session whose X server does not answer.
    return QStringLiteral("xcb;wayland");
}

bool placesWindows(QStringView platformName)
{
    // "wayland", and the plugins named after it ("wayland-egl").
    return !platformName.startsWith(u"wayland");
}

bool placesWindows()
{
    return placesWindows(QGuiApplication::platformName());
}

bool isWebPage()
{
    return QGuiApplication::platformName() == u"wasm";
}

} // namespace Session
