#!/usr/bin/env bash
# Checks three habits of every change: shellcheck has not a word to say of
# any shell script, every C++ file is formatted as .clang-format says, and no
# include in src/ reaches a layer above its own (check_layers.sh).
# Names each file that falls short; fails when there is one.
#   scripts/check_habits.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# What git holds, as in check_links.sh.
tracked=$(git -c safe.directory="$PWD" ls-files)
# Every shell script, by its first line (a file that is only sourced names
# its shell for shellcheck there): some, like ./test, have no suffix.
mapfile -t scripts < <(grep -vE '\.(png|ico|md|txt|cpp|h|json|cmake|in)$' <<<"$tracked" |
  xargs awk 'FNR == 1 && /^(#!.*[/ ](ba)?sh|# shellcheck shell=(ba)?sh)$/ { print FILENAME } { nextfile }')
mapfile -t sources < <(grep -E '\.(cpp|h)$' <<<"$tracked")

broken=0
# .shellcheckrc lets each script follow the files it sources.
# Side by side, as each takes a core for a few seconds.
shellcheck "${scripts[@]}" &
shellcheck=$!
clang-format --dry-run --Werror "${sources[@]}" || broken=1
wait "$shellcheck" || broken=1
upward=$(scripts/check_layers.sh)
if [ -n "$upward" ]; then
  echo "$upward" >&2
  broken=1
fi
if [ "$broken" -ne 0 ]; then
  echo "habits FAILED: shellcheck, clang-format or the layers had something to say (above)" >&2
  exit 1
fi
echo "habits: ${#scripts[@]} scripts without a word from shellcheck, ${#sources[@]} C++ files formatted, the layers kept"
