// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browser.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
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

// The page's windows stand in a shadow root, each drawing on a canvas in an
// element named after the window's id, which takes the keys when focused.
const emscripten::val shadowHost()
{
    return emscripten::val::global("document")
        .call<emscripten::val>("getElementById", std::string("qt-shadow-container"));
}

std::string elementId(const QWindow *window)
{
    return "qt-window-" + std::to_string(window->winId());
}

// Neither in the window nor in Qt's own text field (the page's focus fell to
// its body, or stays in a window gone): the keys would reach no window.
bool keysAwayFrom(const QWindow *window)
{
    const emscripten::val document = emscripten::val::global("document");
    const emscripten::val focused = document["activeElement"];
    if (focused.isNull() || focused.strictlyEquals(document["body"]))
        return true;
    const emscripten::val host = shadowHost();
    if (host.isNull() || !focused.strictlyEquals(host))
        return false; // Qt's text field, or the page's own
    const emscripten::val inner = host["shadowRoot"]["activeElement"];
    if (inner.isNull())
        return true;
    const emscripten::val owner = inner.call<emscripten::val>("closest", std::string(".qt-window"));
    return owner.isNull() || owner["id"].as<std::string>() != elementId(window);
}

void giveKeysTo(const QWindow *window)
{
    const emscripten::val host = shadowHost();
    if (host.isNull())
        return;
    const emscripten::val canvas = host["shadowRoot"].call<emscripten::val>(
        "querySelector", "#" + elementId(window) + " canvas.qt-window-content");
    if (!canvas.isNull())
        canvas.call<void>("focus");
}

// Once Qt has done with a window hidden or a focus window changed.
void keysToFocusWindowSoon()
{
    QTimer::singleShot(0, qApp, [] {
        if (QWindow *window = QGuiApplication::focusWindow(); window && keysAwayFrom(window))
            giveKeysTo(window);
    });
}

class KeysKeeper final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWindowType())
            keysToFocusWindowSoon();
        return false;
    }
};

} // namespace

void keepKeysWithFocusWindow()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new KeysKeeper(application));
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, application,
                     [] { keysToFocusWindowSoon(); });
}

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

void reload(const QList<std::pair<QString, QString>> &items)
{
    QUrl page = pageUrl();
    QUrlQuery query(page);
    for (const auto &[key, value] : items) {
        query.removeAllQueryItems(key);
        query.addQueryItem(key, value);
    }
    page.setQuery(query);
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
