#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The English catalog is complete and up to date: lupdate, run over the sources on a copy of it
# (it rewrites what it reads), finds no new text, leaves no entry unfinished or obsolete, and
# changes nothing else. Usage: katalog_test.sh LUPDATE SOURCE_DIR
set -euo pipefail
LUPDATE="$1"
QUELLE="$2"
ARBEIT="$(mktemp -d)"
trap 'rm -rf "$ARBEIT"' EXIT
cp "$QUELLE/translations/taku_en.ts" "$ARBEIT/"

AUSGABE="$("$LUPDATE" -locations none -no-ui-lines "$QUELLE"/ui/*.cpp "$QUELLE"/statistics/*.cpp "$QUELLE"/dateien/*.cpp "$QUELLE"/spielstand/*.cpp "$QUELLE"/einstellungen/*.cpp "$QUELLE"/sitzung/*.cpp "$QUELLE"/app/*.cpp -ts "$ARBEIT/taku_en.ts" 2>&1)"
echo "$AUSGABE"
fehler=0
if ! grep -Eq 'Found [0-9]+ source text\(s\) \(0 new and [0-9]+ already existing\)' <<<"$AUSGABE"; then
    echo "FAILED: texts in the sources that the catalog lacks"
    fehler=1
fi
if grep -nE 'type="(unfinished|vanished|obsolete)"' "$ARBEIT/taku_en.ts"; then
    echo "FAILED: entries unfinished, or no longer in the sources"
    fehler=1
fi
if ! diff -u "$QUELLE/translations/taku_en.ts" "$ARBEIT/taku_en.ts"; then
    echo "FAILED: the catalog is not as lupdate writes it; run the update_translations target"
    fehler=1
fi
exit "$fehler"
