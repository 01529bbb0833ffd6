# What ./play and ./check share. Both run it from the project's root.

# The lines of packages.txt for `play` or for `check`, as "name reason".
wanted_packages() {
    local end='/^\[check\]/d'
    [ "$1" = play ] && end='/^\[check\]/,$d'
    sed -e '/^#/d' -e "$end" packages.txt
}

# A tool that is already on the PATH counts, wherever it came from.
is_installed() {
    command -v "$1" >/dev/null && return
    [ "$(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | head -n 1)" = installed ]
}

# On Debian 12 installs what is missing; elsewhere says once what is needed and lets the build find out.
ensure_packages() {
    local system missing name reason sudo=()
    system=$(. /etc/os-release 2>/dev/null && echo "${ID-}-${VERSION_ID-}") || true
    if [ "$system" != debian-12 ]; then
        [ -f build/release/build.ninja ] && return
        echo "This is not Debian 12, so nothing is installed for you. Marchline needs the equivalents of:"
        wanted_packages "$1" | sed 's/^/  /'
        return
    fi

    missing=$(wanted_packages "$1" | while read -r name reason; do
        is_installed "$name" || printf '  %-21s %s\n' "$name" "$reason"
    done)
    [ -z "$missing" ] && return
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing missing packages with ${sudo[*]:+sudo }apt-get:"
    echo "$missing"
    "${sudo[@]}" apt-get update -qq
    # shellcheck disable=SC2046
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends \
        $(awk '{print $1}' <<<"$missing")
}

# build PRESET [TARGET...]: builds into build/PRESET, with one compiler for each core.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
