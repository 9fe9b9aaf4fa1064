# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154 # base, root, release, mirror, logs: the caller's
# The fresh Debian roots in which the project is tried as on a new machine:
# sourced, not run, by tools/debian-root-check.sh and by .ci/run's Debian 13
# leg. Bash, as root.
#
# A root comes in two stages. The base, debootstrap's minbase root of one
# release, is made once and kept between runs ($base, with .complete in it
# once whole); it is never changed after. Each run works in a fresh copy of it
# ($root) with /proc, /sys and /dev mounted while the run lasts, so that
# nothing an earlier run installed is taken for granted.
#
# The caller sets base, root, release, mirror (a Debian mirror's address) and
# logs (a folder for the steps' logs), and calls root_unmount on exit:
#
#     trap root_unmount EXIT
#
# Run as steps (step NAME root_...), each root_* function says what it did in
# the step's one line of detail.

# --- steps: one line each, output in a numbered log --------------------------

step_number=0
failures=0
failed_logs=()
report() { echo "$*" | tee -a "$logs/summary.txt"; }
# The step's one line of detail; none outside a step.
tell() { echo "$*" >"${detail:-/dev/null}"; }

# step NAME COMMAND...: runs COMMAND with its output in the step's log
# ($step_log); COMMAND may write one line of detail to $detail.
step() {
    local name=$1
    shift
    step_number=$((step_number + 1))
    step_log=$logs/$(printf '%02d' "$step_number")-${name// /-}.log
    local log=$step_log
    detail=$logs/.detail
    : >"$detail"
    local start=$SECONDS status=0
    # In the background, so that -e stops the step at its first failing command.
    "$@" >"$log" 2>&1 &
    wait $! || status=$?
    local took=$((SECONDS - start)) what
    what=$(cat "$detail")
    if [ "$status" -eq 0 ]; then
        report "$(printf '%-18s ok      %5ss  %s' "$name" "$took" "$what")"
    else
        failures=$((failures + 1))
        failed_logs+=("$log")
        report "$(printf '%-18s FAILED  %5ss  %s (see %s)' "$name" "$took" "$what" "$log")"
    fi
    return 0
}

# --- the root -----------------------------------------------------------------

# Runs a command in the root as root, with a clean environment.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive "$@"
}

# The mount points under the root, deepest first.
root_mounts() {
    awk -v top="$root/" 'index($2, top) == 1 { print $2 }' /proc/mounts | sort -r
}

# Unmounts everything under the root, deepest first; lazily where a process
# still holds a mount, so that nothing is left for rm -rf to walk into.
root_unmount() {
    local place
    while read -r place; do
        umount "$place" 2>/dev/null || umount -l "$place" || true
    done < <(root_mounts)
}

# Removes the root, which must hold no mount any more: /dev is the host's own.
root_remove() {
    root_unmount
    if [ -n "$(root_mounts)" ]; then
        tell "still mounted under $root: $(root_mounts | tr '\n' ' ')"
        return 1
    fi
    rm -rf --one-file-system "$root"
}

# Makes the base unless it is whole already. Two runs at once make it once:
# the second waits for the first.
root_base() {
    mkdir -p "$(dirname "$base")"
    exec {lock}>"$base.lock"
    flock "$lock"
    if [ -f "$base/.complete" ]; then
        tell "reusing $base"
    else
        rm -rf --one-file-system "$base"
        debootstrap --variant=minbase "$release" "$base" "$mirror"
        touch "$base/.complete"
        tell "debootstrap --variant=minbase $release from $mirror"
    fi
    exec {lock}>&-
}

# A fresh copy of the base in $root, with /proc, /sys and /dev mounted.
root_fresh() {
    root_remove || return 1
    cp -a "$base" "$root"
    rm -f "$root/.complete"
    # Packages installed in a root must not start services on the host.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod +x "$root/usr/sbin/policy-rc.d"
    root_mount
}

# /proc, /sys and /dev mounted in $root, as a fresh root has them; for a root
# kept between runs, the host's resolver again.
root_mount() {
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    # A slave of the host's /dev: unmounting in the root must never unmount the host's.
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev" || { umount -l "$root/dev"; return 1; }
    tell "Debian $(cat "$root/etc/debian_version"), /proc /sys /dev mounted"
}

# root_clone REPO SHARED [BRANCH]: clones REPO's BRANCH (default: the branch or
# commit checked out there) into the root's /root/tervalis, so that only
# committed work is tried, and copies SHARED, where there is one, beside it as
# /root/shared, where the tests look for it.
root_clone() {
    local repo=$1 shared=$2 branch=${3:-} beside="no ../shared beside it"
    git clone --quiet --single-branch ${branch:+--branch "$branch"} "file://$repo" \
        "$root/root/tervalis"
    if [ -d "$shared" ]; then
        cp -a "$shared" "$root/root/shared"
        beside="../shared beside it"
    fi
    tell "${branch:-HEAD} at $(git -C "$root/root/tervalis" rev-parse --short HEAD), $beside"
}
