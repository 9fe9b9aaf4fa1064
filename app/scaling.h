// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The size the game runs at, for a class that reads it from the back of the
// room, and for a screen too small for the normal size. Qt scales every
// window, face and picture by one factor that it reads once, when the
// application object is made (QT_SCALE_FACTOR), and a change of size starts
// the program again.
#pragma once

#include "widgets/windowsize.h"

#include <QApplication>
#include <QSizeF>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace Scaling {

inline constexpr QSizeF WindowAtNormalSize(MainWindowSize);
// "Grande taille", where it fits.
inline constexpr double LargeFactor = 1.5;
// What "Grand écran" chooses from: the largest that fits.
inline constexpr std::array<double, 6> ScreenFactors { 1.25, 1.5, 1.75, 2, 2.5, 3 };

// Room kept below the screen's top for the title bar that the desktop adds
// above a window: reckoned only when the window is made smaller to fit.
inline constexpr double TitleBarRoom = 32;

// The factor for a size on a screen whose available area is `available`, in
// the pixels of the unscaled program: the main window fits it whole. Where
// even the normal size does not fit (a small screen, or a desktop that scales
// everything up), a factor below 1, the largest that fits.
double factorFor(WindowSize size, QSizeF available);

// Whether the class's menu lists the size on that screen: not where a larger
// size gives the same factor ("Grande taille" as large as "Grand écran").
bool listed(WindowSize size, QSizeF available);

// "--grand-ecran" at launch; "--grande-taille" is how a restart asks for the
// other one. Anything else is left alone.
WindowSize sizeFromArguments(const QStringList &arguments);
QStringList argumentsFor(WindowSize size);

// In the browser the page's address asks for the size ("?taille=normale",
// "grande", "ecran"); a page that asks for none gets the largest that fits.
inline constexpr char PageSizeKey[] = "taille";
WindowSize sizeFromPage(const QString &value);
QString pageValueFor(WindowSize size);

// The game's application, at the factor its size takes on the screen it opens
// on. The screen is measured at every start with the application itself, as
// the player's own settings show it (the factor chosen multiplies theirs);
// only when that factor is not 1 is the application made again with it, since
// Qt reads it once. Once made, the programs the game starts (the PDF viewer,
// the game itself again) get the player's own setting back.
class ScaleChoice
{
public:
    explicit ScaleChoice(WindowSize size);
    // Where the room is known before Qt exists (a web page's): the factor is
    // chosen at once, and the application made once.
    ScaleChoice(WindowSize size, QSizeF room);
    std::unique_ptr<QApplication> makeApplication(int &argc, char **argv);
    double factor() const { return m_factor; }
    // The size the program runs at: normal when the screen had no room for more.
    WindowSize size() const { return m_factor <= 1 ? WindowSize::Normal : m_size; }
    // Whether even the normal size was made smaller to fit the screen.
    bool reduced() const { return m_factor < 1; }
    // "Grande taille" is listed on the screen measured.
    bool largeListed() const { return listed(WindowSize::Large, m_available); }

private:
    WindowSize m_size;
    std::optional<QSizeF> m_room;
    double m_factor = 1;
    QSizeF m_available;
};

} // namespace Scaling
