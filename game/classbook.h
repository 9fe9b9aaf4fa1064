// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupils of the class and their progress, kept in the class folder, one
// file per pupil. Every answer is written at once, merged with what the file
// holds by then (another PC may play the same pupil): a program closed in
// the middle of a game keeps what was played. A damaged file is set aside,
// never overwritten; a newer format's file is read and not written; a folder
// that takes no file is said once. What the windows must tell the player
// waits in `takeNotices`.
#pragma once

#include "game/progress.h"
#include "game/pupilnames.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class ClassFolder;
class Calendar;

class ClassBook
{
public:
    struct Notice
    {
        enum class Kind {
            Damaged, // `file` was set aside as `aside`
            Newer, // `name`'s file is of a newer format: read, not written
            Unwritable, // nothing can be written in the folder at `location`
        };
        Kind kind;
        QString name; // the pupil, or the file
        QString aside;
        QString text() const; // in French

        friend bool operator==(const Notice &, const Notice &) = default;
    };

    // Without a folder, there is only the guest.
    ClassBook(ClassFolder *folder, Calendar &clock);

    // Reads every pupil's file, afresh.
    void load();
    bool hasFolder() const { return m_folder != nullptr; }
    // Files can be written (as far as the last write tells).
    bool isWritable() const { return m_writable; }
    QString location() const;

    Progress::Day today() const;
    // In French alphabetical order.
    QStringList names() const;
    const PupilProgress *pupil(const QString &name) const;
    bool isReadOnly(const QString &name) const;

    // A new pupil, its file written at once. The name is cleaned first.
    PupilNames::Verdict add(const QString &typed);
    // An answer of that pupil in that game: right at the first try or not.
    // False when it could not be written (the folder then says so once).
    bool record(const QString &name, int game, int item, bool right);
    // Deletes the pupil's file, or every one.
    bool remove(const QString &name);
    bool eraseAll();

    std::vector<Notice> takeNotices();

private:
    struct Pupil
    {
        PupilProgress progress;
        QString file;
        bool readOnly = false;
    };

    // Writes the pupil's file merged with the one there now.
    bool write(Pupil &pupil);
    void tell(Notice notice);
    void unwritable();
    Pupil *find(const QString &name);

    ClassFolder *m_folder;
    Calendar &m_clock;
    std::map<QString, Pupil> m_pupils; // by name key
    std::vector<Notice> m_notices;
    bool m_writable = false;
    bool m_toldUnwritable = false;
};
