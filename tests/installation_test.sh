#!/usr/bin/env bash
# Install and package: the desktop entry and metainfo validate, an install puts every file in
# place, and the Debian package holds them with the Qt runtime among its dependencies.
# Usage: installation_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
QUELLE="$1"
BAU="$2"
ARBEIT="$(mktemp -d)"
trap 'rm -rf "$ARBEIT"' EXIT
fehler() { echo "FAILED: $*" >&2; exit 1; }

desktop-file-validate "$QUELLE/data/taku.desktop" || fehler "desktop entry"
appstreamcli validate --no-net "$QUELLE/data/org.example.Taku.metainfo.xml" || fehler "metainfo"

ERWARTET=(
    bin/taku
    share/applications/taku.desktop
    share/metainfo/org.example.Taku.metainfo.xml
    share/icons/hicolor/scalable/apps/taku.svg
)
for g in 16 32 48 64 128 256; do ERWARTET+=("share/icons/hicolor/${g}x${g}/apps/taku.png"); done

cmake --install "$BAU" --prefix "$ARBEIT/usr" >/dev/null
for datei in "${ERWARTET[@]}"; do
    [[ -s "$ARBEIT/usr/$datei" ]] || fehler "not installed: $datei"
done
for g in 16 256; do
    file "$ARBEIT/usr/share/icons/hicolor/${g}x${g}/apps/taku.png" | grep -q "PNG image data, $g x $g" || fehler "icon ${g}x${g} has the wrong size"
done
[[ -x "$ARBEIT/usr/bin/taku" ]] || fehler "taku is not executable"

(cd "$BAU" && cpack -G DEB -B "$ARBEIT/paket" >/dev/null) || fehler "cpack"
PAKET="$(ls "$ARBEIT"/paket/taku_*.deb)"
INHALT="$(dpkg-deb -c "$PAKET" | awk '{print $6}')"
for datei in "${ERWARTET[@]}"; do
    grep -qx "./usr/$datei" <<<"$INHALT" || fehler "not in the package: /usr/$datei"
done
ABHAENGIG="$(dpkg-deb -f "$PAKET" Depends)"
for paket in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    grep -q "$paket" <<<"$ABHAENGIG" || fehler "Depends lacks $paket: $ABHAENGIG"
done
echo "1 passed, 0 failed"
