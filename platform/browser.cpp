// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browser.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QUrlQuery>
#include <QWindow>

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

// The mouse event again, at its right place in the window.
class ScaledMouseMender final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            break;
        default:
            return false;
        }
        if (!watched->isWindowType())
            return false;
        auto *window = static_cast<QWindow *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPointF local = mouse->globalPosition() - QPointF(window->geometry().topLeft());
        if ((local - mouse->position()).manhattanLength() < 0.5)
            return false; // right already (unscaled, or mended)
        QMouseEvent mended(mouse->type(), local, local, mouse->globalPosition(), mouse->button(),
                           mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        mended.setTimestamp(mouse->timestamp());
        QCoreApplication::sendEvent(window, &mended);
        event->setAccepted(mended.isAccepted());
        return true;
    }
};

} // namespace

void mendScaledMouse()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new ScaledMouseMender(application));
}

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
