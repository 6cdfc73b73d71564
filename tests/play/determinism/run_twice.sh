#!/usr/bin/env bash
# Runs a command twice, and fails unless it succeeds and prints the same both times.
set -euo pipefail
first=$("$@")
second=$("$@")
[ -n "$first" ] || { echo "it printed nothing to compare" >&2; exit 1; }
diff <(echo "$first") <(echo "$second")
