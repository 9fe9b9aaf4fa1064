// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The window tests measure and draw with the game's chosen faces. Without one
// of them every layout check would fail in its own obscure way, so a test
// program stops at once, with one line that says what to install.
#pragma once

#include "text/faces.h"
#ifdef Q_OS_WIN
#include "platform/bundledfaces.h"
#endif

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace TestFaces {

// The face a widget is really drawn with, as the font machinery resolved it.
inline QString faceUsed(const QWidget *widget)
{
    return QFontInfo(widget->font()).family();
}

inline QString chosenFace(Faces::Design design)
{
    return Faces::face(design).family.toString();
}

} // namespace TestFaces

// Runs as soon as the test's application object exists, before any test.
static void requireChosenFaces()
{
    // Tests without a display server draw nothing, and have no fonts to ask.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // A test program run again on a machine emptied of fonts on purpose.
    if (qEnvironmentVariableIsSet("TERVALIS_FACE_WARNINGS"))
        return;
#ifdef Q_OS_WIN
    // As the game does at start-up: the faces come with the program there.
    BundledFaces::load();
#endif
    const QStringList missing = Faces::missing();
    if (missing.isEmpty())
        return;
    std::fprintf(stderr, "FAIL! font not installed: %s (scripts/install-deps.sh installs it)\n",
                 qPrintable(missing.join(QStringLiteral(", "))));
    std::fflush(stderr);
    std::_Exit(1);
}
Q_COREAPP_STARTUP_FUNCTION(requireChosenFaces)
