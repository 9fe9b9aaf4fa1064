# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later

# The folders are layers and includes run downward only: data at the bottom,
# then text and platform (which never include each other), game (the rules),
# widgets, the windows (board, quiz, windows, which never include one another)
# and app at the top.
#
#     cmake -DSOURCE_DIR=<repository> -P layers.cmake

set(level_data 0)
set(level_text 1)
set(level_platform 1)
set(level_game 2)
set(level_widgets 3)
set(level_board 4)
set(level_quiz 4)
set(level_windows 4)
set(level_app 5)

set(breaches "")
foreach(folder data text platform game widgets board quiz windows app)
    file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^#include \"[a-z]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" target "${line}")
            if(NOT DEFINED level_${target} OR target STREQUAL folder)
                continue()
            endif()
            if(NOT level_${target} LESS level_${folder})
                file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
                list(APPEND breaches "${name}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(breaches)
    list(JOIN breaches "\n  " text)
    message(FATAL_ERROR "Includes that run upward or across the windows:\n  ${text}")
endif()
message(STATUS "Every include runs downward")
