// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "caption.h"
#include "densitypicture.h"
#include "keyboardmap.h"
#include "point.h"

#include <QAccessibleWidget>

namespace {

class PointInterface : public QAccessibleWidget
{
public:
    explicit PointInterface(MapPoint *point)
        : QAccessibleWidget(point,
                            point->use() == MapPoint::Use::Answer ? QAccessible::Button
                                                                  : QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return point()->spokenName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (answers()) {
            s.focusable = true;
            s.focused = point()->hasRing();
        }
        return s;
    }

    // An assistive technology's "press" answers as the keyboard does.
    QStringList actionNames() const override
    {
        return answers() ? QStringList { pressAction() } : QStringList();
    }
    void doAction(const QString &action) override
    {
        if (answers() && action == pressAction())
            point()->activate();
    }

private:
    MapPoint *point() const { return static_cast<MapPoint *>(widget()); }
    bool answers() const { return point()->use() == MapPoint::Use::Answer; }
};

class CaptionInterface : public QAccessibleWidget
{
public:
    explicit CaptionInterface(Caption *caption)
        : QAccessibleWidget(caption, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        // A hidden caption may be the very answer asked for.
        const auto *caption = static_cast<const Caption *>(widget());
        return caption->isVisibleTo(caption->window()) ? caption->spokenText() : QString();
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("MapPoint"))
        return new PointInterface(static_cast<MapPoint *>(widget));
    if (className == QLatin1String("Caption"))
        return new CaptionInterface(static_cast<Caption *>(widget));
    if (className == QLatin1String("KeyboardMap"))
        return new QAccessibleWidget(widget, QAccessible::Canvas);
    if (className == QLatin1String("DensityPicture"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // The game's own windows, plain widgets of their own class: frames, not
    // fillers, so that a screen reader says which window comes up.
    const QMetaObject *meta = object->metaObject();
    const Qt::WindowType type = widget->windowType();
    if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)
        && className == QLatin1String(meta->className())
        && meta->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    // And those beside the board, whatever their own class.
    if (widget->isWindow() && className == QLatin1String("SideWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void Accessibility::install()
{
    // Qt keeps a list: the factory stands in it once, however often this runs.
    QAccessible::removeFactory(factory);
    QAccessible::installFactory(factory);
}
