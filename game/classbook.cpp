// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classbook.h"

#include "platform/calendar.h"
#include "platform/classfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// What a damaged file is renamed with: it says so, and no longer reads as a
// pupil's.
const QString AsidePrefix = QStringLiteral("abime-");

QString tr(const char *text)
{
    return QCoreApplication::translate("ClassBook", text);
}

} // namespace

QString ClassBook::Notice::text() const
{
    switch (kind) {
    case Kind::Damaged:
        return tr("Le fichier %1 était abîmé\u00a0: il a été mis de côté sous le nom %2, et le jeu "
                  "continue sans lui.")
            .arg(name, aside);
    case Kind::Newer:
        return tr("Les progrès de %1 ont été enregistrés par une version plus récente de "
                  "Tervalis\u00a0: ils sont lus, mais cette version ne les modifie pas.")
            .arg(name);
    case Kind::Unwritable:
        return tr("Les progrès ne peuvent pas être enregistrés dans le dossier %1\u00a0: le jeu "
                  "continue en «\u00a0Invité\u00a0».")
            .arg(name);
    }
    return {};
}

ClassBook::ClassBook(ClassFolder *folder, Calendar &clock)
    : m_folder(folder)
    , m_clock(clock)
{
}

QString ClassBook::location() const
{
    return m_folder ? m_folder->location() : QString();
}

Progress::Day ClassBook::today() const
{
    return Progress::dayOf(m_clock.today());
}

void ClassBook::load()
{
    m_pupils.clear();
    if (!m_folder)
        return;
    m_writable = m_folder->prepare();
    if (!m_writable)
        unwritable();
    for (const QString &file : m_folder->files(QLatin1String(PupilNames::FilePattern))) {
        const ClassFolder::Contents contents = m_folder->read(file);
        if (contents.read == ClassFolder::Read::Missing)
            continue; // gone since it was listed
        const PupilProgress::Parsed parsed = contents.read == ClassFolder::Read::Done
            ? PupilProgress::fromJson(contents.bytes)
            : PupilProgress::Parsed {};
        if (parsed.status == PupilProgress::Parse::Damaged) {
            // Never overwritten: renamed aside when the folder lets us, and
            // left where it is otherwise. Play goes on without it.
            const QString aside = m_writable ? m_folder->setAside(file, AsidePrefix) : QString();
            if (!aside.isEmpty())
                tell({ Notice::Kind::Damaged, file, aside });
            continue;
        }
        const QString name = PupilNames::cleaned(parsed.progress.name());
        Pupil pupil { parsed.progress, file, parsed.status == PupilProgress::Parse::Newer };
        pupil.progress.setName(name);
        if (pupil.readOnly)
            tell({ Notice::Kind::Newer, name, {} });
        m_pupils.insert_or_assign(PupilNames::key(name), std::move(pupil));
    }
}

QStringList ClassBook::names() const
{
    QStringList names;
    for (const auto &entry : m_pupils)
        names.append(entry.second.progress.name());
    PupilNames::sort(names);
    return names;
}

ClassBook::Pupil *ClassBook::find(const QString &name)
{
    const auto found = m_pupils.find(PupilNames::key(name));
    return found == m_pupils.end() ? nullptr : &found->second;
}

const PupilProgress *ClassBook::pupil(const QString &name) const
{
    const auto found = m_pupils.find(PupilNames::key(name));
    return found == m_pupils.end() ? nullptr : &found->second.progress;
}

bool ClassBook::isReadOnly(const QString &name) const
{
    const auto found = m_pupils.find(PupilNames::key(name));
    return found != m_pupils.end() && found->second.readOnly;
}

PupilNames::Verdict ClassBook::add(const QString &typed)
{
    const QString name = PupilNames::cleaned(typed);
    const PupilNames::Verdict verdict = PupilNames::check(name, names());
    if (verdict != PupilNames::Verdict::Accepted || !m_folder)
        return verdict;
    Pupil pupil { PupilProgress(name), PupilNames::fileName(name), false };
    write(pupil);
    m_pupils.insert_or_assign(PupilNames::key(name), std::move(pupil));
    return verdict;
}

bool ClassBook::record(const QString &name, int game, int item, bool right)
{
    Pupil *pupil = find(name);
    if (!pupil)
        return false;
    pupil->progress.answer(game, item, right, today());
    return pupil->readOnly || write(*pupil);
}

bool ClassBook::write(Pupil &pupil)
{
    if (!m_folder)
        return false;
    bool damaged = false;
    bool newer = false;
    auto merge = [&](const ClassFolder::Contents &current) -> std::optional<QByteArray> {
        if (current.read == ClassFolder::Read::Done) {
            const PupilProgress::Parsed parsed = PupilProgress::fromJson(current.bytes);
            damaged = parsed.status == PupilProgress::Parse::Damaged;
            newer = parsed.status == PupilProgress::Parse::Newer;
            if (damaged || newer)
                return std::nullopt;
            // The other PCs' answers since this one last read the file.
            pupil.progress.mergeFrom(parsed.progress);
        } else if (current.read == ClassFolder::Read::Failed) {
            damaged = true;
            return std::nullopt;
        }
        return pupil.progress.toJson();
    };
    bool written = m_folder->update(pupil.file, merge);
    if (written && damaged) {
        const QString aside = m_folder->setAside(pupil.file, AsidePrefix);
        if (aside.isEmpty())
            written = false;
        else {
            tell({ Notice::Kind::Damaged, pupil.file, aside });
            damaged = false;
            written = m_folder->update(pupil.file, merge) && !damaged && !newer;
        }
    }
    if (written && newer) {
        pupil.readOnly = true;
        tell({ Notice::Kind::Newer, pupil.progress.name(), {} });
        return true;
    }
    if (!written)
        unwritable();
    m_writable = written;
    return written;
}

bool ClassBook::remove(const QString &name)
{
    const auto found = m_pupils.find(PupilNames::key(name));
    if (found == m_pupils.end() || !m_folder || !m_folder->remove(found->second.file))
        return false;
    m_pupils.erase(found);
    return true;
}

bool ClassBook::eraseAll()
{
    bool all = true;
    for (auto entry = m_pupils.begin(); entry != m_pupils.end();) {
        if (m_folder && m_folder->remove(entry->second.file))
            entry = m_pupils.erase(entry);
        else {
            all = false;
            ++entry;
        }
    }
    return all;
}

void ClassBook::tell(Notice notice)
{
    m_notices.push_back(std::move(notice));
}

void ClassBook::unwritable()
{
    if (std::exchange(m_toldUnwritable, true))
        return;
    tell({ Notice::Kind::Unwritable, location(), {} });
}

std::vector<ClassBook::Notice> ClassBook::takeNotices()
{
    return std::exchange(m_notices, {});
}
