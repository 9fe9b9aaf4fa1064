// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts in French: the print and file dialogs, their questions, the
// buttons of every message box. Where the program carries Qt's translation
// (compiled in on Windows), from there; else from where the system keeps
// Qt's translations (Debian's qt6-translations-l10n).
#pragma once

#include <QString>

namespace QtTranslation {

// Once the application exists: the file installed, or nothing when no French
// translation of Qt was found (its dialogs then speak English).
QString install();

} // namespace QtTranslation
