#!/usr/bin/env bash
# Checks that every tracked .cpp and .h file is formatted as .clang-format
# says, with Debian's clang-format (version 14). Lists the files that are not
# and how to format them; exits 1 then.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format
command -v clang-format-14 >/dev/null && format=clang-format-14
if ! command -v "$format" >/dev/null; then
  echo "clang-format is missing; scripts/deps.sh installs it (Debian: clang-format)."
  exit 1
fi

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
# One run over all files; each place it would change is reported as
# "FILE:LINE:COLUMN: error: ...".
report=$("$format" --dry-run --Werror "${files[@]}" 2>&1) && status=0 || status=$?
unformatted=$(echo "$report" | sed -n 's/^\(.*\):[0-9][0-9]*:[0-9][0-9]*: error: .*/\1/p' | sort -u)
if [ "$status" != 0 ] && [ -z "$unformatted" ]; then
  echo "$report" # clang-format itself failed
  exit 1
fi
if [ -n "$unformatted" ]; then
  echo "Not formatted as .clang-format says ($("$format" --version)):"
  echo "$unformatted" | sed 's/^/  /'
  echo "Format them with:"
  echo "  $format -i" $unformatted
  exit 1
fi
echo "Formatting: all ${#files[@]} files as .clang-format says."
