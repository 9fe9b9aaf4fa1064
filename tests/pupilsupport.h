// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What the pupils' window tests share: a window set with a class folder in
// memory and a clock moved by hand, and the pupil's question answered.
#pragma once

#include "board/Unit1.h"
#include "game/classbook.h"
#include "platform/calendar.h"
#include "platform/classfolder.h"
#include "testsupport.h"
#include "widgets/playerselector.h"
#include "windows/newpupil.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <functional>

inline const QDate FirstDay(2026, 12, 14); // a Monday

struct Classroom
{
    explicit Classroom(const std::function<void(MemoryFolder &)> &prepare = {})
        : random([] { return 20261216; })
        , windows(random, printers)
    {
        auto own = std::make_unique<MemoryFolder>();
        folder = own.get();
        if (prepare)
            prepare(*own);
        windows.setClass(std::move(own), clock);
        windows.readClass();
    }
    // On a folder of the disk, read as the game reads it at start-up.
    explicit Classroom(std::unique_ptr<ClassFolder> own)
        : random([] { return 20261216; })
        , windows(random, printers)
    {
        windows.setClass(std::move(own), clock);
        windows.readClass();
    }

    TForm1 *form() const { return windows.Form1(); }
    PlayerSelector *players() const
    {
        return form()->findChild<PlayerSelector *>(QStringLiteral("ComboJoueur"));
    }
    ClassBook &book() const { return *windows.classBook(); }

    // The player's choice in the box, as the open list makes it.
    void choosePlayer(const QString &name) const
    {
        const int entry = name.isEmpty() ? 0 : players()->findText(name);
        QVERIFY2(entry >= 0, qPrintable(name));
        if (!players()->isEnabled())
            return; // no choice while a game holds the box
        players()->setCurrentIndex(entry);
        emit players()->activated(entry);
    }

    // "Nouveau joueur..." answered with each name in turn until one is taken
    // or the list ends (then the question is cancelled); the refusals seen.
    QStringList addPupil(const QStringList &typed)
    {
        QStringList refusals;
        qsizetype next = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<NewPupilDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (dialog->refus->isVisible() && !dialog->refus->text().isEmpty()
                && refusals.size() < next)
                refusals.append(dialog->refus->text());
            if (next >= typed.size()) {
                dialog->annuler->click();
                return;
            }
            dialog->nom->setText(typed.at(next++));
            dialog->creer->click();
        });
        poll.start(10);
        windows.newPupil();
        return refusals;
    }

    // Plays the game chosen over its set: right while `right` says so.
    void play(const std::function<bool(int department)> &right)
    {
        TForm1 *board = form();
        board->re_commencerClick();
        while (board->game().moves().answer) {
            const int asked = board->game().asked();
            if (right(asked))
                board->ShapeMouseUp(asked);
            else
                board->boutonPasseClick();
        }
    }

    SeededRandom random;
    PdfPrinters printers;
    SetCalendar clock { FirstDay };
    WindowSet windows;
    // The folder in memory, when it is one.
    MemoryFolder *folder = nullptr;
};

// The account's own places, where the game keeps a class by default and its
// settings: moved under a temporary home for the whole test program, so that
// no test writes into a real account's data. A run in an account made for
// the test (a Windows prefix of its own) sets TERVALIS_TEST_ACCOUNT and
// writes where the game would, for a check from outside.
struct TestAccount
{
    TestAccount()
    {
        if (isOwn())
            return;
#ifdef Q_OS_WIN
        qputenv("APPDATA", QDir::toNativeSeparators(home.path()).toLocal8Bit());
#else
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
#endif
        // Qt's own settings too (the file dialogs' last folder).
        for (const QSettings::Format format : { QSettings::IniFormat, QSettings::NativeFormat })
            QSettings::setPath(format, QSettings::UserScope, home.path());
    }
    static bool isOwn()
    {
        return qEnvironmentVariableIsSet("TERVALIS_TEST_ACCOUNT");
    }
    // Whether a test may write at `path`.
    bool holds(const QString &path) const
    {
        return isOwn() || (home.isValid() && path.startsWith(home.path()));
    }

    QTemporaryDir home;
};

inline QByteArray pupilFile(const char *name)
{
    PupilProgress pupil { QString::fromUtf8(name) };
    return pupil.toJson();
}
