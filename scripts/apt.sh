# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that install Debian packages: apt-get that waits its turn while another
# package manager (unattended-upgrades, a desktop's updater, a second build) holds apt's locks,
# instead of failing at once with exit 100.
#
#     apt_get update -q
#     apt_get install -y -q --no-install-recommends PACKAGE...
#
# TERVALIS_APT_WAIT: how long to wait, in seconds (default 900). As root, or through sudo.

apt_wait=${TERVALIS_APT_WAIT:-900}
apt_sudo=()
[ "$(id -u)" -ne 0 ] && apt_sudo=(sudo)

apt_get() {
    # dpkg's lock (install, remove) has a timeout of its own; the lists' lock that update takes
    # has none in apt 2.6, so update tries again while that lock is the reason it stops.
    if [ "$1" != update ]; then
        DEBIAN_FRONTEND=noninteractive "${apt_sudo[@]}" apt-get -o DPkg::Lock::Timeout="$apt_wait" "$@"
        return
    fi
    local start=$SECONDS status output said=
    while :; do
        status=0
        output=$("${apt_sudo[@]}" apt-get -o DPkg::Lock::Timeout="$apt_wait" "$@" 2>&1) || status=$?
        if [ "$status" -ne 0 ] && [[ $output == *"Could not get lock"* ]] &&
            [ $((SECONDS - start)) -lt "$apt_wait" ]; then
            [ -n "$said" ] || echo "apt-get update : un autre gestionnaire de paquets travaille," \
                "attente (au plus $apt_wait s)…" >&2
            said=1
            sleep 5
            continue
        fi
        printf '%s\n' "$output"
        return "$status"
    done
}
