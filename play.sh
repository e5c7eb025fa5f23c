#!/usr/bin/env bash
# Builds TAKU and starts it in the caller's current directory, where its statistics file lives.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/build.sh"
taku_pakete_installieren
taku_bauen default >&2
exec "$TAKU_ROOT/build/default/app/taku" "$@"
