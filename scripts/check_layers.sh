#!/usr/bin/env bash
# Prints each #include in src/ that reaches a layer above its own file's, or
# the test library from outside a test; prints nothing when the layers hold.
# The layers, lowest first: each may include its own and those below it.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(util request glyphs system imaging dialogue)
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[i]}" != "$1" ] || { echo "$i"; return; }; done
  echo 99
}
grep -rn '#include "' src | while IFS=: read -r file line text; do
  from=${file#src/}
  from=${from%%/*}
  to=${text#*\"}
  to=${to%%/*}
  if [ "$to" = testing ]; then
    # The test library serves the tests, and itself.
    [[ $file == *_test.cpp || $from == testing ]] || echo "$file:$line: $text"
  elif [ "$from" != testing ] && [ "$(rank "$to")" -gt "$(rank "$from")" ]; then
    echo "$file:$line: $text"
  fi
done
