# shellcheck shell=bash
# Shared by the scripts that take the pictures in this folder: builds
# Vitrell and brings up Wine with its own tray on a virtual screen, in a
# fresh Wine prefix. Sourced, not run.
# shellcheck source=../scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

start_picture_session() {
    install_missing build wine xvfb pictures
    build Vitrell
    start_xvfb
    use_russian_locale
    fresh_prefix "$ROOT/build/wine-shot"
    start_wine "$ROOT/build/wine-shot"
}

# wait_for WHAT COMMAND...: runs COMMAND until it prints something.
wait_for() {
    local what=$1 out
    shift
    for _ in $(seq 100); do
        out=$("$@" 2>/dev/null | head -n1) && [ -n "$out" ] && { printf '%s\n' "$out"; return 0; }
        sleep 0.1
    done
    log "no $what"
    return 1
}
