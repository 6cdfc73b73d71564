#!/usr/bin/env bash
# Measures the shipped game. Name other benchmarks (frame, render, ink ...) to run those. Needs ./test.sh's packages.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
(($#)) || set -- game
for name in "$@"; do
    cmake --build --preset release --target "${name}_bench" >/dev/null
    "build/release/bin/${name}_bench"
done
