// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scaling.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace Scaling {

namespace {

const QString screenArgument = QStringLiteral("--grand-ecran");
const QString largeArgument = QStringLiteral("--grande-taille");
const QString normalPage = QStringLiteral("normale");
const QString largePage = QStringLiteral("grande");
const QString screenPage = QStringLiteral("ecran");

bool fits(double factor, QSizeF available)
{
    // A hair of tolerance: a screen exactly as large as the window holds it.
    return WindowAtNormalSize.width() * factor <= available.width() + 0.01
        && WindowAtNormalSize.height() * factor <= available.height() + 0.01;
}

} // namespace

double factorFor(WindowSize size, QSizeF available)
{
    double best = 1;
    for (double factor : ScreenFactors) {
        if (size == WindowSize::Normal || (size == WindowSize::Large && factor > LargeFactor))
            break;
        if (fits(factor, available))
            best = factor;
    }
    return best;
}

WindowSize sizeFromArguments(const QStringList &arguments)
{
    if (arguments.contains(screenArgument))
        return WindowSize::Projector;
    if (arguments.contains(largeArgument))
        return WindowSize::Large;
    return WindowSize::Normal;
}

QStringList argumentsFor(WindowSize size)
{
    switch (size) {
    case WindowSize::Projector:
        return { screenArgument };
    case WindowSize::Large:
        return { largeArgument };
    case WindowSize::Normal:
        break;
    }
    return {};
}

WindowSize sizeFromPage(const QString &value)
{
    if (value == normalPage)
        return WindowSize::Normal;
    if (value == largePage)
        return WindowSize::Large;
    return WindowSize::Projector;
}

QString pageValueFor(WindowSize size)
{
    switch (size) {
    case WindowSize::Projector:
        return screenPage;
    case WindowSize::Large:
        return largePage;
    case WindowSize::Normal:
        break;
    }
    return normalPage;
}

ScaleChoice::ScaleChoice(WindowSize size, QSizeF available)
    : m_size(size)
{
    if (size != WindowSize::Normal)
        choose(available);
}

ScaleChoice::ScaleChoice(WindowSize size, char *program)
    : m_size(size)
{
    if (size == WindowSize::Normal)
        return;
    QSizeF available;
    {
        // The screen as the player's own settings show it: the factor chosen
        // multiplies theirs.
        int arguments = 1;
        char *argv[] = { program, nullptr };
        QGuiApplication probe(arguments, argv);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            available = screen->availableGeometry().size();
    }
    choose(available);
}

void ScaleChoice::choose(QSizeF available)
{
    m_factor = factorFor(m_size, available);
    if (m_factor == 1)
        return;
    m_hadOwn = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    m_own = qgetenv("QT_SCALE_FACTOR");
    bool valid = false;
    const double own = m_hadOwn ? m_own.toDouble(&valid) : 1;
    qputenv("QT_SCALE_FACTOR", QByteArray::number((valid && own > 0 ? own : 1) * m_factor));
    m_set = true;
}

void ScaleChoice::made()
{
    if (!std::exchange(m_set, false))
        return;
    if (m_hadOwn)
        qputenv("QT_SCALE_FACTOR", m_own);
    else
        qunsetenv("QT_SCALE_FACTOR");
}

} // namespace Scaling
