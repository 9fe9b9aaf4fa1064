// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browser.h"

#include <QUrlQuery>

#include <emscripten/val.h>

#include <string>

namespace Browser {

namespace {

emscripten::val window()
{
    return emscripten::val::global("window");
}

QString fromJs(const emscripten::val &value)
{
    return QString::fromStdString(value.as<std::string>());
}

} // namespace

QUrl pageUrl()
{
    return QUrl(fromJs(window()["location"]["href"]));
}

QString query(const QString &key)
{
    return QUrlQuery(pageUrl()).queryItemValue(key, QUrl::FullyDecoded);
}

QSizeF viewport()
{
    return { window()["innerWidth"].as<double>(), window()["innerHeight"].as<double>() };
}

void reload(const QString &key, const QString &value)
{
    QUrl page = pageUrl();
    QUrlQuery items(page);
    items.removeAllQueryItems(key);
    items.addQueryItem(key, value);
    page.setQuery(items);
    window()["location"].call<void>("replace", page.toString(QUrl::FullyEncoded).toStdString());
}

void ended()
{
    const emscripten::val page = window();
    if (page["tervalisEnded"].typeOf().as<std::string>() == "function")
        page.call<void>("tervalisEnded");
}

void publish(const char *name, const QString &value)
{
    window().set(name, value.toStdString());
}

} // namespace Browser
