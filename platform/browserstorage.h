// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's own storage for the page's site (IndexedDB, built with
// emscripten only): the program's files live in memory and go when the page
// closes, except those under a folder kept there. Loading it is asynchronous;
// each change is written back at once, so that closing the tab loses nothing
// but a write still under way.
#pragma once

#include "classfolder.h"

#include <QString>

#include <functional>

namespace BrowserStorage {

// Keeps `path` in the browser's storage and loads what it holds there; then
// `loaded` runs in Qt's event loop, with false when the browser keeps nothing
// (storage refused or full: the files then last until the page closes).
void keep(const QString &path, std::function<void(bool loaded)> loaded);
// Writes what changed under the kept folders back to the browser's storage,
// in the background.
void save();

} // namespace BrowserStorage

// The class folder in the browser's storage: a folder on the page's disk,
// saved after every change.
class BrowserFolder final : public ClassFolder
{
public:
    explicit BrowserFolder(const QString &path);

    QString location() const override;
    bool prepare() override;
    QStringList files(const QString &pattern) const override;
    Contents read(const QString &name) const override;
    bool update(const QString &name, const Update &update) override;
    QString setAside(const QString &name, const QString &prefix) override;
    bool remove(const QString &name) override;

private:
    DiskFolder m_disk;
};
