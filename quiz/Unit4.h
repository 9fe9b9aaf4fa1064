// The number quiz: a separate window that draws the 96 departments and the six
// overseas entries once each, in random order, and judges the number typed for
// each one.
//
// The quiz state lives here, indexed from 1 as the quiz counts (slot 0 is
// unused). Whether a series has been started is read back from the caption of
// Button5, as the other handlers read the buttons' enabled states.
#pragma once

#include <QWidget>

#include <array>

class AnswerBox;
class Caption;
class QFrame;
class QLabel;
class QPushButton;
class ReferenceListBox;
class QAction;
class QMenu;
class WindowRequests;

class TForm4 : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Entries = 102;
    static constexpr int Done = Entries + 1; // `tir` once every position is done

    explicit TForm4(WindowRequests &windows);
    ~TForm4() override;

    // --- Quiz state ----------------------------------------------------------
    std::array<QString, Entries + 1> noms_quiz; // name shown for each entry, rebuilt on showing
    std::array<int, Entries + 1> tirage_quiz {}; // entry drawn at each position
    int tir = 0; // position on display, then the next one
    QString numero_attendu; // code expected for the entry on display
    int nb_essais_quiz = 0; // series begun; counted at the first judged or passed entry
    int nb_reussites_quiz = 0; // of the current series
    int nb_erreurs_quiz = 0; // of the current series

    // --- Controls --------------------------------------------------------------
    QLabel *Label2 = nullptr; // question band
    QLabel *Label3 = nullptr; // name of the entry drawn
    AnswerBox *Memo1 = nullptr;
    QPushButton *Button1 = nullptr; // "&Tirer"
    QPushButton *Button2 = nullptr; // "&Vérifier"
    QPushButton *Button3 = nullptr; // "&Réponse"
    QPushButton *Button4 = nullptr; // "R&etour"
    QPushButton *Button5 = nullptr; // "&Commencer" / "Ré&initialiser"
    QPushButton *Button6 = nullptr; // "Je &passe (Touche +)"
    QFrame *Bevel1 = nullptr;
    QFrame *Bevel2 = nullptr;
    Caption *Label4 = nullptr; // "Essais :"
    Caption *Label5 = nullptr; // "Bonnes réponses :"
    Caption *Label6 = nullptr; // "Erreurs :"
    Caption *Label7 = nullptr; // nb_essais_quiz
    Caption *Label8 = nullptr; // nb_reussites_quiz
    Caption *Label9 = nullptr; // nb_erreurs_quiz
    Caption *Label10 = nullptr; // tir of the entry drawn last
    Caption *Label11 = nullptr; // "Tir n°"
    ReferenceListBox *RichEdit1 = nullptr;

    // --- Handlers --------------------------------------------------------------
    void FormShow();
    void Button5Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button6Click();
    void Memo1KeyPress(QChar key);
    void Button4Click();
    // The list's pop-up menu, acting on this window's own list.
    void SelectionnerClick();
    void CopierClick();
    void Imprimer1Click();

    // The main window's pop-up menu ("Aide", F1), this window's too.
    void shareHelpMenu(QMenu *menu, QAction *help);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildControls();
    void countSeriesBegun();

    WindowRequests &m_windows;
    QMenu *m_helpMenu = nullptr; // the main window's, shared
};
