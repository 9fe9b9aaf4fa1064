# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later

# What the browser's program (WebAssembly, scripts/web.sh) has of its own: its faces and Qt's
# French texts compiled in, as on Windows; the page it talks to (platform/browser); prints that
# the browser downloads (platform/downloadprinter); the pupils' files in the browser's storage
# (platform/browserstorage). Included by the top-level CMakeLists.txt when building with
# emscripten.

include(cmake/BundledFaces.cmake)
include(cmake/QtTranslation.cmake)

target_sources(tervalis_platform PRIVATE platform/browser.h platform/browser.cpp
    platform/browserstorage.h platform/browserstorage.cpp
    platform/downloadprinter.h platform/downloadprinter.cpp)
target_link_libraries(tervalis_platform PRIVATE Qt6::Widgets Qt6::PrintSupport)

# The game's message boxes and dialogs wait in an event loop of their own (exec()), which the
# browser's single thread allows only through emscripten's Asyncify; -Os keeps it small.
target_link_options(tervalis PRIVATE -sASYNCIFY -Os)
# The pupils' files kept in the browser's storage for the site (IndexedDB).
target_link_options(tervalis PRIVATE -lidbfs.js)

# Compiled in only for the browser test: it tells the page what the board shows and where.
option(TERVALIS_WEB_TEST_HOOK "Let the page read the board (the browser test)" OFF)
if(TERVALIS_WEB_TEST_HOOK)
    target_sources(tervalis_app PRIVATE app/webprobe.h app/webprobe.cpp)
    target_compile_definitions(tervalis_app PUBLIC TERVALIS_WEB_TEST_HOOK)
endif()
