# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Windows program carries that the Linux one finds on the system: its faces, compiled in
# as resources from Debian's font packages (cmake/BundledFaces.cmake), its icon and its version
# information. Included by the top-level CMakeLists.txt when building for Windows
# (cmake/mingw-w64-x86_64.cmake).

enable_language(RC)

include(cmake/BundledFaces.cmake)

# Qt's own texts in French, compiled in: the Qt built for Windows carries no translations, so
# Debian 12's qt6-translations-l10n 6.4.2 gives them, for the same Qt (cmake/QtTranslation.cmake).
include(cmake/QtTranslation.cmake)

# The program's icon and its properties (product, description, version, copyright).
set(TERVALIS_ICON ${PROJECT_SOURCE_DIR}/assets/icons/tervalis.ico)
set(TERVALIS_YEAR 2026)
# A resource script's string doubles its quotes.
string(REPLACE "\"" "\"\"" TERVALIS_AUTHOR_CREDIT_RC "${TERVALIS_AUTHOR_CREDIT}")
set(TERVALIS_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
set(TERVALIS_VERSION_DOTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(TERVALIS_MANIFEST ${CMAKE_BINARY_DIR}/Tervalis.exe.manifest)
configure_file(${PROJECT_SOURCE_DIR}/cmake/tervalis.exe.manifest.in ${TERVALIS_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/tervalis.rc.in ${CMAKE_BINARY_DIR}/tervalis.rc @ONLY)
target_sources(tervalis PRIVATE ${CMAKE_BINARY_DIR}/tervalis.rc)
set_property(SOURCE ${CMAKE_BINARY_DIR}/tervalis.rc APPEND PROPERTY OBJECT_DEPENDS ${TERVALIS_ICON}
    ${TERVALIS_MANIFEST})
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")
# The compiler's warnings are for the C++ sources, not for the resource compiler.
get_target_property(_options tervalis COMPILE_OPTIONS)
if(_options)
    set_target_properties(tervalis PROPERTIES COMPILE_OPTIONS "$<$<COMPILE_LANGUAGE:CXX>:${_options}>")
endif()

# A windowed program, named as Windows users see it.
set_target_properties(tervalis PROPERTIES OUTPUT_NAME Tervalis WIN32_EXECUTABLE ON)
