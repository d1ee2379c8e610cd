#!/usr/bin/env bash
# Lays down the sample wines of this folder. orva-cli builds each wine from its
# initial data and targets and forecasts it itself; run this again whenever the
# forecast changes.
#   usage: examples/make-examples.sh [path/to/orva-cli]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$here/../build/release/src/cli/orva-cli}
for name in merlot-2023 chardonnay-2022 syrah-2020 riesling-1998-legacy; do
  "$cli" example "$name" "$here/$name.orv"
done
