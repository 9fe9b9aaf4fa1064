// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page the browser's program runs in (built with emscripten only):
// what the page's address asks for, the room the page has, and what the
// program tells the page (a new load, the game's end). The page's own script
// (index.html) shows the end.
#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <utility>

namespace Browser {

// The page's own address.
QUrl pageUrl();
// The value of `key` in the page's address ("?taille=grande"), empty when
// it has none.
QString query(const QString &key);
// The browser window's inner size, in the page's pixels: measured before the
// application exists, to choose the factor the game runs at.
QSizeF viewport();
// Loads the page again with each key set to its value in its address, the
// others left as they are.
void reload(const QList<std::pair<QString, QString>> &items);
// Keeps the page's keys with the application's focus window. When the window
// that had them goes (a list hidden, a selector's list closed), the page's
// focus falls to its body, and Qt 6.8 does not give it back: the keys would
// reach no window. Once the application exists.
void keepKeysWithFocusWindow();
// Tells the page that the game has ended (window.tervalisEnded).
void ended();
// Sets window[name] to a string, for a script of the page to read.
void publish(const char *name, const QString &value);

// Qt 6.8's page windows, scaled (QT_SCALE_FACTOR), take a mouse event's place
// in the window as if the window stood at its unscaled place: off by its
// place's share of the factor, enough to miss a point of the map. The place
// on the screen is right; this mends the place in the window from it, for
// every mouse event of the application's windows. Once the application exists.
void mendScaledMouse();

} // namespace Browser
