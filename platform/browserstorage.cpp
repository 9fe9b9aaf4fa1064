// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browserstorage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>

#include <emscripten.h>
#include <emscripten/em_js.h>
#include <utility>

namespace {

std::function<void(bool)> &whenLoaded()
{
    static std::function<void(bool)> loaded;
    return loaded;
}

} // namespace

// Called by the page's script once the browser has loaded the kept folder.
extern "C" EMSCRIPTEN_KEEPALIVE void tervalis_storage_loaded(int loaded)
{
    // Out of the browser's callback, into Qt's event loop.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [loaded] {
            if (const std::function<void(bool)> done = std::exchange(whenLoaded(), {}))
                done(loaded != 0);
        },
        Qt::QueuedConnection);
}

EM_JS_DEPS(tervalis_storage, "$FS,$IDBFS,$UTF8ToString");

// clang-format off
EM_JS(void, tervalis_storage_keep, (const char *path), {
    var where = UTF8ToString(path);
    try {
        FS.mkdirTree(where);
        FS.mount(IDBFS, {}, where);
    } catch (error) {
        console.error("Tervalis: the browser's storage is not available:", error);
        _tervalis_storage_loaded(0);
        return;
    }
    FS.syncfs(true, function (error) {
        if (error)
            console.error("Tervalis: the browser's storage could not be read:", error);
        _tervalis_storage_loaded(error ? 0 : 1);
    });
});

// One write-back at a time, and one more after it when a change came meanwhile.
EM_JS(void, tervalis_storage_save, (), {
    if (!Module.tervalisSaving)
        Module.tervalisSaving = { busy: false, again: false };
    var saving = Module.tervalisSaving;
    if (saving.busy) {
        saving.again = true;
        return;
    }
    saving.busy = true;
    var run = function () {
        FS.syncfs(false, function (error) {
            if (error)
                console.error("Tervalis: the browser's storage could not be written:", error);
            if (saving.again) {
                saving.again = false;
                run();
            } else {
                saving.busy = false;
            }
        });
    };
    run();
});
// clang-format on

void BrowserStorage::keep(const QString &path, std::function<void(bool loaded)> loaded)
{
    whenLoaded() = std::move(loaded);
    tervalis_storage_keep(path.toUtf8().constData());
}

void BrowserStorage::save()
{
    tervalis_storage_save();
}

BrowserFolder::BrowserFolder(const QString &path)
    : m_disk(path)
{
}

QString BrowserFolder::location() const
{
    return m_disk.location();
}

bool BrowserFolder::prepare()
{
    return m_disk.prepare();
}

QStringList BrowserFolder::files(const QString &pattern) const
{
    return m_disk.files(pattern);
}

ClassFolder::Contents BrowserFolder::read(const QString &name) const
{
    return m_disk.read(name);
}

bool BrowserFolder::update(const QString &name, const Update &update)
{
    const bool written = m_disk.update(name, update);
    BrowserStorage::save();
    return written;
}

QString BrowserFolder::setAside(const QString &name, const QString &prefix)
{
    const QString aside = m_disk.setAside(name, prefix);
    BrowserStorage::save();
    return aside;
}

bool BrowserFolder::remove(const QString &name)
{
    const bool removed = m_disk.remove(name);
    BrowserStorage::save();
    return removed;
}
