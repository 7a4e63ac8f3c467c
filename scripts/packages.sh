# The Debian 12 packages that the project needs.

PLAY_PACKAGES=(
    g++ cmake ninja-build ccache pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libgl1 libegl1 libgl1-mesa-dri
    liblua5.1-0-dev libtolua++5.1-dev libtinyxml-dev libcli11-dev
    librsvg2-dev librsvg2-bin libfreetype-dev libharfbuzz-dev libfluidsynth-dev libdeflate-dev libxxhash-dev libstb-dev
    abcmidi fluidr3mono-gm-soundfont sox lame fonts-rocknroll fonts-quicksand
)

TEST_PACKAGES=(
    mold clang-format clang-tidy-16 libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless xvfb xauth xdotool
    desktop-file-utils
)

FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev)

# install_packages PACKAGE...: installs those that are missing, through sudo when not root.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system, so nothing is installed. The build needs the likes of: $*" >&2
        return
    fi
    local installed package missing=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    installed_something=yes
}
