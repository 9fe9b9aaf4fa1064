// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The map board of the main window, as a view of the rules: the map picture,
// the 96 points and captions, the keyboard's map, and the lines around them
// (the question, the subject, the counts, the legend, the logo). It builds
// them on its window, in their stacking order, and refresh() draws every one
// of them from the rules' state and the last move's outcome; nothing else
// sets a point, a caption, the question or a count. A click on a point is
// told, not judged.
#pragma once

#include "data/catalogue.h"
#include "data/placements.h"

#include <QObject>

#include <array>

class Caption;
class DensityPicture;
class DimmedMapPicture;
class KeyboardMap;
class MapGame;
class MapPoint;
class QLabel;
class QWidget;

class BoardView : public QObject
{
    Q_OBJECT

public:
    // Builds the board on the window, which owns it and its controls.
    explicit BoardView(QWidget *window);

    void refresh(const MapGame &rules);

    MapPoint *point(int index) const; // Shape<index>
    Caption *caption(int index) const; // Label<index>
    KeyboardMap *keyboardMap() const { return m_map; }
    DensityPicture *logo() const { return m_logo; }

    // The lines around the map, as the board's table builds them.
    struct Lines
    {
        Caption *question = nullptr;
        Caption *essai = nullptr;
        Caption *messageerreur = nullptr;
        Caption *Nbrerreur = nullptr;
        Caption *messagereussi = nullptr;
        Caption *Nbrreussi = nullptr;
        Caption *Label99 = nullptr;
        Caption *deptmt_a_voir = nullptr;
        Caption *progression = nullptr;
        Caption *Label100 = nullptr; // the legend's line for the points out of the game
    };

signals:
    // A mouse button was released over an enabled point, or over a point of
    // the legend (department 0).
    void pointReleased(int department, Qt::MouseButton button);

private:
    void buildBoard();
    void buildLines();
    void showText(Caption *label, const Placements::Row &row) const;

    QWidget *m_window;
    DimmedMapPicture *m_picture = nullptr;
    QLabel *m_confusion = nullptr; // what a wrong click clicked
    std::array<MapPoint *, Catalogue::DepartmentCount + 1> m_points {};
    std::array<Caption *, Catalogue::DepartmentCount + 1> m_captions {};
    KeyboardMap *m_map = nullptr;
    DensityPicture *m_logo = nullptr;
    MapPoint *m_outsideKey = nullptr; // the legend's grey point
    Lines m_lines;
    int m_textsOf = 0; // the game whose help the points show
    Placements::Layout m_layoutShown = Placements::Layout::Design;
    bool m_extentsKnown = false; // the tables' text widths are this machine's
};
