// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What a window may ask of the others. The window set answers: it alone knows
// the four windows, and it keeps the rules that span two of them, so that no
// window includes another's header. The seams every window uses, chance and
// printing, come with it.
#pragma once

class PrinterSource;
class RandomSource;

class WindowRequests
{
public:
    WindowRequests(RandomSource &randomSource, PrinterSource &printerSource)
        : random(randomSource)
        , printers(printerSource)
    {
    }
    virtual ~WindowRequests() = default;

    RandomSource &random;
    PrinterSource &printers;

    // The list window, which goes with the numbers game.
    virtual bool isListShown() const = 0;
    virtual void showList() = 0;
    virtual void hideList() = 0;

    // "À propos..." and the logo: the About window, with the list out of its
    // way in the numbers game. Its "&Retour" hands back through aboutClosed.
    virtual void showAbout() = 0;
    virtual void aboutClosed() = 0;

    // The quiz, chosen in the main window's selector; its "R&etour".
    virtual void openQuiz() = 0;
    virtual void returnFromQuiz() = 0;
    // The main window, or a window shown over it, is the active one.
    virtual bool isBoardWindowActive() const = 0;
    // The help document, from the main window or the quiz window that shares
    // its "Aide"; the one that asked is told when the desktop cannot open it.
    virtual void openHelp() = 0;
    // Closing the main window, or the quiz while it stands alone, ends the program.
    virtual void endProgram() = 0;
};
