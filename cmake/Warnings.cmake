# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later

# The warnings asked for in our own code (TERVALIS_WARNINGS), for the game and the map generator
# alike. They are errors only where we choose: scripts/test.sh and CI turn TERVALIS_WERROR on, so
# a new warning stops a change; a packager's or a player's build with tomorrow's compiler, which
# may warn about what today's does not, still builds.

option(TERVALIS_WERROR "Treat the warnings in our own code as errors" OFF)
set(TERVALIS_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(TERVALIS_WERROR)
    list(APPEND TERVALIS_WARNINGS -Werror)
endif()
