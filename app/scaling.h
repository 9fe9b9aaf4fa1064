// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The size the game runs at, for a class that reads it from the back of the
// room. Qt scales every window, face and picture by one factor that it reads
// once, when the application object is made (QT_SCALE_FACTOR): the factor is
// chosen for the screen before that, and a change of size starts the program
// again.
#pragma once

#include "board/Unit1.h"

#include <QSizeF>
#include <QStringList>

#include <array>

namespace Scaling {

// The main window at normal size, the largest of the windows.
inline constexpr QSizeF WindowAtNormalSize(665, 547);
// "Grande taille", where it fits.
inline constexpr double LargeFactor = 1.5;
// What "Grand écran" chooses from: the largest that fits.
inline constexpr std::array<double, 6> ScreenFactors { 1.25, 1.5, 1.75, 2, 2.5, 3 };

// The factor for a size on a screen whose available area is `available`, in
// the pixels of the unscaled program: the main window fits it whole.
double factorFor(WindowSize size, QSizeF available);

// "--grand-ecran" at launch; "--grande-taille" is how a restart asks for the
// other one. Anything else is left alone.
WindowSize sizeFromArguments(const QStringList &arguments);
QStringList argumentsFor(WindowSize size);

// In the browser the page's address asks for the size ("?taille=normale",
// "grande", "ecran"); a page that asks for none gets the largest that fits.
inline constexpr char PageSizeKey[] = "taille";
WindowSize sizeFromPage(const QString &value);
QString pageValueFor(WindowSize size);

// Before the application object exists: measures the screen the game opens on
// (with a short-lived application of its own) and asks Qt for the factor.
// Once the game's application exists, made() gives the programs it starts
// (the PDF viewer, the game itself again) the player's own setting back.
class ScaleChoice
{
public:
    ScaleChoice(WindowSize size, char *program);
    // Where the room is known without asking Qt (a web page's).
    ScaleChoice(WindowSize size, QSizeF available);
    double factor() const { return m_factor; }
    // The size the program runs at: normal when the screen had no room for more.
    WindowSize size() const { return m_factor == 1 ? WindowSize::Normal : m_size; }
    void made();

private:
    void choose(QSizeF available);

    WindowSize m_size;
    double m_factor = 1;
    bool m_set = false;
    bool m_hadOwn = false;
    QByteArray m_own;
};

} // namespace Scaling
