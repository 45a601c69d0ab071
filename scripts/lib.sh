# Shared by scripts/run and scripts/test: installs what is missing, builds,
# and brings up Wine on a virtual display. Sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$ROOT/build/mingw

log() { printf '%s\n' "-- $*" >&2; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Debian packages the build and the tests need, each with a command or file
# that shows it is there.
missing_packages() {
    local want=(
        "g++-mingw-w64-i686:/usr/bin/i686-w64-mingw32-g++-posix"
        "cmake:/usr/bin/cmake"
        "make:/usr/bin/make"
        "python3:/usr/bin/python3"
        "xvfb:/usr/bin/Xvfb"
        "x11-utils:/usr/bin/xdpyinfo"
        "xdotool:/usr/bin/xdotool"
        "locales:/usr/share/i18n/locales/ru_RU"
        "googletest:/usr/src/googletest/CMakeLists.txt"
        "wine:/usr/bin/wine"
        "wine32:i386:/usr/lib/wine/wine"
        "clang:/usr/bin/clang++"
        "libclang-rt-14-dev:/usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a"
    )
    local entry pkg path
    for entry in "${want[@]}"; do
        pkg=${entry%:*}
        path=${entry##*:}
        [ -e "$path" ] || printf '%s\n' "$pkg"
    done
    return 0
}

install_missing() {
    local pkgs
    mapfile -t pkgs < <(missing_packages)
    [ "${#pkgs[@]}" -eq 0 ] && return 0
    log "installing: ${pkgs[*]}"
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        as_root dpkg --add-architecture i386
    fi
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${pkgs[@]}" >/dev/null
}

# build [target...]: everything by default.
build() {
    log "building"
    cmake --preset mingw >/dev/null
    local targets=()
    [ "$#" -gt 0 ] && targets=(--target "$@")
    cmake --build --preset mingw "${targets[@]}"
}

FUZZ_BUILD=$ROOT/build/fuzz

# The level-text parser's fuzz target: a native clang build of its own.
build_fuzz() {
    log "building the fuzz target"
    cmake -S "$ROOT/fuzz" -B "$FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$FUZZ_BUILD" -j 8
}

# The first free X display number from 90 on.
free_display() {
    local n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    printf '%s\n' "$n"
}

XVFB_PID=
KEEPER_PID=

# A virtual screen of 1024 x 768 on the first free display; another run that
# took the same number a moment earlier makes Xvfb exit, and the next is tried.
start_xvfb() {
    local n attempt i
    n=$(free_display)
    for attempt in $(seq 20); do
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        for i in $(seq 100); do
            kill -0 "$XVFB_PID" 2>/dev/null || break
            xdpyinfo >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null || true
        n=$((n + 1 + RANDOM % 10))
    done
    log "Xvfb did not start"
    return 1
}

# ACP 1251 comes from the Unix locale; a locale compiled into the build tree
# needs no change to the machine.
use_russian_locale() {
    local dir=$ROOT/build/locale
    if [ ! -d "$dir/ru_RU.UTF-8" ]; then
        mkdir -p "$dir"
        localedef -i ru_RU -f UTF-8 "$dir/ru_RU.UTF-8" 2>/dev/null || true
    fi
    export LOCPATH=$dir LANG=ru_RU.UTF-8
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

# Keeps one wineserver and explorer alive for the whole run: tests then start
# in a few milliseconds and no service holds CTest's pipes.
start_wine() {
    export WINEPREFIX=$1 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
    wineserver -p
    wine wineboot </dev/null >/dev/null 2>&1
    setsid bash -c 'sleep infinity | wine cmd >/dev/null 2>&1' </dev/null >/dev/null 2>&1 &
    KEEPER_PID=$!
}

stop_wine() {
    [ -n "$KEEPER_PID" ] && kill -- "-$KEEPER_PID" 2>/dev/null || true
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    KEEPER_PID= XVFB_PID=
}
