// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notice.h"

#include <QMessageBox>

namespace Notice {

void warn(QWidget *owner, const QString &name, const QString &title, const QString &text)
{
    QMessageBox message(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
    message.setObjectName(name);
    message.exec();
}

} // namespace Notice
