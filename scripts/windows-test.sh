#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build proven under Wine, as `scripts/windows.sh --test` runs it once the build, the
# MSI and the zip are made:
#
#     scripts/windows-test.sh BUILD_WINDOWS_DIR QT_DIR USER_MSI ALL_USERS_MSI
#
# In a Wine prefix of its own (BUILD_WINDOWS_DIR/wine, made afresh) and a desktop of 1366 x 768
# at 100 % drawn in Xvfb: the test programs under ctest (offscreen, and the window tests again on
# the windows platform); then each MSI installed silently, for the current user and for all
# users, the installed game started, its window shot and closed, and the MSI removed to nothing;
# the portable zip unpacked and started. Screenshots in BUILD_WINDOWS_DIR/screenshots. One summary
# line of the test run at the end; exits non-zero on any failure.
set -euo pipefail
out=${1:?usage: scripts/windows-test.sh BUILD_WINDOWS_DIR QT_DIR MSI}
qt=${2:?}
msi=${3:?}
msi_all=${4:?}
build=$out/build
jobs=${TERVALIS_JOBS:-$(nproc)}

# Everything below draws in one X server, started here.
if [ -z "${TERVALIS_IN_XVFB:-}" ]; then
    TERVALIS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "$@"
fi

export WINEPREFIX=$out/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Qt's libraries and the compiler's runtime for the test programs, which stand in the build.
winpath() { printf 'Z:%s' "${1//\//\\}"; }
WINEPATH="$(winpath "$qt/bin");$(winpath /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(winpath /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
shots=$out/screenshots
mkdir -p "$shots"
failures=()
fail() {
    echo "FAIL: $*" >&2
    failures+=("$*")
}
step() { echo "== $*"; }

# A desktop of the given size at the given dots per inch (96 is 100 %), as Windows sets it.
desktop() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$1" /f >/dev/null
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null
    wineserver -w
    # Wine's own programs (the desktop, the services) keep running: they are started here, with
    # nothing of theirs on the pipes that ctest or this script read.
    wineserver -p
    wine cmd /c exit >/dev/null 2>&1 </dev/null
}

shot() { # name
    # import, not xwd: Wine draws some windows (the About and list windows) in X windows of a
    # depth of their own, which xwd shows black.
    import -window root "$shots/$1.png"
    # A picture of one colour is an empty desktop, not a window.
    local colours
    colours=$(convert "$shots/$1.png" -format '%k' info:)
    [ "$colours" -gt 50 ] || fail "the screenshot $1 shows no window ($colours colours)"
}

# Starts a program of the prefix and waits until Wine runs it.
start_game() { # Windows path
    wine "$1" >/dev/null 2>&1 </dev/null &
    local _
    for _ in $(seq 1 40); do
        running && { sleep 3; return 0; }
        sleep 0.5
    done
    fail "$1 did not start"
}
running() { winedbg --command "info proc" 2>/dev/null | grep -q "'Tervalis.exe'"; }
# Closed as Windows closes a program's windows: the game ends with its main window.
stop_game() {
    wine taskkill /im Tervalis.exe >/dev/null 2>&1 || true
    local _
    for _ in $(seq 1 20); do
        running || return 0
        sleep 0.5
    done
    fail "Tervalis.exe did not end when its windows were closed"
    wine taskkill /f /im Tervalis.exe >/dev/null 2>&1 || true
}

step "Préfixe Wine $WINEPREFIX"
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
wineserver -w
# Debian's Wine does not find its own fonts (menus, message boxes of Wine itself).
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
desktop 1366x768 96

step "Tests sous Wine (ctest)"
log=$out/ctest.log
set +e
ctest --test-dir "$build" --parallel "$jobs" --timeout 300 --output-on-failure -O "$log" \
    >/dev/null
ctest_status=$?
set -e
results=$(grep -E '^[0-9]+% tests passed' "$log" || echo "no result")
last=$build/Testing/Temporary/LastTest.log
# "SKIP   : TestX::function(row) reason": one line per function and reason.
skips=$(sed -n 's/^SKIP   : \([A-Za-z]*::[A-Za-z_]*\)\(([^)]*)\)\{0,1\} \(.*\)$/\1: \3/p' "$last" | sort | uniq -c |
    awk '{n=$1; $1=""; sub(/^ /, ""); printf "%s%s (%d)", sep, $0, n; sep="; "}')
[ "$ctest_status" -eq 0 ] || {
    grep -E '\*\*\*|Failed|FAIL!' "$log" >&2 || true
    fail "ctest under Wine"
}

user=${USER:-$(id -un)}
appdata=$WINEPREFIX/drive_c/users/$user/AppData
menu_user="$appdata/Roaming/Microsoft/Windows/Start Menu/Programs"
menu_all="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
# The game, and the game as large as the screen allows.
menu_entries=("Tervalis.lnk" "Tervalis – grand écran.lnk")
install_cycle() { # scope, MSI, folder (Unix), Windows folder, Start menu folder, msiexec options...
    local scope=$1 msi_win folder=$3 windows_folder=$4 menu=$5
    msi_win=$(winpath "$2")
    shift 5
    step "MSI, $scope : installation silencieuse"
    wine msiexec /i "$msi_win" "$@" /qn >/dev/null 2>&1 </dev/null || fail "msiexec /i ($scope)"
    [ -f "$folder/Tervalis.exe" ] || fail "no $folder/Tervalis.exe ($scope)"
    [ -f "$folder/Tervalis.pdf" ] || fail "no help beside the installed program ($scope)"
    # Wine puts a package's menu entry in the user's menu even for all users, where
    # Windows puts it in the common one: either place is taken.
    local entry
    for entry in "${menu_entries[@]}"; do
        [ -f "$menu/$entry" ] || [ -f "$menu_user/$entry" ] ||
            fail "no Start menu entry $menu/$entry ($scope)"
    done
    wine uninstaller --list 2>/dev/null | grep -q 'Tervalis' ||
        fail "Tervalis is not in the list of installed programs ($scope)"
    start_game "$windows_folder\\Tervalis.exe"
    shot "installed-$scope"
    stop_game
    step "MSI, $scope : désinstallation"
    wine msiexec /x "$msi_win" /qn >/dev/null 2>&1 </dev/null || fail "msiexec /x ($scope)"
    [ ! -e "$folder" ] || fail "$folder is still there after the uninstall ($scope)"
    for entry in "${menu_entries[@]}"; do
        if [ -e "$menu/$entry" ] || [ -e "$menu_user/$entry" ]; then
            fail "the Start menu entry $entry is still there after the uninstall ($scope)"
        fi
    done
    ! wine uninstaller --list 2>/dev/null | grep -q 'Tervalis' ||
        fail "Tervalis is still in the list of installed programs ($scope)"
}
install_cycle user "$msi" "$appdata/Local/Programs/Tervalis" \
    "C:\\users\\$user\\AppData\\Local\\Programs\\Tervalis" "$menu_user"
install_cycle all-users "$msi_all" "$WINEPREFIX/drive_c/Program Files/Tervalis" \
    "C:\\Program Files\\Tervalis" "$menu_all" ALLUSERS=1

step "Zip portable, depuis un dossier quelconque"
portable=$WINEPREFIX/drive_c/portable
rm -rf "$portable"
mkdir -p "$portable"
unzip -q "$(ls "$out"/Tervalis-*-portable.zip)" -d "$portable"
start_game 'C:\portable\Tervalis\Tervalis.exe'
shot portable
stop_game

wineserver -k 2>/dev/null || true
echo "Windows tests under Wine: $results; skipped: ${skips:-none}; installer, menu entry and" \
    "uninstall for the current user and for all users, portable zip: $([ ${#failures[@]} -eq 0 ] &&
        echo ok || echo "${#failures[@]} failure(s)")"
echo "Screenshots: $shots"
[ ${#failures[@]} -eq 0 ]
