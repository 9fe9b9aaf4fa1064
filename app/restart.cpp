// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "restart.h"

#include "data/catalogue.h"

#include <QCoreApplication>
#include <QDir>
#if QT_CONFIG(process)
#include <QProcess>
#endif
#ifdef Q_OS_WASM
#include "app/scaling.h"
#include "platform/browser.h"
#endif

namespace {

const QString gameArgument = QStringLiteral("--jeu=");
const QString setArgument = QStringLiteral("--ensemble=");

QString setText(const PlaySets::Choice &set)
{
    switch (set.kind) {
    case PlaySets::Kind::Whole:
    case PlaySets::Kind::Review: // dealt afresh once a pupil is chosen again
        break;
    case PlaySets::Kind::Short:
        return QStringLiteral("hasard");
    case PlaySets::Kind::Region:
        return QStringLiteral("region:%1").arg(set.region);
    case PlaySets::Kind::Listed: {
        QStringList departments;
        for (int department : set.listed)
            departments << QString::number(department);
        return QStringLiteral("liste:") + departments.join(QLatin1Char(','));
    }
    }
    return QStringLiteral("tout");
}

PlaySets::Choice setFrom(const QString &text)
{
    if (text == QLatin1String("hasard"))
        return PlaySets::shortRound();
    if (text.startsWith(QLatin1String("region:"))) {
        bool valid = false;
        const int region = text.mid(7).toInt(&valid);
        for (const PlaySets::Choice &offered : PlaySets::offered())
            if (valid && offered.kind == PlaySets::Kind::Region && offered.region == region)
                return offered;
    }
    if (text.startsWith(QLatin1String("liste:"))) {
        std::vector<int> departments;
        for (const QString &number : text.mid(6).split(QLatin1Char(','))) {
            bool valid = false;
            const int department = number.toInt(&valid);
            if (!valid || department < 1 || department > Catalogue::DepartmentCount)
                return PlaySets::whole();
            departments.push_back(department);
        }
        return PlaySets::listed(std::move(departments));
    }
    return PlaySets::whole();
}

} // namespace

#if QT_CONFIG(process)
bool ProcessRestarter::restart(const QStringList &arguments)
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments,
                                   QDir::currentPath());
}
#endif

#ifdef Q_OS_WASM
bool PageRestarter::restart(const QStringList &arguments)
{
    Browser::reload(Scaling::PageSizeKey,
                    Scaling::pageValueFor(Scaling::sizeFromArguments(arguments)));
    return true;
}
#endif

QStringList argumentsFor(const KeptChoices &kept)
{
    return { gameArgument + QString::number(kept.game), setArgument + setText(kept.set) };
}

KeptChoices keptFrom(const QStringList &arguments)
{
    KeptChoices kept;
    for (const QString &argument : arguments) {
        if (argument.startsWith(gameArgument)) {
            bool valid = false;
            const int game = argument.mid(gameArgument.size()).toInt(&valid);
            if (valid && MapGames::isMapGame(game))
                kept.game = game;
        } else if (argument.startsWith(setArgument)) {
            kept.set = setFrom(argument.mid(setArgument.size()));
        }
    }
    return kept;
}
