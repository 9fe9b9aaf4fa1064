// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Today's date, as the pupils' progress counts days. Tests and a scripted
// week move the days by hand; the game reads the computer's calendar.
#pragma once

#include <QDate>

class Calendar
{
public:
    virtual ~Calendar() = default;
    virtual QDate today() const = 0;
};

class SystemCalendar final : public Calendar
{
public:
    QDate today() const override { return QDate::currentDate(); }
};

// A day set by hand, moved on or back as a test needs.
class SetCalendar final : public Calendar
{
public:
    explicit SetCalendar(QDate day)
        : m_day(day)
    {
    }
    QDate today() const override { return m_day; }
    void set(QDate day) { m_day = day; }
    void advance(int days = 1) { m_day = m_day.addDays(days); }

private:
    QDate m_day;
};
