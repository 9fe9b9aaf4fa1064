// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webprobe.h"

#include "app/windowset.h"
#include "board/Unit1.h"
#include "data/catalogue.h"
#include "game/quizseries.h"
#include "platform/browser.h"
#include "quiz/Unit4.h"
#include "widgets/caption.h"
#include "widgets/point.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>

namespace {

QJsonObject placeOf(const QWidget *widget)
{
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    return { { QStringLiteral("x"), topLeft.x() },
             { QStringLiteral("y"), topLeft.y() },
             { QStringLiteral("w"), widget->width() },
             { QStringLiteral("h"), widget->height() } };
}

QJsonObject pointOf(const MapPoint *point, int department)
{
    QJsonObject place = placeOf(point);
    place.insert(QStringLiteral("enabled"), point->isEnabled());
    place.insert(QStringLiteral("name"), Catalogue::department(department).name.toString());
    place.insert(QStringLiteral("colour"), point->brushColor().name());
    return place;
}

QString textOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (const auto *box = qobject_cast<const QComboBox *>(widget))
        return box->currentText();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return text->toPlainText();
    if (const auto *caption = qobject_cast<const Caption *>(widget))
        return caption->text();
    // A list's or a table's lines, one a line, a row's cells split by " | ".
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
        const QAbstractItemModel *model = view->model();
        QStringList lines;
        for (int row = 0; model && row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.append(model->index(row, column).data().toString());
            lines.append(cells.join(QLatin1String(" | ")));
        }
        return lines.join(QLatin1Char('\n'));
    }
    return {};
}

bool isShown(const QWidget *control)
{
    return qobject_cast<const QAbstractButton *>(control) || qobject_cast<const QLabel *>(control)
        || qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control)
        || qobject_cast<const QTextEdit *>(control) || qobject_cast<const Caption *>(control)
        || qobject_cast<const QAbstractItemView *>(control); // a list, a table, a selector's list
}

} // namespace

WebProbe::WebProbe(const WindowSet &windows)
    : m_windows(windows)
{
    qApp->installEventFilter(this);
    connect(&m_timer, &QTimer::timeout, this, &WebProbe::publish);
    m_timer.start(100);
    publish();
}

bool WebProbe::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
         || type == QEvent::MouseButtonDblClick)
        && watched->isWidgetType()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_presses.append(QJsonObject {
            { QStringLiteral("type"), int(type) },
            { QStringLiteral("widget"), watched->objectName() },
            { QStringLiteral("x"), mouse->globalPosition().x() },
            { QStringLiteral("y"), mouse->globalPosition().y() },
            { QStringLiteral("localX"), mouse->position().x() },
            { QStringLiteral("localY"), mouse->position().y() },
            { QStringLiteral("buttons"), int(mouse->buttons()) } });
        while (m_presses.size() > 8)
            m_presses.removeFirst();
    }
    return false;
}

void WebProbe::publish()
{
    const TForm1 *board = m_windows.Form1();
    const MapGame &game = board->game();
    QJsonObject probe;
    probe.insert(QStringLiteral("ratio"), board->devicePixelRatioF());
    probe.insert(QStringLiteral("asked"), game.isDealt() ? game.asked() : 0);
    QJsonObject points;
    for (int department = 1; department <= Catalogue::DepartmentCount; ++department) {
        const MapPoint *point = board->point(department);
        if (point->isVisible())
            points.insert(QString::number(department), pointOf(point, department));
    }
    probe.insert(QStringLiteral("points"), points);
    const QuizSeries &series = m_windows.Form4()->series();
    if (series.isStarted() && !series.isFinished())
        probe.insert(QStringLiteral("expected"), series.numero_attendu());
    QJsonArray shown;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QJsonObject entry = placeOf(window);
        entry.insert(QStringLiteral("name"), window->objectName());
        entry.insert(QStringLiteral("title"), window->windowTitle());
        QJsonArray controls;
        for (const QWidget *control : window->findChildren<QWidget *>()) {
            if (!control->isVisible() || !isShown(control))
                continue;
            QJsonObject item = placeOf(control);
            item.insert(QStringLiteral("name"), control->objectName());
            item.insert(QStringLiteral("text"), textOf(control));
            item.insert(QStringLiteral("enabled"), control->isEnabled());
            controls.append(item);
        }
        entry.insert(QStringLiteral("controls"), controls);
        // A menu's lines are actions, not widgets.
        if (const auto *menu = qobject_cast<const QMenu *>(window)) {
            QJsonArray actions;
            for (QAction *action : menu->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                const QRect line = menu->actionGeometry(action);
                const QPoint topLeft = menu->mapToGlobal(line.topLeft());
                actions.append(QJsonObject { { QStringLiteral("name"), action->objectName() },
                                             { QStringLiteral("text"), action->text() },
                                             { QStringLiteral("enabled"), action->isEnabled() },
                                             { QStringLiteral("x"), topLeft.x() },
                                             { QStringLiteral("y"), topLeft.y() },
                                             { QStringLiteral("w"), line.width() },
                                             { QStringLiteral("h"), line.height() } });
            }
            entry.insert(QStringLiteral("actions"), actions);
        }
        shown.append(entry);
    }
    probe.insert(QStringLiteral("windows"), shown);
    const QWidget *active = QApplication::activeWindow();
    probe.insert(QStringLiteral("active"), active ? active->objectName() : QString());
    const QWidget *popup = QApplication::activePopupWidget();
    probe.insert(QStringLiteral("popup"),
                 popup ? QString::fromLatin1(popup->metaObject()->className()) : QString());
    const QWidget *modal = QApplication::activeModalWidget();
    probe.insert(QStringLiteral("modal"), modal ? modal->objectName() : QString());
    probe.insert(QStringLiteral("mouse"), m_presses);
    Browser::publish("tervalisProbe",
                     QString::fromUtf8(QJsonDocument(probe).toJson(QJsonDocument::Compact)));
}
