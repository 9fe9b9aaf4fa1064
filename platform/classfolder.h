// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The class folder: one file per pupil, read whole and rewritten whole. A
// folder may be shared by every PC of a room, so each rewrite reads the file
// again under a lock and lets the caller merge before it writes atomically:
// two PCs playing the same pupil lose neither's answers. Tests use a folder
// in memory, which can also refuse every write.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

class ClassFolder
{
public:
    enum class Read { Done, Missing, Failed };
    struct Contents
    {
        Read read = Read::Missing;
        QByteArray bytes;
    };
    // Given what the file holds now, what to write instead; nothing writes nothing.
    using Update = std::function<std::optional<QByteArray>(const Contents &current)>;

    virtual ~ClassFolder() = default;

    // Where it is, as a teacher would find it.
    virtual QString location() const = 0;
    // Makes the folder if needed; false when nothing can be written in it.
    virtual bool prepare() = 0;
    // The names of the files that match, e.g. "eleve-*.json", sorted.
    virtual QStringList files(const QString &pattern) const = 0;
    virtual Contents read(const QString &name) const = 0;
    // Under the file's lock; false when it could not be written.
    virtual bool update(const QString &name, const Update &update) = 0;
    // Renames the file to a free name made from `prefix` and its own, and
    // gives that name (empty when it could not).
    virtual QString setAside(const QString &name, const QString &prefix) = 0;
    virtual bool remove(const QString &name) = 0;
};

class DiskFolder final : public ClassFolder
{
public:
    explicit DiskFolder(QString path);

    QString location() const override;
    bool prepare() override;
    QStringList files(const QString &pattern) const override;
    Contents read(const QString &name) const override;
    bool update(const QString &name, const Update &update) override;
    QString setAside(const QString &name, const QString &prefix) override;
    bool remove(const QString &name) override;

private:
    QString filePath(const QString &name) const;
    bool updateOnce(const QString &name, const Update &update);

    QString m_path;
};

class MemoryFolder final : public ClassFolder
{
public:
    QString location() const override { return QStringLiteral("(mémoire)"); }
    bool prepare() override { return writable; }
    QStringList files(const QString &pattern) const override;
    Contents read(const QString &name) const override;
    bool update(const QString &name, const Update &update) override;
    QString setAside(const QString &name, const QString &prefix) override;
    bool remove(const QString &name) override;

    std::map<QString, QByteArray> contents;
    bool writable = true;
    int writes = 0;
};

namespace ClassFolders {

// The folder the class's files go to unless a teacher chose another: the
// account's own application data, "Tervalis" (%APPDATA%\Tervalis on Windows,
// ~/.local/share/Tervalis on Linux; in a browser, a folder its own storage
// keeps), whatever the application's names. The one place that decides it.
QString defaultPath();

// Whether "Dossier de la classe..." is offered: a teacher may point the game
// at a shared folder. Where the folder is given by the platform (the
// browser's storage), it is not.
bool choiceOffered();

} // namespace ClassFolders
