# Shared by the scripts that take the pictures in this folder: builds
# Vitrell and brings up Wine with its own tray on a virtual screen, in a
# fresh copy of a prefix kept for pictures. Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

start_picture_session() {
    install_missing
    command -v import >/dev/null || as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq imagemagick >/dev/null
    build Vitrell
    start_xvfb
    use_russian_locale
    make_prefix "$ROOT/build/wine-shot"
    rm -rf "$ROOT/build/wine-shot-run"
    cp -a "$ROOT/build/wine-shot" "$ROOT/build/wine-shot-run"
    start_wine "$ROOT/build/wine-shot-run"
}

# wait_for WHAT COMMAND...: runs COMMAND until it prints something.
wait_for() {
    local what=$1 i out
    shift
    for i in $(seq 100); do
        out=$("$@" 2>/dev/null | head -n1) && [ -n "$out" ] && { printf '%s\n' "$out"; return 0; }
        sleep 0.1
    done
    log "no $what"
    return 1
}
