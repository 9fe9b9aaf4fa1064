// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowplaces.h"

#include <algorithm>

namespace WindowPlaces {

namespace {

bool fits(QPoint at, QSize own, const QRect &screen)
{
    return screen.contains(QRect(at, own));
}

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

int clamped(int at, int length, int start, int room)
{
    // The far edge first, so that a window larger than the room keeps its start.
    return std::max(start, std::min(at, start + room - length));
}

} // namespace

QPoint centredOn(const QRect &outer, QSize own)
{
    return { outer.left() + (outer.width() - own.width()) / 2,
             outer.top() + (outer.height() - own.height()) / 2 };
}

QPoint onScreen(QPoint at, QSize own, const QRect &screen)
{
    return { clamped(at.x(), own.width(), screen.left(), screen.width()),
             clamped(at.y(), own.height(), screen.top(), screen.height()) };
}

QPoint mainWindow(bool enlarged, QSize own, const QRect &screen)
{
    return enlarged ? centredOn(screen, own) : MainDesignPlace;
}

QPoint about(const QRect &main)
{
    return main.topLeft() + AboutOffset;
}

QPoint centredOnMain(const QRect &main, QSize own)
{
    return centredOn(main, own);
}

bool beside(const QRect &main, QSize own, const QRect &screen, QPoint *at)
{
    for (const int x : { main.right() + 1, main.left() - own.width() }) {
        const QPoint place = onScreen({ x, main.top() }, own, screen);
        // Only the height may give way to the screen's edge.
        if (place.x() == x && fits(place, own, screen)) {
            *at = place;
            return true;
        }
    }
    return false;
}

QPoint clearOfControls(const QRect &main, QSize own, const QRect &screen)
{
    const int free = CountersLeft - ButtonsRight;
    const int x = main.left() + ButtonsRight + std::max(0, free - own.width()) / 2;
    const int y = main.top() + (main.height() - own.height()) / 2;
    return onScreen({ x, y }, own, screen);
}

QPoint results(const QRect &main, QSize own, const QRect &screen)
{
    QPoint at;
    if (beside(main, own, screen, &at))
        return at;
    return clearOfControls(main, own, screen);
}

Companion asResultsClearOf(const QRect &main, QSize own, const QRect &screen,
                           const QRect &shownResults)
{
    const QPoint first = results(main, own, screen);
    const QRect &r = shownResults;
    if (r.isEmpty() || overlap(QRect(first, own), r) == 0)
        return { first, r.topLeft() };
    // Right, left, below and above the results, then the screen's corners.
    const QPoint candidates[] = {
        { r.right() + 1, r.top() },
        { r.left() - own.width(), r.top() },
        { r.left(), r.bottom() + 1 },
        { r.left(), r.top() - own.height() },
        screen.topLeft(),
        { screen.right() + 1 - own.width(), screen.top() },
        { screen.left(), screen.bottom() + 1 - own.height() },
        { screen.right() + 1 - own.width(), screen.bottom() + 1 - own.height() },
    };
    QPoint best = onScreen(first, own, screen);
    qint64 least = overlap(QRect(best, own), r);
    for (const QPoint &candidate : candidates) {
        const QPoint place = onScreen(candidate, own, screen);
        const qint64 covered = overlap(QRect(place, own), r);
        if (covered < least) {
            best = place;
            least = covered;
        }
    }
    if (least == 0)
        return { best, r.topLeft() };
    // Side by side, the results on the left, the pair centred where the
    // results were as far as the screen allows ...
    const QSize pair(r.width() + own.width(), std::max(r.height(), own.height()));
    if (pair.width() <= screen.width() && pair.height() <= screen.height()) {
        const int left = clamped(r.center().x() - pair.width() / 2, pair.width(), screen.left(),
                                 screen.width());
        const int top = clamped(r.top(), pair.height(), screen.top(), screen.height());
        return { { left + r.width(), top }, { left, top } };
    }
    // ... or the results above.
    const QSize column(std::max(r.width(), own.width()), r.height() + own.height());
    if (column.width() <= screen.width() && column.height() <= screen.height()) {
        const int top = clamped(r.center().y() - column.height() / 2, column.height(), screen.top(),
                                screen.height());
        const int left = clamped(r.left(), column.width(), screen.left(), screen.width());
        return { { left, top + r.height() }, { left, top } };
    }
    return { best, r.topLeft() };
}

} // namespace WindowPlaces
