#!/usr/bin/env bash
# CTest's emulator for a build's Windows programs (CMAKE_CROSSCOMPILING_EMULATOR
# in the toolchain files): runs one under Wine as scripts/test does, so that
# ctest, an IDE's test explorer or a debugger can start a test from a plain
# shell. The program gets the build's own prefix (BUILD_DIR/wine, made from
# the template on first use: the user's own prefixes stay untouched), the
# Russian locale, and a quiet Wine.
#   wine.sh BUILD_DIR PROGRAM [ARGUMENT...]
# A locale that the test's environment names in LC_ALL is kept as it is.
if [ -z "${DISPLAY:-}" ]; then
    echo "no X display for Wine: set DISPLAY, or run scripts/test, which makes one" >&2
    exit 1
fi
build=$1
shift
# shellcheck source=../scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

export WINEPREFIX=$build/wine WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$ROOT/build"
(
    # One setting-up at a time, of every build: the tests start in parallel,
    # and the locale and the prefix template are shared.
    flock 9
    # Wine's services run in the locale the prefix was made in: another
    # would have wineboot update the prefix.
    use_russian_locale
    [ -f "$WINEPREFIX/.vitrell-ready" ] || fresh_prefix "$WINEPREFIX"
    # Wine's server and services, started here with no terminal and kept as
    # long as the caller (ctest) runs: started by the program itself, they
    # would hold the pipes that ctest reads until they end.
    keeper=$WINEPREFIX/.vitrell-keeper
    if ! { [ -f "$keeper" ] && kill -0 "$(cat "$keeper")" 2>/dev/null; }; then
        keep_wine_while "$PPID"
    fi
) 9>"$ROOT/build/wine-setup.lock"
if [ -z "${LC_ALL:-}" ]; then
    use_russian_locale
elif [ "${LOCPATH:-}" = "$RUSSIAN_LOCALES" ]; then
    # That folder holds only the Russian locale; the test's comes from the system.
    unset LOCPATH
fi
exec wine "$@"
