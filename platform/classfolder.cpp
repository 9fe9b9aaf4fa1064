// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classfolder.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>

namespace {

// A lock older than this was left by a program that stopped while it wrote:
// it is taken over. A write takes milliseconds, even on a school's network.
constexpr int StaleLockMs = 10000;
constexpr int LockWaitMs = 5000;
constexpr int UpdateTries = 5;

QString freeName(const QString &name, const QString &prefix,
                 const std::function<bool(const QString &)> &taken)
{
    QString candidate = prefix + name;
    for (int n = 2; taken(candidate); ++n)
        candidate = prefix + QString::number(n) + QLatin1Char('-') + name;
    return candidate;
}

QRegularExpression wildcard(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern));
}

} // namespace

DiskFolder::DiskFolder(QString path)
    : m_path(std::move(path))
{
}

QString DiskFolder::location() const
{
    return QDir::toNativeSeparators(m_path);
}

QString DiskFolder::filePath(const QString &name) const
{
    return QDir(m_path).filePath(name);
}

bool DiskFolder::prepare()
{
    if (!QDir().mkpath(m_path))
        return false;
    // Only a file written there says it can be: rights, a full disk or a
    // read-only share all refuse it alike.
    QTemporaryFile probe(QDir(m_path).filePath(QStringLiteral("essai-XXXXXX.tmp")));
    return probe.open() && probe.write("1", 1) == 1;
}

QStringList DiskFolder::files(const QString &pattern) const
{
    return QDir(m_path).entryList({ pattern }, QDir::Files, QDir::Name);
}

ClassFolder::Contents DiskFolder::read(const QString &name) const
{
    QFile file(filePath(name));
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return { Read::Failed, {} };
    return { Read::Done, file.readAll() };
}

bool DiskFolder::update(const QString &name, const Update &update)
{
    // On Windows another PC's lock file being removed, or its rename over the
    // file, can refuse us for a moment: a few tries before the write fails.
    for (int attempt = 1;; ++attempt) {
        if (updateOnce(name, update))
            return true;
        if (attempt == UpdateTries)
            return false;
        QThread::msleep(25 * attempt);
    }
}

bool DiskFolder::updateOnce(const QString &name, const Update &update)
{
    QLockFile lock(filePath(name) + QStringLiteral(".lock"));
    lock.setStaleLockTime(StaleLockMs);
    if (!lock.tryLock(LockWaitMs))
        return false;
    const std::optional<QByteArray> written = update(read(name));
    if (!written)
        return true;
    QSaveFile file(filePath(name));
    // Never half a file: on a share that cannot rename, the write fails.
    file.setDirectWriteFallback(false);
    return file.open(QIODevice::WriteOnly) && file.write(*written) == written->size()
        && file.commit();
}

QString DiskFolder::setAside(const QString &name, const QString &prefix)
{
    const QString aside = freeName(name, prefix, [this](const QString &candidate) {
        return QFile::exists(filePath(candidate));
    });
    return QFile::rename(filePath(name), filePath(aside)) ? aside : QString();
}

bool DiskFolder::remove(const QString &name)
{
    return QFile::remove(filePath(name)) || !QFile::exists(filePath(name));
}

// --- In memory ---------------------------------------------------------------------

QStringList MemoryFolder::files(const QString &pattern) const
{
    QStringList names;
    const QRegularExpression match = wildcard(pattern);
    for (const auto &[name, bytes] : contents)
        if (match.match(name).hasMatch())
            names.append(name);
    return names;
}

ClassFolder::Contents MemoryFolder::read(const QString &name) const
{
    const auto found = contents.find(name);
    if (found == contents.end())
        return {};
    return { Read::Done, found->second };
}

bool MemoryFolder::update(const QString &name, const Update &update)
{
    if (!writable)
        return false;
    const std::optional<QByteArray> written = update(read(name));
    if (written) {
        contents[name] = *written;
        ++writes;
    }
    return true;
}

QString MemoryFolder::setAside(const QString &name, const QString &prefix)
{
    const auto found = contents.find(name);
    if (!writable || found == contents.end())
        return {};
    const QString aside = freeName(
        name, prefix, [this](const QString &candidate) { return contents.count(candidate) > 0; });
    contents[aside] = found->second;
    contents.erase(name);
    return aside;
}

bool MemoryFolder::remove(const QString &name)
{
    if (!writable)
        return false;
    contents.erase(name);
    return true;
}

// --- Where ---------------------------------------------------------------------------

QString ClassFolders::defaultPath()
{
#ifdef Q_OS_WIN
    // The roaming profile, which a school's network carries from PC to PC;
    // Qt's own locations there are the local one or name the organisation.
    const QString roaming = qEnvironmentVariable("APPDATA");
    if (!roaming.isEmpty())
        return QDir::fromNativeSeparators(roaming) + QStringLiteral("/Tervalis");
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Tervalis");
}

bool ClassFolders::choiceOffered()
{
#ifdef Q_OS_WASM
    // A page sees no folder of the computer: its files live in the browser.
    return false;
#else
    return true;
#endif
}
