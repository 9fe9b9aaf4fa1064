#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the game, tervalis_<version>_<arch>.deb, in
# build-package/, and checks it with lintian. Install it with
#
#     apt install ./build-package/tervalis_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --package
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-package --parallel "$(nproc)"
(cd build-package && cpack -G DEB)
lintian --fail-on error build-package/tervalis_*.deb
ls build-package/tervalis_*.deb
