#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and starts it from its build folder,
# where the help document "Tervalis.pdf" stands beside it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build --parallel "$(nproc)"
cd build
exec ./tervalis
