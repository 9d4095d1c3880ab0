#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks the desktop entry and the icons, and plays the installed game on the
# installed server with the source and build trees out of sight, so that neither can lean on a file left there.
# Usage: installed.sh CMAKE SOURCE-FOLDER BUILD-FOLDER
set -euo pipefail
cmake=$1 source=$2 build=$3

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || fail "the install: $(cat "$work/install.log")"

entry=$prefix/share/applications/krevelon.desktop
[[ -f $entry ]] || fail "no desktop entry in $prefix/share/applications"
# Its hints count too: a desktop may ignore an entry that draws one.
verdict=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $verdict"
[[ -z $verdict ]] || fail "desktop-file-validate: $verdict"
program=$(sed -n 's/^Exec=//p' "$entry")
[[ -x $prefix/bin/$program ]] || fail "the entry runs '$program', which is not in $prefix/bin"

icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 22 24 32 48 64 128 256 512; do
    file=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [[ -f $file ]] || fail "no icon $file"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$file")
    [[ $width == "$size" && $height == "$size" ]] || fail "$file is $width by $height"
done
[[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no scalable icon"

# Where the machine lets a namespace of our own be made, the trees are covered there by empty folders. The rest of
# this script runs from a copy, since bash reads a script as it goes.
play=$work/play.sh
sed -n '/^# -- play --$/,$p' "$0" >"$play"
hide=(bash -c 'mount -t tmpfs none "$2" && mount -t tmpfs none "$1" && shift 2 && exec "$@"' hide "$source" "$build")
if unshare --map-root-user --mount true 2>/dev/null; then
    unshare --map-root-user --mount "${hide[@]}" bash "$play" "$prefix" "$work" "$source"
else
    echo "No mount namespace here: the trees stay in sight."
    bash "$play" "$prefix" "$work" "$source"
fi
exit

# -- play --
set -euo pipefail
prefix=$1 work=$2 source=$3
cd "$work"

fail() {
    echo "FAILED: $*" >&2
    for log in server game; do
        [[ -f $log.log ]] && echo "--- $log.log:" >&2 && cat "$log.log" >&2
    done
    exit 1
}

# True once the command succeeds, within the seconds given.
within() {
    local seconds=$1
    shift
    for ((tenth = 0; tenth < seconds * 10; ++tenth)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

[[ ! -e $source/CMakeLists.txt ]] || echo "(The source tree is in sight.)"
"$prefix/bin/krevelon" --version | grep -q '^Krevelon ' || fail "krevelon --version"
"$prefix/bin/krevelon-server" --help | grep -q '^Usage: krevelon-server' || fail "krevelon-server --help"

"$prefix/bin/krevelon-server" --data-dir "$work/server" --port 0 --hash-memory 8 >server.log 2>&1 &
server=$!
trap 'kill $server ${game-} 2>/dev/null || true' EXIT
within 20 grep -q 'Listening on' server.log || fail "the server does not listen"
port=$(sed -n 's/.*Listening on .* port \([0-9]*\).*/\1/p' server.log)

env -i PATH="$PATH" HOME="$work/home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
    "$prefix/bin/krevelon" --data-dir "$work/player" --server "ws://127.0.0.1:$port" >game.log 2>&1 &
game=$!

# A first launch makes the player's account, under an address of the domain that the game ships with.
signed_up() { grep -rqa '@players\.example\.org' "$work/server"; }
signed_up_or_gone() { signed_up || ! kill -0 $game 2>/dev/null; }
within 60 signed_up_or_gone || fail "the game made no account on the server"
kill -0 $game 2>/dev/null || fail "the game has stopped"
signed_up || fail "the game made no account on the server"
# A missing file or a broken scene is logged as an error.
! grep '^error:' game.log server.log || fail "an error was logged"

kill -TERM $server
wait $server || fail "the server did not stop cleanly"
grep -q 'Stopping' server.log || fail "the server did not say it stops"
echo "The installed game made its account on the installed server."
