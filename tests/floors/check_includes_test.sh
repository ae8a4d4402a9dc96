#!/usr/bin/env bash
# The include check fails on the fixture, and names exactly its lines marked
# "refused".
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fixture=$here/fixture/platform/gets_round.cpp

output=$("$here/check_includes.sh" "$here/fixture" 2>&1)
status=$?
refused=$(grep -n '// refused' "$fixture" | cut -d: -f1 | tr '\n' ' ')
flagged=$(grep -oE 'gets_round\.cpp:[0-9]+:' <<<"$output" | cut -d: -f2 | tr '\n' ' ')

echo "$output"
if ((status == 0)); then
  echo "the check passed a tree with bad includes"
  exit 1
fi
if [[ $flagged != "$refused" ]]; then
  echo "lines refused: $flagged; lines that should be: $refused"
  exit 1
fi
echo "the check refused lines $refused and no other"
