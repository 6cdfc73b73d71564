# The Debian packages that the game and its tests need, and the function that installs the missing ones.
# Sourced by run.sh and test.sh.

game_packages=(
    clang-19 lld-19 cmake ninja-build ccache pkg-config
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libbox2d-dev libpolyclipping-dev
    libopenal-dev libvorbis-dev libogg-dev libtheora-dev
    libfreetype-dev libharfbuzz-dev libunibreak-dev fonts-vollkorn fonts-wqy-microhei
    libpcre2-dev libglm-dev libfmt-dev libspdlog-dev nlohmann-json3-dev libcli11-dev libstb-dev libutfcpp-dev
    librsvg2-bin libpugixml-dev liblz4-dev
)

test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-19-dev clang-format-19 locales
)
# The story tests run inkjs. Any recent Node will do, so one from elsewhere is left alone.
command -v npm >/dev/null || test_packages+=(nodejs npm)

install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. If the build fails, install your equivalents of these Debian packages:" >&2
        echo "  $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
