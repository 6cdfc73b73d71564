#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests: as the game ships, and under the sanitizers.
# Name one preset (release or sanitize) to run that alone.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

install_missing "${game_packages[@]}" "${test_packages[@]}"

find engine game tools tests bench -name node_modules -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format-19 --dry-run --Werror

(($#)) || set -- release sanitize
for preset in "$@"; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    # Nothing runs the benchmarks here, but they must not rot.
    [[ $preset != release ]] || cmake --build --preset release --target benchmarks
    ctest --preset "$preset" --parallel "$(nproc)"
done
