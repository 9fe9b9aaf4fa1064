// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scaling.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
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
    if (available.isEmpty())
        return 1;
    if (!fits(1, available)) {
        // In hundredths, rounded down: the window never a hair too large.
        const double room
            = std::min(available.width() / WindowAtNormalSize.width(),
                       (available.height() - TitleBarRoom) / WindowAtNormalSize.height());
        return std::clamp(std::floor(room * 100) / 100, 0.25, 1.0);
    }
    double best = 1;
    for (double factor : ScreenFactors) {
        if (size == WindowSize::Normal || (size == WindowSize::Large && factor > LargeFactor))
            break;
        if (fits(factor, available))
            best = factor;
    }
    return best;
}

bool listed(WindowSize size, QSizeF available)
{
    return size != WindowSize::Large
        || factorFor(WindowSize::Large, available) != factorFor(WindowSize::Projector, available);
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

ScaleChoice::ScaleChoice(WindowSize size)
    : m_size(size)
{
}

ScaleChoice::ScaleChoice(WindowSize size, QSizeF room)
    : m_size(size)
    , m_room(room)
    , m_factor(factorFor(size, room))
    , m_available(room)
{
}

std::unique_ptr<QApplication> ScaleChoice::makeApplication(int &argc, char **argv)
{
    std::unique_ptr<QApplication> application;
    if (!m_room) {
        application = std::make_unique<QApplication>(argc, argv);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            m_available = screen->availableGeometry().size();
        m_factor = factorFor(m_size, m_available);
        if (m_factor == 1)
            return application; // the usual start: the screen measured, nothing made twice
        application.reset();
    } else if (m_factor == 1) {
        return std::make_unique<QApplication>(argc, argv);
    }

    const bool hadOwn = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const QByteArray own = qgetenv("QT_SCALE_FACTOR");
    bool valid = false;
    const double ownFactor = hadOwn ? own.toDouble(&valid) : 1;
    qputenv("QT_SCALE_FACTOR",
            QByteArray::number((valid && ownFactor > 0 ? ownFactor : 1) * m_factor));
    application = std::make_unique<QApplication>(argc, argv);
    if (hadOwn)
        qputenv("QT_SCALE_FACTOR", own);
    else
        qunsetenv("QT_SCALE_FACTOR");
    return application;
}

} // namespace Scaling
