// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the map board (BoardView) and the selector, the buttons
// and the menu of the three map games around it. The games' rules are
// MapGame's; this window turns the player's clicks into its moves, asks for
// the board's refresh, and tells the window set through its signals what
// concerns another window.
#pragma once

#include "data/catalogue.h"
#include "data/placements.h"
#include "game/mapgame.h"
#include "widgets/windowsize.h"

#include <QWidget>

#include <array>
#include <vector>

class BoardView;
class Caption;
class DensityPicture;
class KeyboardMap;
class MapPoint;
class PlayerSelector;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class RandomSource;

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(RandomSource &random);
    ~TForm1() override;

    // --- State of the map games ----------------------------------------------
    const MapGame &game() const { return m_game; }
    // The question text of a department in the current game. For the tests:
    // the board shows one department's at a time, they check all 96 at once.
    QString libelle(int department) const;

    // --- Controls ------------------------------------------------------------
    MapPoint *point(int index) const; // Shape<index>
    KeyboardMap *keyboardMap() const; // the map's stop in the tab chain
    Caption *caption(int index) const; // Label<index>
    QPushButton *closeButton() const { return m_ui.BitBtn1; } // "&Fermer"
    // "Associer départements et numéros" is the current game.
    bool isNumbersGameSelected() const;
    QMenu *PopupMenu1 = nullptr; // also the quiz window's pop-up menu
    QAction *Aide1 = nullptr; // "Aide", F1
    // The class's menu, behind "Pour la cl&asse...".
    QAction *tailleNormale = nullptr;
    QAction *grandeTaille = nullptr;
    QAction *grandEcran = nullptr;
    QAction *imprimerCarte = nullptr; // "Imprimer une carte muette"
    QAction *imprimerCorrige = nullptr; // "Imprimer le corrigé"
    // The class's progress, offered once the class folder is there.
    QAction *suiviClasse = nullptr; // "Suivi de la classe..."
    QAction *dossierClasse = nullptr; // "Dossier de la classe..."
    void offerClassCommands(bool folderChoice);

    // --- Who plays -------------------------------------------------------------
    // The pupils of the class, `current` chosen (empty: "Invité"); "Nouveau
    // joueur..." is offered with `newOffered`.
    void setPupils(const QStringList &names, const QString &current, bool newOffered);
    // The pupil whose progress the games record; empty for the guest.
    QString currentPupil() const;
    // "À revoir aujourd'hui (N)" in the region selector, right after the
    // whole country, while `due` is above 0: the departments it deals.
    void setReview(int due, const std::vector<int> &departments);

    // The size the program runs at, checked in the menu, and whether another
    // may be chosen now (the program starts again at it; until then each
    // other size's line says it waits for the game's end). "Grande taille" is
    // listed only where it is smaller than "Grand écran"; unlisted, its size
    // is ticked as "Grand écran".
    enum class SizesOffered { Now, AtTheGamesEnd, Never };
    void setSizes(WindowSize current, SizesOffered offered, bool largeListed = true);
    // The normal size made smaller to fit the screen: its line says so.
    void setNormalReduced(bool reduced);
    // F2: in the numbers game, shows or hides the list as the start button's
    // release does; also the list window's, which may have the focus.
    QAction *basculerListe = nullptr;

    // Shows the rules' state: every point, caption, line, count and button.
    void refresh();

public slots:
    // Sets up the first game on the board alone, once every window exists.
    void FormCreate(int firstGame = MapGame::DepartmentsGame);
    // Back from the quiz: "Localiser les départements", ready.
    void retour_du_quiz();
    // The list shown from the start button stops the board.
    void holdForList();
    // Hidden again by F2, the list lets the board go on.
    void resumeFromList();
    // A game of that kind over those departments, named "Mes erreurs" in the
    // region selector while it is the set played.
    void playMistakes(int game, const std::vector<int> &departments);
    // The set the next start deals, chosen in the region selector; a list
    // given is "Mes erreurs". A choice it does not offer is ignored.
    void setChosenSet(const PlaySets::Choice &choice);

public:
    // --- Handlers --------------------------------------------------------------
    void ComboBox1Change();
    void ComboRegionChange();
    void re_commencerClick();
    void re_commencerMouseUp();
    void ShapeMouseUp(int index); // a click on the point of department index
    void boutonPasseClick();
    void boutonVoirClick();
    void boutonAideClick();
    void Aide1Click();
    void Button1Click(); // "À propos..."
    void LogoClick();
    void imprimerCarteClick();
    void imprimerCorrigeClick();
    void boutonCarnetClick();

signals:
    // The player chose a game in the selector; `left` is the game before.
    void gameChosen(int game, int left);
    // A mouse button was released on the start button, after its click.
    void startReleased();
    // F2, in the numbers game: the list shown or hidden.
    void listKeyPressed();
    // A map game was dealt afresh, or reached its end.
    void gameStarted();
    void gameEnded();
    void aboutAsked();
    void helpAsked();
    // The desktop or "&Fermer" closed the main window.
    void closeRequested();
    // The class's menu is about to open: the sizes it offers are set now.
    void classMenuOpening();
    void sizeAsked(WindowSize size);
    // A blank map of the departments the games ask, for the class to print.
    // Its key apart, printed in as many copies as the teacher needs.
    void blankMapAsked(const std::vector<int> &departments);
    void answerKeyAsked(const std::vector<int> &departments);
    // Who plays, as the player chose it (empty: the guest), or a new pupil.
    void pupilChosen(const QString &name);
    void newPupilAsked();
    void carnetAsked();
    void classSummaryAsked();
    void classFolderAsked();
    // A question of a map game was settled: found at the first try, or not
    // (missed, shown, skipped).
    void answerSettled(int game, int department, bool right);

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

public:
    // The controls the window works with, kept as the tables build them.
    struct Controls
    {
        QPushButton *re_commencer = nullptr;
        QPushButton *BitBtn1 = nullptr;
        QPushButton *Button1 = nullptr;
        QPushButton *boutonPasse = nullptr;
        QPushButton *boutonVoir = nullptr;
        QPushButton *boutonAide = nullptr;
        QPushButton *boutonClasse = nullptr;
        QPushButton *boutonCarnet = nullptr;
        QComboBox *ComboBox1 = nullptr;
        QComboBox *ComboRegion = nullptr;
        PlayerSelector *ComboJoueur = nullptr;
    };

private:
    void buildControls();
    void buildPopupMenu();
    void buildClassMenu();
    void popupMenuAt(const QPoint &globalPos);
    void buildRegionSelector(QWidget *after);
    QWidget *buildPlayerControls(QWidget *after);
    int reviewEntry() const; // its index in the region selector, or -1
    void played(const MapGame::Outcome &outcome, int asked);
    void showListedEntry(bool shown);
    void showSizes();

    MapGame m_game;
    Controls m_ui;
    BoardView *m_view = nullptr;
    // The region selector's entries, in its order; "Mes erreurs" last when shown.
    std::vector<PlaySets::Choice> m_setChoices;
    // The entry chosen before "Mes erreurs", given back when another game is chosen.
    int m_entryBeforeMistakes = 0;
    WindowSize m_sizeShown = WindowSize::Normal;
    SizesOffered m_sizesOffered = SizesOffered::Now;
    bool m_normalReduced = false;
    QMenu *m_classMenu = nullptr;
    bool m_logoPressed = false; // a left press began on the logo
    bool m_logoDoubleClick = false; // the release that ends it opens nothing
};
