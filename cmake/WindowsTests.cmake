# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later

# The tests of a Windows build, run by ctest under Wine (the toolchain's emulator). Included at the
# end of tests/CMakeLists.txt.
#
# Wine passes no host variable whose name starts with QT_ to the program, but gives it WINEQT_X as
# QT_X: each test's Qt settings are doubled under that name. The log goes to the terminal, not to
# the debugger's output.
# The test programs stand in a folder of their own, as on Linux, not beside the game and its help
# (where Qt puts a Windows build's programs, for their libraries): a test that asks for the help
# from elsewhere must find none beside itself. Wine finds Qt's libraries through WINEPATH.
get_property(_targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
foreach(target IN LISTS _targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    endif()
endforeach()

get_property(_tests DIRECTORY PROPERTY TESTS)
foreach(test IN LISTS _tests)
    get_test_property(${test} ENVIRONMENT environment)
    set(wine_environment "WINEQT_FORCE_STDERR_LOGGING=1")
    foreach(setting IN LISTS environment)
        if(setting MATCHES "^QT_")
            list(APPEND wine_environment "WINE${setting}")
        endif()
    endforeach()
    if(environment)
        list(APPEND environment ${wine_environment})
    else()
        set(environment ${wine_environment})
    endif()
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
endforeach()

# Under Wine the account is the prefix's, made afresh for the run: the week of play and the size
# kept go where the game keeps them (%APPDATA%\Tervalis), and scripts/windows-test.sh reads them
# there and checks that removing the packages leaves them.
foreach(name tst_classweek tst_remembered)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT TERVALIS_TEST_ACCOUNT=1)
endforeach()

# The window tests once more on Windows's own platform, in the desktop that Wine draws in an X
# server (scripts/windows.sh starts both): the windows' places, sizes and faces as Windows gives
# them. One at a time: windows of programs on one desktop take the focus from one another.
foreach(name tst_mainwindow tst_windowset tst_about tst_listwindow tst_quiz)
    if(TARGET ${name})
        add_test(NAME ${name}_windows COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
        set_tests_properties(${name}_windows PROPERTIES LABELS windows RUN_SERIAL ON
            ENVIRONMENT "WINEQT_QPA_PLATFORM=windows;WINEQT_FORCE_STDERR_LOGGING=1")
    endif()
endforeach()
