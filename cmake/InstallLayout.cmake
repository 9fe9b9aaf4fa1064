# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the game goes once installed, from GNUInstallDirs: the program in bin/, its help
# document in its own data folder, the desktop's files under share/.
#
#   cmake --install build --prefix /opt/tervalis      (DESTDIR=… for a staging tree)
#
# The program finds its data folder from its own place at run time, through the path below,
# relative to the program's folder; so the tree works under any prefix, moved or packaged.

set(TERVALIS_APP_ID "fr.tervalis.Tervalis")
set(TERVALIS_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/tervalis")

file(RELATIVE_PATH TERVALIS_DATA_FROM_PROGRAM
    "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/tervalis")
if(TERVALIS_DATA_FROM_PROGRAM STREQUAL "")
    set(TERVALIS_DATA_FROM_PROGRAM ".")
endif()
