# Shared settings of the project's scripts: where the dependency cache, the build and the Wine
# prefixes live. Sourced, never run.

PALVEX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PALVEX_CACHE=${PALVEX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/palvex}
PALVEX_BUILD=${PALVEX_BUILD:-$PALVEX_ROOT/build}
PALVEX_JOBS=${PALVEX_JOBS:-$(nproc)}

# The test peers need Debian's interpreter (python3-cryptography), not whatever is first on PATH.
PALVEX_PYTHON=/usr/bin/python3

# Set by the bootstrap: the folder of the cross-built dependencies in use.
palvex_deps_prefix() {
    cat "$PALVEX_CACHE/deps-current" 2>/dev/null
}

# The environment a Windows binary of this project runs in: no Mono or Gecko prompts, no debug
# chatter, a time zone in the short form msvcrt understands, and no proxy between WinHTTP and the
# local test peers. The locale (code page 936) goes only to Wine itself, through palvex_wine:
# the Linux locale need not exist, and bash would complain when it is set in its own shell.
palvex_wine_env() {
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export TZ=${TZ:-CST-8}
    unset http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY
    PALVEX_WINE=/usr/lib/wine/wine64
    [ -x "$PALVEX_WINE" ] || PALVEX_WINE=$(command -v wine64 || command -v wine)
}

# Runs a Wine command (wine64 program, wineboot, regedit, ...) in the Chinese locale.
palvex_wine() {
    env LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 "$@"
}

# Starts the wineserver of $WINEPREFIX and Wine's background services unless they run already.
# The services must not inherit the caller's output: CTest would wait for that pipe to close.
# $1: how long the server stays after its last program ("" = until killed).
palvex_wine_warm() {
    local key; key=$(printf '%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))
    [ -S "/tmp/.wine-$(id -u)/server-$key/socket" ] && return 0
    ( setsid wineserver -p${1:-} </dev/null >/dev/null 2>&1 & )
    palvex_wine "$PALVEX_WINE" cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}
