# shellcheck shell=bash
# Shared by the scripts in this folder and the picture scripts: installs
# what is missing, builds, and brings up Wine on a virtual display. Sourced,
# not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck disable=SC2034 # for the scripts that source this
BUILD=$ROOT/build/mingw
GOOGLETEST=/usr/src/googletest/CMakeLists.txt
# A build takes every processor of the machine unless told otherwise: the
# presets name no job count, and make alone builds one file at a time.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# Whether this is a CI run: CI sets CI=true. There a warning is an error.
is_ci() {
    [ -n "${CI:-}" ] && [ "$CI" != false ]
}

# A message on stderr; one that cannot be shown (the terminal is gone) is
# not worth ending a close for.
log() { printf '%s\n' "-- $*" >&2 || true; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The Debian packages of each group, as PACKAGE:FILE, where FILE (a pattern)
# shows that the package is there:
#   build     the cross compiler and the tools that build Vitrell (the
#             presets' generator is Ninja);
#   wine      what runs it: 32-bit Wine and the source of the Russian locale;
#   xvfb      a virtual display, and xdpyinfo to see when it is up;
#   tests     GoogleTest; clang, lld and LLVM's tools 22 for the clang
#             build (cmake/clang-i686.cmake says why that version); the
#             default clang with libFuzzer for the fuzz target, and
#             clang-tidy for the check of the product's sources;
#   format    clang-format, which lays out the sources, and what runs it;
#   pictures  what the picture scripts drive and photograph the screen with.
package_group() {
    case $1 in
    build) printf '%s\n' \
        "g++-mingw-w64-i686:/usr/bin/i686-w64-mingw32-g++-posix" \
        "cmake:/usr/bin/cmake" \
        "ninja-build:/usr/bin/ninja" \
        "make:/usr/bin/make" \
        "python3:/usr/bin/python3" ;;
    wine) printf '%s\n' \
        "locales:/usr/share/i18n/locales/ru_RU" \
        "wine:/usr/bin/wine" \
        "wine32:i386:/usr/lib/wine/wine" ;;
    xvfb) printf '%s\n' \
        "xvfb:/usr/bin/Xvfb" \
        "x11-utils:/usr/bin/xdpyinfo" ;;
    tests) printf '%s\n' \
        "googletest:$GOOGLETEST" \
        "clang-22:/usr/bin/clang++-22" \
        "lld-22:/usr/bin/ld.lld-22" \
        "llvm-22:/usr/bin/llvm-ar-22" \
        "clang:/usr/bin/clang++" \
        "libclang-rt-dev:$(fuzzer_runtime_pattern)" \
        "clang-tidy:/usr/bin/clang-tidy" ;;
    format) printf '%s\n' \
        "clang-format:/usr/bin/clang-format" \
        "python3:/usr/bin/python3" ;;
    pictures) printf '%s\n' \
        "xdotool:/usr/bin/xdotool" \
        "imagemagick:/usr/bin/import" ;;
    *) log "no package group $1"; return 1 ;;
    esac
}

# libFuzzer's library in the run-time folder of the clang at hand, which
# carries clang's version in its path; named with or without the
# architecture, as clang's versions differ in this.
fuzzer_runtime_pattern() {
    local dir
    dir=$(clang --print-runtime-dir 2>/dev/null) || dir=/nonexistent
    printf '%s\n' "$dir/libclang_rt.fuzzer*.a"
}

# missing_packages GROUP...: the packages of these groups that are not there.
missing_packages() {
    local group entry
    for group in "$@"; do
        while IFS= read -r entry; do
            compgen -G "${entry##*:}" >/dev/null || printf '%s\n' "${entry%:*}"
        done < <(package_group "$group")
    done
}

# install_missing GROUP...: what those groups need and is not there yet.
install_missing() {
    local pkgs
    mapfile -t pkgs < <(missing_packages "$@")
    [ "${#pkgs[@]}" -eq 0 ] && return 0
    log "installing: ${pkgs[*]}"
    local pkg
    for pkg in "${pkgs[@]}"; do
        case $pkg in
        *:i386) dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386 ;;
        esac
    done
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${pkgs[@]}" >/dev/null
}

# build [target...]: everything by default. Without GoogleTest, which only
# the tests need, the tests are left out of the build. The presets are found
# from the root, wherever the script was started.
build() {
    build_with mingw "$@"
}

# build_with PRESET [target...]: the build of one compiler's preset.
build_with() {
    local preset=$1
    shift
    log "building with $preset"
    local configure=(--preset "$preset")
    [ -e "$GOOGLETEST" ] || configure+=(-DBUILD_TESTING=OFF)
    local targets=()
    [ "$#" -gt 0 ] && targets=(--target "$@")
    # A build tree that another generator made is configured anew: the
    # presets moved from make to Ninja.
    local cache=$ROOT/build/$preset/CMakeCache.txt
    if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
        log "configuring build/$preset anew for Ninja"
        rm -rf "$cache" "$ROOT/build/$preset/CMakeFiles"
    fi
    (
        cd "$ROOT"
        cmake "${configure[@]}" >/dev/null
        cmake --build --preset "$preset" "${targets[@]}"
    )
}

FUZZ_BUILD=$ROOT/build/fuzz

# The level-text parser's fuzz target: a native clang build of its own.
build_fuzz() {
    log "building the fuzz target"
    local werror=OFF
    is_ci && werror=ON
    cmake -S "$ROOT/fuzz" -B "$FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=$werror >/dev/null
    cmake --build "$FUZZ_BUILD"
}

XVFB_PID=
KEEPER_PID=

# A virtual screen of 1024 x 768 on a display that Xvfb picks itself and
# names once it accepts connections (-displayfd), so that runs starting at
# the same moment can never share one. Xvfb gets a session of its own, or a
# Ctrl+C in the terminal would end it before the script could close what
# runs on it; stop_wine ends it.
start_xvfb() {
    local named n
    named=$(mktemp)
    setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$named" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        n=$(head -n 1 "$named")
        if [ -n "$n" ] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
            rm -f "$named"
            export DISPLAY=":$n"
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$named"
    log "Xvfb did not start"
    return 1
}

# ACP 1251 comes from the Unix locale; a locale compiled into the build tree
# needs no change to the machine. VITRELL_CODE_PAGE tells the tests which
# code page to expect (the text tests' second run sets its own).
RUSSIAN_LOCALES=$ROOT/build/locale
make_russian_locale() {
    if [ ! -d "$RUSSIAN_LOCALES/ru_RU.UTF-8" ]; then
        mkdir -p "$RUSSIAN_LOCALES"
        localedef -i ru_RU -f UTF-8 "$RUSSIAN_LOCALES/ru_RU.UTF-8" 2>/dev/null || true
    fi
}

use_russian_locale() {
    make_russian_locale
    export LOCPATH=$RUSSIAN_LOCALES LANG=ru_RU.UTF-8 VITRELL_CODE_PAGE=1251
    unset LC_ALL
}

# A Wine prefix set up once: Wine draws its own frames (so foreground and
# keyboard behave without a window manager) and has its own fonts.
make_prefix() {
    local prefix=$1
    [ -f "$prefix/.vitrell-ready" ] && return 0
    log "creating the Wine prefix $prefix"
    rm -rf "$prefix"
    WINEPREFIX=$prefix wineboot -i >/dev/null 2>&1
    WINEPREFIX=$prefix wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    local face
    for face in "MS Serif" "Times New Roman"; do
        WINEPREFIX=$prefix wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "Liberation Serif" /f >/dev/null 2>&1
    done
    WINEPREFIX=$prefix wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "Courier New" /d "Liberation Mono" /f >/dev/null 2>&1
    cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
    WINEPREFIX=$prefix wineserver -w
    touch "$prefix/.vitrell-ready"
}

# A fresh prefix at $1, copied from the template, which is made once: each
# run of the tests, the benchmark or the pictures starts from the same state.
fresh_prefix() {
    local template=$ROOT/build/wine-template
    make_prefix "$template"
    rm -rf "$1"
    cp -a "$template" "$1"
}

# Keeps one wineserver and explorer alive for the whole run: tests then start
# in a few milliseconds and no service holds CTest's pipes.
start_wine() {
    export WINEPREFIX=$1 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    wineserver -p
    keep_wine_while ''
}

# keep_wine_while PID: starts Wine's services in $WINEPREFIX, with no
# terminal, and a windowless keeper process (wine cmd) that holds them until
# PID ends, or until end_wine when PID is empty. The keeper's id is left in
# the prefix, so that CTest's emulator (cmake/wine.sh) starts no second one.
keep_wine_while() {
    wine wineboot </dev/null >/dev/null 2>&1 9>&-
    # The desktop's process too (explorer /desktop), which the first program
    # with a window would otherwise start, handing it its own output: a
    # program that makes a hidden window starts it and waits until it is up.
    wine rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1 9>&-
    local hold='sleep infinity'
    [ -n "$1" ] && hold="tail --pid=$1 -f /dev/null"
    setsid bash -c "$hold | wine cmd >/dev/null 2>&1" </dev/null >/dev/null 2>&1 9>&- &
    KEEPER_PID=$!
    echo "$KEEPER_PID" >"$WINEPREFIX/.vitrell-keeper"
}

# Ends the Wine of start_wine; the display stays.
end_wine() {
    if [ -n "$KEEPER_PID" ]; then kill -- "-$KEEPER_PID" 2>/dev/null || true; fi
    if [ -n "${WINEPREFIX:-}" ]; then rm -f "$WINEPREFIX/.vitrell-keeper"; fi
    if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
    KEEPER_PID=''
}

stop_wine() {
    end_wine
    # Waited for, so that its display is free once the script has ended.
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    XVFB_PID=''
}
