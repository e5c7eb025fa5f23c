#!/usr/bin/env bash
# Builds TAKU and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/build.sh"
taku_pakete_installieren
taku_bauen default
cd "$TAKU_ROOT"
ctest --preset default --parallel "$(nproc)"
