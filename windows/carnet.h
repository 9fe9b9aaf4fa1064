// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// "Mon carnet": what a pupil knows in one game. The map drawn small, each
// department in one of four shades (never asked, to learn, on its way,
// known) told apart by lightness and the "to learn" one hatched as well, so
// that every colour vision and a grey print-out read them; how many are
// known, how many are due today, and each region's count. It does not block
// the main window.
#pragma once

#include "game/progress.h"
#include "widgets/sidewindow.h"

#include <array>

class PrinterSource;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;

namespace CarnetMap {

// The four shades, in the order of Progress::Shade.
QColor fill(Progress::Shade shade);
// What the legend calls them.
QString legend(Progress::Shade shade);
// The map of the departments, each in the shade `shadeOf` gives, with its
// legend below, inside `area`.
void paint(QPainter &painter, const QRectF &area, const PupilProgress &pupil, int game);

} // namespace CarnetMap

class CarnetWindow : public SideWindow
{
    Q_OBJECT

public:
    explicit CarnetWindow(PrinterSource &printers);
    ~CarnetWindow() override;

    // The pupil's progress in that game on that day.
    void setCarnet(const PupilProgress &pupil, int game, Progress::Day today);
    int game() const { return m_game; }
    const PupilProgress &pupil() const { return m_pupil; }

    // The lines the window shows, as they are printed.
    QString knownLine() const;
    QString dueLine() const;
    QStringList regionLines() const;

    QComboBox *jeuCarnet = nullptr;
    QPushButton *imprimerCarnet = nullptr;
    QPushButton *fermerCarnet = nullptr;

public slots:
    void imprimerCarnetClick();

private:
    class Map;
    void showGame(int game);
    bool printOn(class QPrinter &printer) const;

    PrinterSource &m_printers;
    PupilProgress m_pupil;
    int m_game = 1;
    Progress::Day m_today = 0;
    QLabel *m_title = nullptr;
    QLabel *m_known = nullptr;
    QLabel *m_due = nullptr;
    QLabel *m_regions = nullptr;
    Map *m_map = nullptr;
};
