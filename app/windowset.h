// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows of the game (the main window, About, the list, the quiz, the
// results, the pupil's carnet and the class's summary), created once in a
// fixed order and afterwards only shown and hidden. The set is the one place
// that knows them all: it builds them, then connects what each window says it
// wants to what the others do, and only then sets up the first game. The
// rules between two windows (the list with the numbers game and out of the
// About window's way, the quiz in place of the board, the shared help menu)
// live here.
#pragma once

#include "game/mapgames.h"
#include "platform/desktop.h"
#include "widgets/windowsize.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>

class CarnetWindow;
class ClassBook;
class ClassSummaryWindow;
class ClassFolder;
class Calendar;
class Preferences;
class PrinterSource;
class QRect;
class QWidget;
class RandomSource;
class Restarter;
class ResultsWindow;
class TForm1;
class TForm2;
class TForm3;
class TForm4;

class WindowSet : public QObject
{
    Q_OBJECT

public:
    // The help goes to the opener; Qt's desktop services when none is given.
    WindowSet(RandomSource &random, PrinterSource &printers,
              DocumentOpener &opener = Desktop::servicesOpener(),
              int firstGame = MapGames::DepartmentsGame);
    ~WindowSet() override;

    // Only the main window is shown, by the caller.
    TForm1 *Form1() const { return m_form1.get(); }
    TForm2 *Form2() const { return m_form2.get(); }
    TForm3 *Form3() const { return m_form3.get(); }
    TForm4 *Form4() const { return m_form4.get(); }
    // "Bilan", the results of the map game last ended.
    ResultsWindow *results() const { return m_results.get(); }
    // "Carnet de ...", the pupil's own.
    CarnetWindow *carnet() const { return m_carnet.get(); }
    // "Suivi de la classe", the teacher's.
    ClassSummaryWindow *classSummary() const { return m_summary.get(); }
    // The folder "Dossier de la classe..." chose: a folder dialog unless a
    // test says otherwise; empty for none.
    std::function<QString(QWidget *parent, const QString &current)> askClassFolder;
    // Where the size chosen and the class folder chosen are kept for the next
    // starts; without it, nothing is kept.
    void setPreferences(Preferences &preferences);

    // The current opening of "À propos..." hid the list window, and "&Retour"
    // shows it again.
    bool isListHiddenByAbout() const { return liste_masquee; }

    // The main window, or a window shown over it, is the active one.
    bool isBoardWindowActive() const;

    // The size the program runs at, and what starts it again at another;
    // `reduced` when the normal size was made smaller to fit the screen. The
    // main window stands centred on its screen when enlarged or reduced.
    // `largeListed`: "Grande taille" is smaller than "Grand écran" there.
    void setSize(WindowSize current, Restarter &restarter, bool reduced = false,
                 bool largeListed = true);
    WindowSize size() const { return m_size; }
    // No map game under way and no quiz series begun: nothing is lost by
    // starting again.
    bool maySizeChange() const;

    // The class folder: its pupils may then be chosen, and their answers are
    // kept there. It is read once the main window has been painted, so that
    // the game comes up as fast with a folder on a slow network.
    void setClass(std::unique_ptr<ClassFolder> folder, Calendar &clock);
    // Where the folder's files come later (the browser loads them from its
    // storage): it is read once painted and once they are there, whichever
    // comes last. Before that only the guest plays, and nothing is written.
    void awaitClass();
    // Without waiting for the paint.
    void readClass();
    // None until a class folder is set: only the guest plays.
    ClassBook *classBook() const { return m_book.get(); }

public slots:
    // "À propos..." and the logo: the About window, with the list out of its
    // way in the numbers game.
    void showAbout();
    // Its "&Retour".
    void aboutClosed();
    // A game chosen on the board: the list goes with the numbers game, the
    // quiz takes the board's place.
    void gameChosen(int game, int left);
    // The start button's release in the numbers game shows or hides the list;
    // shown, it stops the board.
    void toggleList();
    // F2 does the same, but the list it hides lets the game go on.
    void toggleListByKey();
    // The quiz's "R&etour".
    void returnFromQuiz();
    // A map game ended: its results, beside the main window.
    void showResults();
    // "Rejouer mes erreurs": the main window plays them.
    void replayMistakes();
    // The help document, from the main window or the quiz window that shares
    // its "Aide"; the one that asked is told when the desktop cannot open it.
    void openHelp();
    // Closing the main window, or the quiz while it stands alone, ends the
    // program with all its windows, even while another one is still shown.
    void endProgram();
    // The class's menu: the sizes offered now.
    void updateClassMenu();
    // Another size, chosen in it: said so, then the program starts again.
    void changeSize(WindowSize size);
    // Its "Imprimer une carte muette" and "Imprimer le corrigé".
    void printBlankMap(const std::vector<int> &departments);
    void printAnswerKey(const std::vector<int> &departments);
    // Who plays: a pupil (or the guest, empty), and "Nouveau joueur...".
    void choosePupil(const QString &name);
    void newPupil();
    // "Mon carnet...": the pupil's progress in the game chosen.
    void showCarnet();
    // The class's menu: "Suivi de la classe..." and "Dossier de la classe...".
    void showClassSummary();
    void chooseClassFolder();
    void removePupil(const QString &name);
    void eraseAllPupils();
    // An answer settled in a map game or the quiz, kept for the pupil.
    void recordAnswer(int game, int item, bool right);
    // The files awaited are there.
    void classArrived();

signals:
    void programEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectWindows();
    void openQuiz();
    // The windows other than the main one, each placed by its rule.
    std::array<QWidget *, 6> sideWindows() const;
    void place(QWidget *side) const;
    // Where the main window's screen has room for windows.
    QRect screenArea() const;
    void showPupils(const QString &current);
    // "À revoir aujourd'hui" for the pupil and the game chosen.
    void updateReview();
    void tellNotices();
    // The carnet and the class's summary, when open, show the progress now.
    void updateProgressWindows();

    RandomSource &m_random;
    DocumentOpener &m_opener;
    PrinterSource &m_printers;
    Restarter *m_restarter = nullptr;
    WindowSize m_size = WindowSize::Normal;
    bool m_largeListed = true;
    // Created in this order, destroyed in the reverse one.
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<ResultsWindow> m_results;
    std::unique_ptr<CarnetWindow> m_carnet;
    std::unique_ptr<ClassSummaryWindow> m_summary;
    bool liste_masquee = false;
    QObject *m_closeButton = nullptr; // the main window's "&Fermer"
    bool m_activateResults = false; // once they are on the screen
    Calendar *m_clock = nullptr;
    Preferences *m_preferences = nullptr;
    std::unique_ptr<ClassFolder> m_folder;
    std::unique_ptr<ClassBook> m_book;
    bool m_classPending = false; // read at the main window's first paint
    bool m_classAwaited = false; // and once its files are there
    bool m_askingNewPupil = false;
};
