// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a file the teacher exports is offered first. A save dialog left to
// itself opens in the program's working folder: started from the Start menu on
// Windows, that is the install folder, which a pupil's account cannot write.
#pragma once

#include <QString>

namespace ExportFile {

// `fileName` in the account's documents, or in its home folder where the
// account has no documents folder (a fresh Linux account, a kiosk session).
QString suggestedPath(const QString &fileName);

} // namespace ExportFile
