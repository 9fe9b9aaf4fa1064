// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pupilnames.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

constexpr QChar Apostrophe(0x2019);

bool allowed(QChar c)
{
    return c.isLetter() || c.isDigit() || c.isMark() || c == QLatin1Char(' ')
        || c == QLatin1Char('-') || c == Apostrophe;
}

} // namespace

QString PupilNames::cleaned(const QString &typed)
{
    QString name = typed.normalized(QString::NormalizationForm_C).simplified();
    name.replace(QLatin1Char('\''), Apostrophe);
    return name;
}

PupilNames::Verdict PupilNames::check(const QString &name, const QStringList &existing)
{
    if (name.isEmpty())
        return Verdict::Empty;
    if (name.size() > MaxLength)
        return Verdict::TooLong;
    if (!std::all_of(name.begin(), name.end(), allowed))
        return Verdict::Forbidden;
    const QString own = key(name);
    if (std::any_of(existing.begin(), existing.end(),
                    [&own](const QString &other) { return key(other) == own; }))
        return Verdict::Taken;
    return Verdict::Accepted;
}

QString PupilNames::refusal(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Accepted:
        break;
    case Verdict::Empty:
        return QCoreApplication::translate("PupilNames", "Écris un prénom ou un surnom.");
    case Verdict::TooLong:
        return QCoreApplication::translate("PupilNames",
                                           "Ce nom est trop long\u00a0: 30 caractères au plus.");
    case Verdict::Forbidden:
        return QCoreApplication::translate(
            "PupilNames",
            "Un nom ne peut contenir que des lettres, des chiffres, des espaces, "
            "des tirets et des apostrophes.");
    case Verdict::Taken:
        return QCoreApplication::translate(
            "PupilNames",
            "Ce nom est déjà celui d’un élève de la classe\u00a0: choisis-en un autre.");
    }
    return {};
}

QString PupilNames::key(const QString &name)
{
    QString folded;
    for (QChar c : cleaned(name).normalized(QString::NormalizationForm_D))
        if (!c.isMark())
            folded.append(c);
    return folded.toCaseFolded().normalized(QString::NormalizationForm_C);
}

QString PupilNames::fileName(const QString &name)
{
    QString spelt = QStringLiteral("eleve-");
    for (QChar c : key(name)) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-'))
            spelt.append(c);
        else if (c == QLatin1Char(' '))
            spelt.append(QLatin1Char('_'));
        else // the apostrophe, a letter beyond a..z: its number
            spelt.append(QStringLiteral("~%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
    }
    return spelt + QStringLiteral(".json");
}

void PupilNames::sort(QStringList &names)
{
    QCollator french { QLocale(QLocale::French, QLocale::France) };
    french.setCaseSensitivity(Qt::CaseInsensitive);
    // Accents and case weigh last, as in a French dictionary, with or
    // without the collation tables the platform provides.
    std::sort(names.begin(), names.end(), [&french](const QString &a, const QString &b) {
        const int byKey = french.compare(key(a), key(b));
        return byKey != 0 ? byKey < 0 : french.compare(a, b) < 0;
    });
}
