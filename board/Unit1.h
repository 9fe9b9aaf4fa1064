// The main window: the map board and the three map games around it.
//
// The game state lives here, indexed from 1 as the games count (slot 0 is
// unused). Some of it is read back from the controls on purpose: whether a
// game was started comes from the start button's caption, whether a point was
// judged from its colour.
#pragma once

#include "data/placements.h"

#include <QWidget>

#include <array>

class Caption;
class MapPoint;
class QAction;
class QMenu;
class WindowRequests;

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Departments = 96;

    explicit TForm1(WindowRequests &windows);
    ~TForm1() override;

    // --- State shared with the other windows -------------------------------
    // Question texts of the current game; the quiz window rewrites them in
    // place while it is shown.
    std::array<QString, Departments + 1> libelles;
    int jeu = 0; // 1..3 the map games, 4 the quiz

    // --- State of the map games ----------------------------------------------
    std::array<int, Departments + 1> tirage {}; // department asked at each position
    int rang = 0; // current position, 1..96
    std::array<bool, Departments + 1> montres {}; // captions shown during the game
    struct Origins
    {
        std::array<int, Departments + 1> pointTop {}, pointLeft {}, captionTop {}, captionLeft {};
    } origines; // design positions, saved once at creation
    // Per game 1..3; slot 0 unused.
    std::array<int, 4> nb_essais {}, nb_reussites {}, nb_erreurs {};

    // --- Controls ------------------------------------------------------------
    MapPoint *point(int index) const; // Shape<index>
    Caption *caption(int index) const; // Label<index>
    // "Associer départements et numéros" is the selector's choice.
    bool isNumbersGameSelected() const;
    QMenu *PopupMenu1 = nullptr; // also the quiz window's pop-up menu
    QAction *Aide1 = nullptr; // "Aide", F1

    // --- Operations ----------------------------------------------------------
    void InitialiseDept();
    void InitialisePref();
    void InitialiseNum();
    void AfficheDept();
    void AfficheNum();
    void AffichePref();
    void retour_du_quiz();

    void Deptmt_Suivant();
    void erreur();
    void si_faux();
    void raz();
    void montrer_les_noms();

    // --- Handlers --------------------------------------------------------------
    void FormCreate();
    void ComboBox1Change();
    void re_commencerClick();
    void re_commencerMouseUp();
    void ShapeMouseUp(MapPoint *sender);
    void boutonPasseClick();
    void boutonVoirClick();
    void boutonAideClick();
    void Aide1Click();
    void Button1Click(); // "À propos..."
    void LogoClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildBoard();
    void buildPopupMenu();
    void applyLayout(Placements::Layout which);
    void setCounterColor(const QColor &color);
    void showCounts();
    void setAllPoints(bool enabled);
    void paintAllPoints(const QColor &color);
    void countTry(const QString &separator);
    void endGame(const QString &questionText);
    bool isStarted() const;
    bool isGameWindowActive() const;
    void popupMenuAt(const QPoint &globalPos);

    WindowRequests &m_windows;
    std::array<MapPoint *, Departments + 1> m_points {};
    std::array<Caption *, Departments + 1> m_captions {};
    bool m_forwardingRelease = false;
    bool m_logoDoubleClick = false; // the release that ends it opens nothing
};
