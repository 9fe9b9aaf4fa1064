// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// One PC of a room playing a pupil whose file is shared: records answers one
// by one in a class folder, each written as the game writes it.
//
//     progressprobe FOLDER NAME GAME FIRST LAST right|wrong DAY
#include "game/classbook.h"
#include "platform/classfolder.h"
#include "platform/calendar.h"

#include <QCoreApplication>
#include <QDate>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 8)
        return 2;
    DiskFolder folder(args[1]);
    SetCalendar clock(QDate::fromString(args[7], Qt::ISODate));
    ClassBook book(&folder, clock);
    book.load();
    if (!book.pupil(args[2]))
        book.add(args[2]);
    const bool right = args[6] == QLatin1String("right");
    for (int item = args[4].toInt(); item <= args[5].toInt(); ++item)
        if (!book.record(args[2], args[3].toInt(), item, right))
            return 1;
    return 0;
}
