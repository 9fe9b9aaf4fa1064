// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The four windows of the game, created once in a fixed order and afterwards
// only shown and hidden. The set is the one place that knows them all: the
// windows ask it for what concerns another window, and the rules between two
// windows (the list out of the About window's way, the quiz's names, the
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

    // Created in this order; only Form1 is shown, by the caller.
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TForm3> Form3;
    std::unique_ptr<TForm4> Form4;

    // 1 when "À propos..." hid the list window, for "&Retour" to show it again.
    int liste_masquee = 0;

    bool isListShown() const override;
    void showList() override;
    void hideList() override;
    void showAbout() override;
    void aboutClosed() override;
    void openQuiz() override;
    void returnFromQuiz() override;
    QStringList quizNames() override;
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
};
