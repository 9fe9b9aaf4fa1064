# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later

# In a cross build, the help renderer runs on the building machine: it is built there, with the
# host's compiler and Qt (qt6-base-dev), as a project of its own (cmake/hosttools), and the
# target `renderhelp` names it, so that the rules that run it read the same as in a native build.
# A build with tests also makes there `readprinted`, which scripts/windows-test.sh runs.
include(ExternalProject)

string(REPLACE ";" "|" _host_warnings "${TERVALIS_WARNINGS}")

set(_host_build ${CMAKE_BINARY_DIR}/hosttools)
set(_host_renderhelp ${_host_build}/renderhelp)
ExternalProject_Add(renderhelp_host
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/hosttools
    BINARY_DIR ${_host_build}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DTERVALIS_SOURCE_DIR=${PROJECT_SOURCE_DIR}
               "-DTERVALIS_WARNINGS=${_host_warnings}"
               -DTERVALIS_READ_PRINTED=${BUILD_TESTING}
    LIST_SEPARATOR |
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${_host_renderhelp})
add_executable(renderhelp IMPORTED GLOBAL)
set_target_properties(renderhelp PROPERTIES IMPORTED_LOCATION ${_host_renderhelp})
add_dependencies(renderhelp renderhelp_host)
