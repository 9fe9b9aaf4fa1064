# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build with a Qt of their own: the Windows program and the browser's
# page (scripts/windows.sh, scripts/web.sh) and the scripts that build those Qts from Debian's
# source (scripts/windows-qt.sh, scripts/web-qt.sh).

# qt_take PREFIX ARCHIVE SHA256 FOLDER BUILDER: makes PREFIX hold a whole Qt, unpacked from ARCHIVE
# (its checksum checked; FOLDER is the archive's top folder) when it is there, else built by
# `BUILDER PREFIX`. A Qt left half-made by an interrupted run is made again.
qt_take() {
    local prefix=$1 archive=$2 sha256=$3 folder=$4 builder=$5 unpacked
    [ -f "$prefix/.tervalis-complete" ] && return
    rm -rf "$prefix"
    mkdir -p "$(dirname "$prefix")"
    if [ -f "$archive" ]; then
        echo "$sha256  $archive" | sha256sum -c --quiet -
        unpacked=$(mktemp -d "$(dirname "$prefix")/unpack.XXXXXX")
        tar -xJf "$archive" -C "$unpacked"
        mv "$unpacked/$folder" "$prefix"
        rmdir "$unpacked"
    else
        echo "no $archive: building it from Debian's qt6-base source package (slow)"
        "$builder" "$prefix"
    fi
    touch "$prefix/.tervalis-complete"
}

# qt_base_source RELEASE VERSION: in the current folder, fetches the original tarball of Debian
# RELEASE's qt6-base (VERSION, no Debian patch applied), unpacks it into source/ and makes an
# empty build/. The source list is this function's own: the system's apt setup is left as it is.
qt_base_source() {
    local release=$1 version=$2 tarball
    mkdir -p apt/lists/partial apt/archives/partial apt/parts apt/cache
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $release main" \
        >apt/sources.list
    local apt_own=(-o Dir::Etc::SourceList="$PWD/apt/sources.list" -o Dir::Etc::SourceParts="$PWD/apt/parts"
        -o Dir::State::Lists="$PWD/apt/lists" -o Dir::Cache="$PWD/apt/cache"
        -o Dir::Cache::Archives="$PWD/apt/archives")
    apt-get "${apt_own[@]}" update -q
    apt-get "${apt_own[@]}" source --download-only qt6-base
    tarball=$(ls qt6-base_"$version"*.orig.tar.xz | head -n 1)
    rm -rf source build
    mkdir source build
    tar -xJf "$tarball" -C source --strip-components=1
}
