# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later

# What the game and the map generator share: the department catalogue (Qt
# Core) and the captions' lines and measure (Qt Gui), one library each. The
# game's build and the generator's own project both include this file, so the
# generator, a host tool, still builds for the host when the game is
# cross-built.
set(tervalis_shared_dir ${CMAKE_CURRENT_LIST_DIR}/..)

function(tervalis_catalogue_library name)
    add_library(${name} STATIC
        ${tervalis_shared_dir}/data/catalogue.h ${tervalis_shared_dir}/data/catalogue.cpp)
    target_link_libraries(${name} PUBLIC Qt6::Core)
    target_compile_options(${name} PRIVATE ${ARGN})
endfunction()

function(tervalis_caption_library name)
    add_library(${name} STATIC
        ${tervalis_shared_dir}/text/faces.h ${tervalis_shared_dir}/text/captiontext.h
        ${tervalis_shared_dir}/text/captiontext.cpp)
    target_link_libraries(${name} PUBLIC Qt6::Gui)
    target_compile_options(${name} PRIVATE ${ARGN})
endfunction()
