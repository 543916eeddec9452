#!/usr/bin/env bash
# Installs what is missing, builds the game, builds the default world into game/ and starts
# the windowed game on it. Extra arguments go to wndclient (e.g. --seed 5).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
exec ./build/release/src/wndclient --appdir game "$@"
