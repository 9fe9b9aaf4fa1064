# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt's own texts in French (dialogs, message boxes' buttons), for the programs whose Qt carries no
# translations (Windows, the browser): the system's qt6-translations-l10n, of the same Qt as the
# one built for them (Debian 12's 6.4.2 for Windows, Debian 13's 6.8.2 for the browser). Compiled
# in, as the faces are, rather than shipped beside the program: the game reads no file but its
# help, every way of installing it carries the same single program, and the browser build has no
# folder to read them from (platform/qttranslation.cpp loads them from the resources first).
# After cmake/BundledFaces.cmake, whose licences folder it adds to.
set(TERVALIS_QT_TRANSLATION /usr/share/qt6/translations/qtbase_fr.qm)
if(NOT EXISTS ${TERVALIS_QT_TRANSLATION})
    message(FATAL_ERROR "${TERVALIS_QT_TRANSLATION} is missing: scripts/install-deps.sh installs "
        "qt6-translations-l10n.")
endif()
set(_translations_dir ${CMAKE_BINARY_DIR}/translations)
configure_file(${TERVALIS_QT_TRANSLATION} ${_translations_dir}/qtbase_fr.qm COPYONLY)
qt_add_resources(tervalis_platform "tervalis_qt_translation" PREFIX "/translations"
    BASE ${_translations_dir} FILES ${_translations_dir}/qtbase_fr.qm)
configure_file(/usr/share/doc/qt6-translations-l10n/copyright
    ${_licences}/qt6-translations-l10n.txt COPYONLY)
list(APPEND TERVALIS_LICENCE_FILES ${_licences}/qt6-translations-l10n.txt)
