// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The four windows of the game, created once in a fixed order and afterwards
// only shown and hidden. The set is the one place that knows them all: the
// windows ask it for what concerns another window, and the rules between two
// windows (the list out of the About window's way, the quiz in place of the board, the
// shared help menu) live here.
#pragma once

#include "platform/desktop.h"
#include "platform/windowrequests.h"

#include <QObject>

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;

class WindowSet : public QObject, public WindowRequests
{
    Q_OBJECT

public:
    // The help goes to the opener; Qt's desktop services when none is given.
    WindowSet(RandomSource &random, PrinterSource &printers,
              DocumentOpener &opener = Desktop::servicesOpener());
    ~WindowSet() override;

    // Only the main window is shown, by the caller.
    TForm1 *Form1() const { return m_form1.get(); }
    TForm2 *Form2() const { return m_form2.get(); }
    TForm3 *Form3() const { return m_form3.get(); }
    TForm4 *Form4() const { return m_form4.get(); }

    // The current opening of "À propos..." hid the list window, and "&Retour"
    // shows it again.
    bool isListHiddenByAbout() const { return liste_masquee; }

    bool isListShown() const override;
    void showList() override;
    void hideList() override;
    void showAbout() override;
    void aboutClosed() override;
    void openQuiz() override;
    void returnFromQuiz() override;
    bool isBoardWindowActive() const override;
    void openHelp() override;
    // Closing the main window ends the program with all its windows, even
    // while another one is still shown.
    void endProgram() override;

signals:
    void programEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place(QWidget *side) const;

    DocumentOpener &m_opener;
    // Created in this order, destroyed in the reverse one.
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
    bool liste_masquee = false;
};
