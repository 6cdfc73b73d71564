#!/usr/bin/env bash
# She touches a flag, the game is killed without a chance to tidy up, and the next start puts her back at that flag.
set -euo pipefail
play=$1
here=$(cd "$(dirname "$0")" && pwd)
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

coproc touch { "$play" --save-dir "$save" "$here/touch_a_flag.play.in"; }
# Bash unsets a coprocess's variables as soon as it reaps it, which may happen right after the kill.
pid=$touch_PID
out=${touch[0]}
# The script prints the flag's id once it is saved, then plays on until it is killed.
read -r flag <&"$out"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
[[ $flag == 1 ]] || { echo "the first run printed \"$flag\", not the flag's id" >&2; exit 1; }

"$play" --save-dir "$save" "$here/back_at_the_flag.play.in"
