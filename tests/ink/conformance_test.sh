#!/usr/bin/env bash
# Plays the public conformance cases, which are kept outside the project, through the corvane-ink given as $1.
set -u
player=$1
cases=${CORVANE_INK_CASES:-../shared/ink-cases}

if [[ ! -d $cases ]]; then
    echo "Skipped: there are no cases in $cases. CORVANE_INK_CASES names another folder."
    exit 77
fi

passed=0 failed=0
for story in "$cases"/*/story.json; do
    folder=$(dirname "$story")
    expected=$(sed '1s/^\xef\xbb\xbf//' "$folder/transcript.txt")
    if actual=$("$player" "$story" <"$folder/input.txt") && [[ $actual == "$expected" ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "$folder:"
        diff <(echo "$expected") <(echo "$actual")
    fi
done
echo "$passed passed, $failed failed"
((failed == 0))
