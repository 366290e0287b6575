#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, in the Wine prefix of the
# build (made on first use), with the Qt for Windows on the DLL search path
# (Qt finds its plugins beside its DLLs):
#   QJ_WINEPREFIX=DIR [QJ_WINEPATH='Z:\...'] wine-run.sh PROGRAM.exe [ARGS...]
# The build runs its tools with it and ctest runs the Windows tests with it.
set -euo pipefail
export WINEPREFIX="${QJ_WINEPREFIX:?the Wine prefix of the build is not set}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No .NET or HTML engine to offer installing, no desktop menu entries.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
[[ -z "${QJ_WINEPATH:-}" ]] || export WINEPATH="$QJ_WINEPATH"

wine="$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)"
[[ -x "$wine" ]] || { echo "wine-run.sh: Wine is not installed (wine64)" >&2; exit 127; }
# Wine passes no QT_* variable of Linux on to Windows programs; the prefix's
# own environment (its registry) sets what the build's programs need: no
# screen (the offscreen platform), and Qt's messages on standard error as
# there is no console window.
setup_prefix() {
    "$wine" wineboot -i >/dev/null 2>&1
    local name value
    for setting in QT_QPA_PLATFORM=offscreen QT_FORCE_STDERR_LOGGING=1; do
        name="${setting%%=*}" value="${setting#*=}"
        "$wine" reg add 'HKCU\Environment' /v "$name" /d "$value" /f >/dev/null 2>&1
    done
    touch "$WINEPREFIX/.qj6150-ready"
}
if [[ ! -f "$WINEPREFIX/.qj6150-ready" ]]; then
    # Two programs of a parallel build may be the first: one makes the prefix.
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        [[ -f "$WINEPREFIX/.qj6150-ready" ]] || setup_prefix
    ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
