# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by play.sh and test.sh: installs the Debian packages that are missing, then
# configures and builds a preset incrementally into build/<preset>.

TAKU_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and playing the game needs: the compiler, Qt (its SVG plugin renders the icons
# at build time, its catalog tools compile the English texts, its German translations the
# standard texts, its Wayland plugin a native window on a Wayland desktop) and the fonts; what
# the package depends on and recommends.
TAKU_SPIEL_PAKETE=(
    cmake ninja-build g++
    qt6-base-dev libqt6svg6 qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-wayland fonts-dejavu-core fonts-liberation2
)
# What the tests, benchmarks and packaging checks need on top.
TAKU_TEST_PAKETE=(
    pkg-config time
    libgtest-dev libbenchmark-dev
    xvfb xdotool x11-utils imagemagick
    desktop-file-utils appstream dpkg-dev file lintian reuse groff-base man-db
    at-spi2-core python3-pyatspi dbus-daemon dbus-bin
    weston
)

# Installs those of the given packages that are missing.
taku_pakete_installieren() {
    local fehlend=() paket
    for paket in "$@"; do
        dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$paket")
    done
    ((${#fehlend[@]} == 0)) && return 0
    echo "Installing missing packages: ${fehlend[*]}"
    local sudo=()
    [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${fehlend[@]}"
}

taku_bauen() {
    local preset="$1"
    (
        cd "$TAKU_ROOT"
        [[ -f "build/$preset/build.ninja" ]] || cmake --preset "$preset"
        cmake --build --preset "$preset"
    )
}
