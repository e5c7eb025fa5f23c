#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds TAKU and runs every test: the optimised build, then the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/build.sh"
taku_pakete_installieren "${TAKU_SPIEL_PAKETE[@]}" "${TAKU_TEST_PAKETE[@]}"
cd "$TAKU_ROOT"
for preset in default asan; do
    echo "== $preset"
    taku_bauen "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
