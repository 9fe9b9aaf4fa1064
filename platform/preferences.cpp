// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preferences.h"

#include <QSettings>

namespace {

#ifdef Q_OS_WASM
// A page's files go when it closes: the browser's storage for the site keeps
// them instead.
constexpr QSettings::Format Format = QSettings::WebLocalStorageFormat;
#else
constexpr QSettings::Format Format = QSettings::IniFormat;
#endif

} // namespace

AccountPreferences::AccountPreferences()
    : m_settings(std::make_unique<QSettings>(
        Format, QSettings::UserScope, QStringLiteral("Tervalis"), QStringLiteral("Tervalis")))
{
}

AccountPreferences::~AccountPreferences() = default;

QString AccountPreferences::value(const QString &key) const
{
    return m_settings->value(key).toString();
}

void AccountPreferences::setValue(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
    m_settings->sync();
}

QString AccountPreferences::fileName() const
{
    return m_settings->fileName();
}
