#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build proven under Wine, as `scripts/windows.sh --test` runs it once the build, the
# MSI and the zip are made:
#
#     scripts/windows-test.sh BUILD_WINDOWS_DIR QT_DIR USER_MSI ALL_USERS_MSI
#
# First, on the host: the signatures of Tervalis.exe and of both MSIs (osslsigncode verify, with
# TERVALIS_SIGN_CA, the test's own certificate, when it made one) and the program's manifest.
# Then in a Wine prefix of its own (BUILD_WINDOWS_DIR/wine, made afresh) and a desktop of
# 1366 x 768 at 100 % drawn in Xvfb: the test programs under ctest (offscreen, and the window
# tests again on the windows platform), whose prints (PDF files, BUILD_WINDOWS_DIR/prints) are
# read back here with poppler's tools, as the same tests read them on Linux; then each MSI installed silently, for the current user and
# for all users, its entry among the installed programs read, the installed game started, its
# window shot and closed, and the MSI removed to nothing; then the upgrades, downgrades and mixed
# scopes, with the packages of BUILD_WINDOWS_DIR/upgrades (TERVALIS_VERSIONS: "older this newer"),
# as a table in BUILD_WINDOWS_DIR/upgrades.txt; the portable zip unpacked and started.
# Screenshots in BUILD_WINDOWS_DIR/screenshots. One summary line of the test run at the end;
# exits non-zero on any failure.
set -eEuo pipefail
# A command that stops the run says so, rather than ending it without its summary line.
stopped() { # line, command
    local status=$?
    [[ $- != *e* ]] || echo "FAIL: scripts/windows-test.sh stopped at line $1: $2 (status $status)" >&2
}
trap 'stopped "$LINENO" "$BASH_COMMAND"' ERR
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

# reg add, tried again for a few seconds: once, just after the prefix was made, a second reg add
# exited 1 while the first had worked (Wine's own programs still starting).
reg_add() {
    for _ in 1 2 3 4 5 6 7 8 9; do
        wine reg add "$@" /f >/dev/null 2>&1 && return
        sleep 1
    done
    wine reg add "$@" /f >/dev/null
}

# A desktop of the given size at the given dots per inch (96 is 100 %), as Windows sets it.
desktop() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    reg_add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default
    reg_add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$1"
    reg_add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2"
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

stage=$out/Tervalis
read -r older version newer <<<"${TERVALIS_VERSIONS:?}"
step "Signatures"
signatures=$out/signatures.txt
: >"$signatures"
if [ -z "${TERVALIS_SIGNED:-}" ]; then
    echo "unsigned: no certificate given" | tee "$signatures"
else
    # The test's own certificate is its own authority; a real one chains to the system's.
    ca=${TERVALIS_SIGN_CA:-/etc/ssl/certs/ca-certificates.crt}
    for file in "$stage/Tervalis.exe" "$msi" "$msi_all"; do
        if verified=$(osslsigncode verify -CAfile "$ca" -in "$file" 2>&1); then
            printf '%s: %s\n' "$(basename "$file")" \
                "$(grep -E '^(Signature verification|Number of verified signatures|[[:space:]]*Subject)' <<<"$verified" |
                    sed 's/^[[:space:]]*//' | paste -sd ';' -)" >>"$signatures"
        else
            fail "the signature of $(basename "$file") does not verify: $(tail -n 3 <<<"$verified" | paste -sd ' ' -)"
        fi
    done
    # A signature that still verified once the file is changed would prove nothing.
    changed=$(mktemp "$out/changed.XXXXXX.exe")
    cp "$stage/Tervalis.exe" "$changed"
    printf 'X' | dd of="$changed" bs=1 seek=4096 conv=notrunc status=none
    ! osslsigncode verify -CAfile "$ca" -in "$changed" >/dev/null 2>&1 ||
        fail "a changed Tervalis.exe still verifies"
    rm -f "$changed"
    cat "$signatures"
fi

step "Manifeste de Tervalis.exe"
manifest=$(python3 -c 'import sys; d = open(sys.argv[1], "rb").read(); i = d.find(b"<assembly")
print(d[i:d.find(b"</assembly>", i) + 11].decode() if i >= 0 else "")' "$stage/Tervalis.exe")
for want in 'level="asInvoker"' '>PerMonitorV2<' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
    'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"'; do
    tr -s ' \n' ' ' <<<"$manifest" | grep -qF "$want" || fail "the manifest of Tervalis.exe lacks $want"
done

step "Préfixe Wine $WINEPREFIX"
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
wineserver -w
# Debian's Wine does not find its own fonts (menus, message boxes of Wine itself).
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
desktop 1366x768 96

step "Tests sous Wine (ctest)"
log=$out/ctest.log
# The print tests print through Qt's PDF output as on Linux, and hand each file, with the pages it
# must show, to this folder: poppler's tools read them back here, after the run.
prints=$out/prints
rm -rf "$prints"
mkdir -p "$prints"
set +e
TERVALIS_PRINTS=$(winpath "$prints") ctest --test-dir "$build" --parallel "$jobs" --timeout 300 \
    --output-on-failure -O "$log" >/dev/null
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

step "Pages imprimées par le programme pour Windows, relues ici"
printed=$out/printed.txt
"$build/hosttools/readprinted" "$prints" >"$printed" || fail "printed pages under Wine (see $printed)"
cat "$printed"
# What the game prints for a class, each printed by the Windows program at least once.
for print in tst_listwindow-print-list-window tst_listwindow-print-quiz-window \
    tst_results-printsOnAsManyPagesAsNeeded-Corse tst_results-printsOnAsManyPagesAsNeeded-the-whole \
    tst_blankmap-printedPages-all-France-map tst_blankmap-printedPages-all-France-key \
    tst_blankmap-printedFromTheMenu tst_classweek-carnetAndSummaryPrinted; do
    compgen -G "$prints/$print*.pdf" >/dev/null || fail "nothing printed under Wine by $print"
done
read_back=$(grep -c ': ok,' "$printed" || true)

# The windows as Windows draws them at 125 % and 175 % (the density Windows sets, on its own
# platform): every button's four borders in each window's screenshot, kept in $shots.
for dpi in 120 168; do
    step "Fenêtres à $((dpi * 100 / 96)) % : chaque bouton entier"
    desktop 1920x1080 "$dpi"
    whole_log=$out/wholecontrols-$dpi.log
    if ! (cd "$build" && WINEQT_QPA_PLATFORM=windows TERVALIS_SHOTS="$(winpath "$shots")" \
        timeout 600 wine tests/tst_wholecontrols.exe -o "$(winpath "$whole_log"),txt" \
        >/dev/null 2>&1 </dev/null); then
        grep -E 'FAIL|Loc|^[a-zA-Z]+ "' "$whole_log" >&2 || true
        fail "buttons not drawn whole at $((dpi * 100 / 96)) %"
    fi
    grep -E '^Totals' "$whole_log" || true
done
desktop 1366x768 96

user=${USER:-$(id -un)}
appdata=$WINEPREFIX/drive_c/users/$user/AppData

# What the tests left where the game keeps a class and its settings for the account (they write
# there under Wine only, in this prefix): Léa's week of play and the size last chosen.
step "Le carnet d’une élève et les réglages, sous %APPDATA%\\Tervalis"
kept=$appdata/Roaming/Tervalis
kept_files=("$kept/eleve-lea.json" "$kept/Tervalis.ini")
if ! python3 - "${kept_files[0]}" <<'EOF'; then
import json, sys
with open(sys.argv[1], encoding="utf-8") as f:
    pupil = json.load(f)
# Monday to Friday on Bretagne's four departments, one game a day.
games = [g for g in pupil["jeux"].values() if g]
assert pupil["format"] == 1 and pupil["nom"] == "Léa", pupil
assert [sorted(g) for g in games] == [["22", "29", "35", "56"]], games
days = sorted(entry["jour"] for entry in games[0].values())
assert days[-1] == "2026-12-18", days
print(f"{sys.argv[1].split('/drive_c/')[-1]}: format {pupil['format']}, {pupil['nom']},",
      ", ".join(f"{code} box {e['boite']} {e['jour']}" for code, e in sorted(games[0].items())))
EOF
    fail "no week of play read back from ${kept_files[0]}"
fi
# Written as Windows writes text, with CR LF.
settings=$(tr -d '\r' <"${kept_files[1]}" 2>/dev/null || true)
grep -qx 'taille=normale' <<<"$settings" || fail "no size kept in ${kept_files[1]}"
echo "${kept_files[1]#"$WINEPREFIX/"}: $(grep -E '^taille=' <<<"$settings" || echo nothing)"
menu_user="$appdata/Roaming/Microsoft/Windows/Start Menu/Programs"
menu_all="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
# The game, and the game as large as the screen allows.
menu_entries=("Tervalis.lnk" "Tervalis – grand écran.lnk")
# Every installed Tervalis, one line each: "product-code scope version", scope from its folder.
installed() {
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
        awk '
            function out() { if (name == "Tervalis") print code, (loc ~ /AppData/ ? "user" : "all-users"), version }
            /^HKEY/ { out(); n = split($0, parts, "\\"); code = parts[n]; name = version = loc = "" }
            $1 == "DisplayName" { name = $3 }
            $1 == "DisplayVersion" { version = $3 }
            $1 == "InstallLocation" { loc = $0 }
            END { out() }' | sort
}
# The installed programs' entry: folder, version, publisher, icon, no modify or repair.
programs_entry() { # scope, Windows folder
    local key entry icon
    key=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ { key = $0 } $1 == "DisplayName" && $3 == "Tervalis" { print key; exit }')
    # reg writes to a pipe in the console's code page (437, or 850 on a French Windows: é is 0x82
    # in both), not in Windows-1252.
    entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r' | iconv -f cp850 -t utf-8)
    value() { awk -v name="$1" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print; exit }' <<<"$entry"; }
    [ "$(value InstallLocation)" = "$2\\" ] ||
        fail "installed programs ($1): InstallLocation is '$(value InstallLocation)', not '$2\\'"
    [ "$(value DisplayVersion)" = "$version" ] ||
        fail "installed programs ($1): DisplayVersion is '$(value DisplayVersion)', not $version"
    local publisher
    publisher=$(sed -n 's/^inline constexpr char authorCredit\[\] = "\(.*\)";/\1/p' "$build/aboutsettings.h")
    [ "$(value Publisher)" = "$publisher" ] ||
        fail "installed programs ($1): the publisher is '$(value Publisher)', not '$publisher'"
    if [ "$(value NoModify)" != 0x1 ] || [ "$(value NoRepair)" != 0x1 ]; then
        fail "installed programs ($1): modify or repair offered"
    fi
    # The icon, as Windows Installer keeps it for the installed programs' list.
    local products='HKCU\Software\Microsoft\Installer\Products'
    [ "$1" = user ] || products='HKLM\Software\Classes\Installer\Products'
    # Looked for again for a while: on a loaded machine Wine's tools may answer late or not at
    # all the first time (once, the icon's file was not found just after the install).
    local _ found=
    for _ in $(seq 1 20); do
        icon=$(wine reg query "$products" /s 2>/dev/null |
            tr -d '\r' | awk '$1 == "ProductIcon" { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print; exit }') || true
        if [ -n "$icon" ] && [ -f "$(winepath -u "$icon" 2>/dev/null || true)" ]; then
            found=1
            break
        fi
        sleep 0.5
    done
    [ -n "$found" ] || fail "installed programs ($1): no product icon ($icon)"
    echo "installed programs ($1): $(value DisplayName) $(value DisplayVersion), $(value Publisher), $(value InstallLocation), icon $(basename "${icon//\\//}")"
}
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
    programs_entry "$scope" "$windows_folder"
    # The installed game reads the class and the settings the tests left, and changes neither.
    local before
    before=$(sha256sum "${kept_files[@]}" 2>&1 || true)
    start_game "$windows_folder\\Tervalis.exe"
    shot "installed-$scope"
    stop_game
    # What the game keeps for its players (their files, its settings) is theirs: the removal
    # takes what the package installed and nothing else.
    step "MSI, $scope : désinstallation"
    wine msiexec /x "$msi_win" /qn >/dev/null 2>&1 </dev/null || fail "msiexec /x ($scope)"
    [ ! -e "$folder" ] || fail "$folder is still there after the uninstall ($scope)"
    [ "$(sha256sum "${kept_files[@]}" 2>&1)" = "$before" ] ||
        fail "the uninstall took or changed a pupil's file or the settings ($scope): $(ls -A "$kept" 2>&1 || true)"
    echo "left after the uninstall ($scope): $(ls -A "$kept" 2>&1 | paste -sd ' ' - || true)"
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

step "Mises à jour, retours en arrière et portées mêlées"
upgrades=$out/upgrades
table=$out/upgrades.txt
printf '%-34s | %-42s | %-14s | %s\n' "installé avant" "paquet installé (msiexec /i … /qn)" "attendu" "après" >"$table"
# One row: what is installed, the package and its options, refused or replaced, and what is
# installed after, which must be the expected state.
row() { # expected ("ok" or "refused"), expected state after, package, msiexec options...
    local want=$1 after=$2 package=$3 before status got
    shift 3
    before=$(installed | awk '{ print $2, $3 }' | paste -sd '+' -)
    local codes_before
    codes_before=$(installed | awk '{ print $1 }')
    status=0
    wine msiexec /i "$(winpath "$package")" "$@" /qn >/dev/null 2>&1 </dev/null || status=$?
    got=$(installed | awk '{ print $2, $3 }' | paste -sd '+' -)
    local how=installed
    [ "$status" -eq 0 ] || how="refused ($status)"
    # A rebuild of the installed version replaces it: a new product code, one entry.
    if [ "$status" -eq 0 ] && [ "$(installed | awk '{ print $1 }')" != "$codes_before" ] &&
        [ -n "$codes_before" ]; then how=replaced; fi
    printf '%-34s | %-42s | %-14s | %s\n' "${before:-nothing}" "$(basename "$package") $*" \
        "$want" "$how: ${got:-nothing}" >>"$table"
    case "$want" in
    refused) [ "$status" -ne 0 ] || fail "msiexec /i $(basename "$package") $* over '${before:-nothing}' was not refused" ;;
    *) [ "$status" -eq 0 ] || fail "msiexec /i $(basename "$package") $* over '${before:-nothing}' failed ($status)" ;;
    esac
    [ "${got:-nothing}" = "$after" ] || fail "after $(basename "$package") $*: '${got:-nothing}', not '$after'"
}
remove_all() {
    local code
    for code in $(installed | awk '{ print $1 }'); do
        wine msiexec /x "$code" /qn >/dev/null 2>&1 </dev/null || fail "msiexec /x $code"
    done
    [ -z "$(installed)" ] || fail "Tervalis is still installed after its removal: $(installed)"
}
for scope in user all-users; do
    if [ "$scope" = user ]; then kind=perUser rebuilt=$msi; else kind=perMachine rebuilt=$msi_all; fi
    row ok "$scope $version" "$upgrades/$kind-$version.msi"
    row ok "$scope $version" "$rebuilt"
    row ok "$scope $newer" "$upgrades/$kind-$newer.msi"
    row refused "$scope $newer" "$upgrades/$kind-$older.msi"
    row refused "$scope $newer" "$rebuilt"
    remove_all
    row ok "$scope $older" "$upgrades/$kind-$older.msi"
    row ok "$scope $version" "$rebuilt"
    remove_all
done
# all-users is installed: the per-user package is refused, and the other way round.
row ok "all-users $version" "$msi_all"
row refused "all-users $version" "$msi"
remove_all
row ok "user $version" "$msi"
row refused "user $version" "$msi_all"
row refused "user $version" "$msi_all" ALLUSERS=1
remove_all
# Neither package turns into the other's scope.
row refused nothing "$msi" ALLUSERS=1
row refused nothing "$msi" ALLUSERS=2
row refused nothing "$msi" ALLUSERS=2 MSIINSTALLPERUSER=1
row refused nothing "$msi_all" 'ALLUSERS=""'
row refused nothing "$msi_all" ALLUSERS=2 MSIINSTALLPERUSER=1
row ok "all-users $version" "$msi_all" ALLUSERS=2
remove_all
cat "$table"

step "Zip portable, depuis un dossier quelconque"
portable=$WINEPREFIX/drive_c/portable
rm -rf "$portable"
mkdir -p "$portable"
unzip -q "$(ls "$out"/Tervalis-*-portable.zip)" -d "$portable"
start_game 'C:\portable\Tervalis\Tervalis.exe'
shot portable
stop_game

wineserver -k 2>/dev/null || true
echo "Windows tests under Wine: $results; skipped: ${skips:-none}; printed pages read back on" \
    "the host: $read_back ($printed); signatures, manifest," \
    "installer, installed programs' entry, menu entry and uninstall for the current user and for" \
    "all users, upgrades and scopes ($table), portable zip: $([ ${#failures[@]} -eq 0 ] &&
        echo ok || echo "${#failures[@]} failure(s)")"
echo "Screenshots: $shots"
[ ${#failures[@]} -eq 0 ] || exit 1
