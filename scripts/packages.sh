# shellcheck shell=bash disable=SC2034
# The Debian packages that the project needs. Sourced by the other scripts, from the project's root.
source scripts/quiet.sh
source scripts/configure.sh

build_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libopenal-dev libsndfile1-dev libcurl4-openssl-dev
    libpng-dev libjpeg-dev libcli11-dev nlohmann-json3-dev
    fonts-quicksand fonts-cabinsketch fonts-sil-andikanewbasic
)
mapfile -t picture_packages <art/packages.txt
build_packages+=("${picture_packages[@]}")

run_packages=(ca-certificates libegl1 libgl1 libgl1-mesa-dri xdg-utils)

# What the test programs and the benchmarks are built with. Every build folder declares them.
test_library_packages=(libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev)

check_packages=(
    "${test_library_packages[@]}"
    clang-format clang-tidy clang-14 libclang-rt-14-dev
    xvfb xdotool desktop-file-utils python3-numpy python3-pil python3-soundfile python3-xlib
)

sound_packages=(
    python3-venv
    abcmidi fluidsynth fluid-soundfont-gm lame
    pocketsphinx pocketsphinx-en-us
    python3-matplotlib python3-mido python3-numpy python3-scipy python3-soundfile
)

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -x installed >/dev/null
}

apt_get() {
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 --quiet --yes "$@"
}

# Installs those of the named packages that are missing, and does nothing when none is. A package that two
# lists name is asked for once.
install_missing() {
    local package missing=()
    local -A seen=()
    for package; do
        [[ -v seen[$package] ]] && continue
        seen[$package]=1
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${#missing[@]} packages: ${missing[*]}" >&2
    # One source that cannot be reached fails the update, though Debian's own lists may have arrived; if they
    # have not, the installation fails and says so.
    apt_get update >/dev/null 2>&1 || true
    quietly apt_get install --no-install-recommends "${missing[@]}"
}
