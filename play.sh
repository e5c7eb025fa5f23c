#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TAKU developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game alone (no tests, no benchmarks) and starts it in the caller's current
# directory, where its statistics file lives.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/build.sh"
taku_pakete_installieren "${TAKU_SPIEL_PAKETE[@]}"
taku_bauen spiel >&2
exec "$TAKU_ROOT/build/spiel/app/taku" "$@"
