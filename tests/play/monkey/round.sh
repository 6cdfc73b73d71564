#!/usr/bin/env bash
# Random play from each checkpoint, then the pause menu's last checkpoint, as after.inc checks. By hand:
#   tests/play/monkey/round.sh [--seconds 300] [--seed 1] [--jobs 4] [--build build/sanitize] [ID...]
# With no ids, every checkpoint that exists. Each run's log is kept in a fresh folder, named at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
seconds=300 seed=1 jobs=4 build="$root/build/sanitize"
while [[ $# -gt 0 && $1 == --* ]]; do
    case $1 in
        --seconds) seconds=$2 ;;
        --seed) seed=$2 ;;
        --jobs) jobs=$2 ;;
        --build) build=$(cd "$2" && pwd) ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
ids=("$@")
[[ ${#ids[@]} -gt 0 ]] || ids=($(seq 0 23))

logs=$(mktemp -d "${TMPDIR:-/tmp}/corvane-monkey-XXXXXX")
for id in "${ids[@]}"; do
    printf '# options: --seed %s\nstart flag %s\nmonkey %s\ninclude %s/after.inc\nprint save:LastSavePoint Vessa:position\n' \
        "$((seed + id))" "$id" "$seconds" "$here" > "$logs/$id.play"
done

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
run_one() {
    local started=$SECONDS
    if "$1/bin/corvane-play" "$2/$3.play" > "$2/$3.log" 2>&1; then
        echo "flag $3: played $4 s in $((SECONDS - started)) s; after it: $(tail -n 1 "$2/$3.log")"
    else
        echo "flag $3: FAILED after $((SECONDS - started)) s"
        tail -n 20 "$2/$3.log" | sed 's/^/    /'
        return 1
    fi
}
export -f run_one
status=0
printf '%s\n' "${ids[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ "$build" "$logs" {} "$seconds" || status=1
echo "logs in $logs"
exit $status
