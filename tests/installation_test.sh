#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Install and package: the desktop entry, metainfo and manual page validate, an install puts every
# file in place, the Debian package holds them with the Qt runtime among its dependencies and
# passes Debian's own checker without an error or a warning, and every file of the tree carries
# its licence.
# Usage: installation_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
QUELLE="$1"
BAU="$2"
ARBEIT="$(mktemp -d)"
# Per-user folders of its own (the game's and its libraries' caches), never the real user's.
export XDG_STATE_HOME="$ARBEIT/state" XDG_CONFIG_HOME="$ARBEIT/config" XDG_CACHE_HOME="$ARBEIT/cache"
trap 'rm -rf "$ARBEIT"' EXIT
fehler() { echo "FAILED: $*" >&2; exit 1; }

desktop-file-validate "$QUELLE/data/taku.desktop" || fehler "desktop entry"
appstreamcli validate --no-net "$QUELLE/data/org.example.Taku.metainfo.xml" || fehler "metainfo"
for seite in taku.6 de/taku.6; do
    MELDUNGEN="$(groff -man -ww -z "$QUELLE/data/$seite" 2>&1)"
    [[ -z "$MELDUNGEN" ]] || fehler "the manual page $seite: $MELDUNGEN"
done
# English untranslated, German as its translation, and the two told apart.
eintrag() { sed -n "s/^$1=//p" "$QUELLE/data/taku.desktop"; }
EN="$(eintrag 'Comment')"
DE="$(eintrag 'Comment\[de\]')"
[[ -n "$EN" && -n "$DE" && "$EN" != "$DE" ]] || fehler "desktop entry: Comment '$EN', Comment[de] '$DE'"
zusammenfassung() { sed -n "s|^ *<summary$1>\(.*\)</summary>\$|\1|p" "$QUELLE/data/org.example.Taku.metainfo.xml"; }
EN="$(zusammenfassung '')"
DE="$(zusammenfassung ' xml:lang="de"')"
[[ -n "$EN" && -n "$DE" && "$EN" != "$DE" ]] || fehler "metainfo: summary '$EN', German summary '$DE'"
# Licences of the tracked tree alone, never of a build inside it: git's list where there is git,
# else the tree less what .gitignore names.
BAUM="$ARBEIT/baum"
mkdir -p "$BAUM"
if command -v git >/dev/null && git -C "$QUELLE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$QUELLE" && git ls-files -z | tar --null --ignore-failed-read -T - -cf -) | tar -C "$BAUM" -xf -
else
    AUSSCHLUSS=(--exclude-vcs)
    while IFS= read -r muster || [[ -n "$muster" ]]; do
        [[ -z "$muster" || "$muster" == \#* ]] && continue
        muster="${muster%/}"
        if [[ "$muster" == /* ]]; then AUSSCHLUSS+=("--exclude=.$muster"); else AUSSCHLUSS+=("--exclude=$muster"); fi
    done <"$QUELLE/.gitignore"
    tar -C "$QUELLE" "${AUSSCHLUSS[@]}" -cf - . | tar -C "$BAUM" -xf -
fi
[[ -f "$BAUM/CMakeLists.txt" && ! -e "$BAUM/build" ]] || fehler "the tree for reuse lint"
(cd "$BAUM" && reuse lint >"$ARBEIT/reuse.txt" 2>&1) || fehler "reuse lint: $(tail -20 "$ARBEIT/reuse.txt")"

ERWARTET=(
    games/taku
    share/doc/taku/copyright
    share/doc/taku/changelog.gz
    share/man/man6/taku.6.gz
    share/man/de/man6/taku.6.gz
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
[[ -x "$ARBEIT/usr/games/taku" ]] || fehler "taku is not executable"
# Each manual page in its language's place.
for seite in "man6 ENVIRONMENT" "de/man6 UMGEBUNG"; do
    read -r ordner abschnitt <<<"$seite"
    grep -qx "\.SH $abschnitt" <<<"$(zcat "$ARBEIT/usr/share/man/$ordner/taku.6.gz")" || fehler "share/man/$ordner/taku.6.gz lacks the section $abschnitt"
done

(cd "$BAU" && cpack -G DEB -B "$ARBEIT/paket" >/dev/null) || fehler "cpack"
PAKET="$(ls "$ARBEIT"/paket/taku_*.deb)"
INHALT="$(dpkg-deb -c "$PAKET" | awk '{print $6}')"
for datei in "${ERWARTET[@]}"; do
    grep -qx "./usr/$datei" <<<"$INHALT" || fehler "not in the package: /usr/$datei"
done
ABHAENGIG="$(dpkg-deb -f "$PAKET" Depends)"
for paket in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n; do
    grep -q "$paket" <<<"$ABHAENGIG" || fehler "Depends lacks $paket: $ABHAENGIG"
done
grep -q qt6-wayland <<<"$(dpkg-deb -f "$PAKET" Recommends)" || fehler "Recommends lacks qt6-wayland"
# Debian's checker, as a packager runs it: no error, no warning.
lintian --fail-on error,warning --display-info "$PAKET" >"$ARBEIT/lintian.txt" 2>&1 || fehler "lintian: $(cat "$ARBEIT/lintian.txt")"
cat "$ARBEIT/lintian.txt"
echo "1 passed, 0 failed"
