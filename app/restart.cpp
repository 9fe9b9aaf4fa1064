// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "restart.h"

#include "data/catalogue.h"
#include "scaling.h"

#include <QCoreApplication>
#include <QDir>
#if QT_CONFIG(process)
#include <QProcess>
#endif
#ifdef Q_OS_WASM
#include "platform/browser.h"
#endif

namespace {

const QString gameArgument = QStringLiteral("--jeu=");
const QString setArgument = QStringLiteral("--ensemble=");
// The same in the page's address.
const QString gameKey = QStringLiteral("jeu");
const QString setKey = QStringLiteral("ensemble");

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
        std::vector<bool> seen(static_cast<std::size_t>(Catalogue::DepartmentCount) + 1);
        for (const QString &number : text.mid(6).split(QLatin1Char(','))) {
            bool valid = false;
            const int department = number.toInt(&valid);
            // Each department once: a list is a set of them, in an order.
            if (!valid || department < 1 || department > Catalogue::DepartmentCount
                || seen[static_cast<std::size_t>(department)])
                return PlaySets::whole();
            seen[static_cast<std::size_t>(department)] = true;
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
    Browser::reload(pageItemsFor(arguments));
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

QList<std::pair<QString, QString>> pageItemsFor(const QStringList &arguments)
{
    QList<std::pair<QString, QString>> items { { QLatin1String(Scaling::PageSizeKey),
                                                 Scaling::pageValueFor(
                                                     Scaling::sizeFromArguments(arguments)) } };
    for (const QString &argument : arguments) {
        if (argument.startsWith(gameArgument))
            items.append({ gameKey, argument.mid(gameArgument.size()) });
        else if (argument.startsWith(setArgument))
            items.append({ setKey, argument.mid(setArgument.size()) });
    }
    return items;
}

QStringList argumentsFromPage(const QUrlQuery &page)
{
    QStringList arguments;
    if (page.hasQueryItem(gameKey))
        arguments.append(gameArgument + page.queryItemValue(gameKey, QUrl::FullyDecoded));
    if (page.hasQueryItem(setKey))
        arguments.append(setArgument + page.queryItemValue(setKey, QUrl::FullyDecoded));
    return arguments;
}
