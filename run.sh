#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

install_missing "${game_packages[@]}"

# A build that ./test.sh has set up keeps its tests; a player needs neither them nor their packages.
[[ -f build/release/build.ninja ]] || cmake --preset release -DCORVANE_TESTS=OFF
cmake --build --preset release --target corvane
exec build/release/bin/corvane "$@"
