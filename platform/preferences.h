// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game keeps for the account between runs: the size chosen in the
// class's menu and the class folder a teacher chose, nothing else. An INI
// file named explicitly ("Tervalis/Tervalis.ini" in the account's
// configuration: ~/.config on Linux, %APPDATA% on Windows), so that where it
// is does not depend on the application's names; in a browser, its storage
// for the page's site (localStorage). Tests keep it in memory.
#pragma once

#include <QString>

#include <map>
#include <memory>

class QSettings;

class Preferences
{
public:
    virtual ~Preferences() = default;
    // Empty when never set.
    virtual QString value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QString &value) = 0;

    static inline const QString Size = QStringLiteral("taille");
    static inline const QString ClassFolder = QStringLiteral("dossierClasse");
};

class AccountPreferences final : public Preferences
{
public:
    AccountPreferences();
    ~AccountPreferences() override;
    QString value(const QString &key) const override;
    void setValue(const QString &key, const QString &value) override;
    // Where the file is.
    QString fileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

class MemoryPreferences final : public Preferences
{
public:
    QString value(const QString &key) const override
    {
        const auto found = values.find(key);
        return found == values.end() ? QString() : found->second;
    }
    void setValue(const QString &key, const QString &value) override { values[key] = value; }

    std::map<QString, QString> values;
};
