#!/usr/bin/env bash
# Runs glyphrig.exe under Wine in scratch working trees whose image tools are
# recording programs (convert.exe and composite.exe, built from
# tests/stand_in_tool.cpp, which also draw blank pictures of the sizes the
# real tools make) and whose clean-up script is the real one. Each dialogue
# must give exactly the tool arguments of its command lines, Windows paths
# and all, "done", its exit status, no stray file, and the same screens as the
# Linux program given the same answers.
#   check_wine_runs.sh glyphrig.exe STAND_INS_DIR ALPHABET_DIR CLEAN_UP_DIR LINUX_PROGRAM
# CLEAN_UP_DIR holds remove_temp.bat and remove_temp.sh; the native stand-in
# tool, glyphrig_stand_in, is built beside LINUX_PROGRAM. Wine comes set up by
# the caller (WINEPREFIX, WINEDEBUG).
set -euo pipefail
# shellcheck source=tests/check_lib.sh
source "$(dirname "$0")/../check_lib.sh"
exe=$(realpath "$1")
stand_ins=$(realpath "$2")
alphabet=$(realpath "$3")
clean_up=$(realpath "$4")
linux_program=$(realpath "$5")
stand_in=$(dirname "$linux_program")/glyphrig_stand_in

make_scratch
alphabet=$(linkable "$alphabet")
result=$(tree_path kResultPicture)
clean_up_script=$(tree_path kCleanUpScript)

# run_case DIR INPUT_FILE: runs glyphrig.exe in a fresh tree DIR/tree with
# the input on its standard input, and beside it the Linux program with the
# same answers (LF line ends) in DIR/linux, whose tools only make the picture
# they are asked for, of its size. Leaves DIR/{before,status,stdout,stderr,linux-stdout}.
run_case() {
  local dir=$1 input=$2 tool
  rm -rf "$dir"
  lay_out_tree "$dir/tree"
  recording_tools "$dir/tree"
  windows_clean_up "$dir/tree"
  files_in "$dir/tree" >"$dir/before"

  lay_out_tree "$dir/linux"
  cp "$clean_up/${clean_up_script##*/}.sh" "$dir/linux/$clean_up_script.sh"
  for tool in "$(tree_path kConvertTool)" "$(tree_path kCompositeTool)"; do
    printf '#!/bin/sh\nexec %s %s "$@"\n' "$stand_in" "${tool##*/}" >"$dir/linux/$tool"
    chmod +x "$dir/linux/$tool"
  done
  sed 's/\r$//' "$input" >"$dir/linux-stdin"
  (cd "$dir/linux" && "$linux_program" <"$dir/linux-stdin" >"$dir/linux-stdout" 2>/dev/null) &

  local status=0
  (cd "$dir/tree" && wine "$exe" <"$input" >"$dir/stdout" 2>"$dir/stderr") || status=$?
  echo "$status" >"$dir/status"
  wait
}

files_in() { (cd "$1" && find . -type f | sort); }

# calls STEP...: the stand-in tools' log of the steps, each a row of
# tests/command_lines.txt with its words after a colon, a comma and a space
# between them ("tint: #ff6312", "plate left cut: 69").
calls() {
  local step words
  for step in "$@"; do
    words=()
    if [[ $step == *': '* ]]; then
      step=${step/: /$'\x1f'}
      IFS=$'\x1f' read -ra words <<<"${step//, /$'\x1f'}"
      step=${words[0]}
      words=("${words[@]:1}")
    fi
    logged_call "$(command_line "$step" "${words[@]}")"
  done
}

# dialogue NAME ANSWERS STATUS LAST_LINE STEPS: a whole run and what it must
# give, kept in $scratch/expected-N/ for the Nth (it runs in $scratch/case-N);
# STEPS as for calls, a semicolon and a space between them.
dialogues=0
dialogue() {
  local expected=$scratch/expected-$dialogues steps=()
  mkdir -p "$expected"
  printf '%s' "$1" >"$expected/name"
  printf '%s' "$2" >"$expected/input"
  printf '%s' "$3" >"$expected/status"
  printf '%s' "$4" >"$expected/last"
  [ -z "$5" ] || IFS=$'\x1f' read -ra steps <<<"${5//; /$'\x1f'}"
  if [ ${#steps[@]} -gt 0 ]; then calls "${steps[@]}"; fi >"$expected/calls"
  dialogues=$((dialogues + 1))
}

# The dialogues are run side by side (most of a run is Wine starting
# programs, and the program's closing pause), then checked in order.
run_dialogues() {
  local i
  for ((i = 0; i < dialogues; i++)); do
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
    run_case "$scratch/case-$i" "$scratch/expected-$i/input" &
  done
  wait
}

check_dialogue() {
  local expected=$scratch/expected-$1 dir=$scratch/case-$1 name
  name=$(cat "$expected/name")
  local calls
  calls=$(cat "$dir/tree/calls.log" 2>/dev/null || true)
  expect_eq "$name: exit status" "$(cat "$dir/status")" "$(cat "$expected/status")"
  expect_eq "$name: the tools' arguments" "$calls" "$(cat "$expected/calls")"
  expect_eq "$name: standard error" "$(cat "$dir/stderr")" ""
  expect_eq "$name: the last line" "$(tail -n 1 "$dir/stdout")" "$(cat "$expected/last")"$'\r'

  # The C runtime writes CR LF line ends, and real cmd.exe writes a form feed
  # for "cls" into a file (Wine's writes nothing). Apart from that the screens
  # are the Linux program's, byte for byte.
  expect_eq "$name: the screens are the Linux program's" \
    "$(sed 's/\r$//' "$dir/stdout" | tr -d '\f')" "$(cat "$dir/linux-stdout")"
  # The clean-up script removed the plate pieces; nothing else was made, and
  # no picture where there is no "done".
  local made=()
  [ ! -s "$expected/calls" ] || made+=(./calls.log)
  [ "$(cat "$expected/last")" != "done" ] || made+=("./$result")
  expect_eq "$name: files left in the working tree" "$(files_in "$dir/tree")" \
    "$( (cat "$dir/before"; [ ${#made[@]} -eq 0 ] || printf '%s\n' "${made[@]}") | sort)"
}

refusal='Your text is too long for a license plate. Please retry with shorter text!'
empty='The text line was empty: there is nothing to draw.'

# 30 W: a sign as wide as the line with the room above and below it beside it.
size_of() { identify -format "%$1" "$alphabet/${2#*/}"; }
street_w=$(tree_path kAlphabetFolder)/street/87.png
sign_height=$(size_of h "$(tree_path kStreetBackground)")
sign_middle=$((30 * $(size_of w "$street_w") + sign_height - $(size_of h "$street_w") -
  $(size_of w "$(tree_path kSignLeft)") - $(size_of w "$(tree_path kSignRight)")))
# The plates, in pixels of text: "ab 12" is 56 px, and on a fitted plate cuts
# the right piece (its source path is the one with backslashes); 133 cuts the
# left one, 220 takes three pieces, and 352 is refused once the whole end
# pieces are made. 308 px (14 W) is more than lies between the fixed plate's
# bolts. A line of 1,000 characters is far longer than cmd.exe would take
# (8,191 characters).
strip_ab_12="strip: $(glyph_paths car 65 66 32 49 50)"
fitted_ab_12="$strip_ab_12; plate left cut: 101; plate right cut: 45; plate two pieces; on the joined background"

# NAME | ANSWERS (\r and \n as printf's %b reads them) | STATUS | LAST LINE | STEPS
while IFS='|' read -r name answers status last steps; do
  printf -v answers '%b' "$answers"
  dialogue "$name" "$answers" "$status" "$last" "$steps"
done <<END
large font, colour 10|1\r\n10\r\nGo now\r\n|0|done|strip: $(glyph_paths large 71 79 32 78 79 87); tint: #ff6312
large font, LF line ends|1\n10\nGo now\n|0|done|strip: $(glyph_paths large 71 79 32 78 79 87); tint: #ff6312
chat font keeps lower case, colour 3|0\r\n3\r\nHi{\r\n|0|done|strip: $(glyph_paths normal 72 105 123); tint: #a2d0ff
menu font, no tint, empty line|2\r\n0\r\n\r\n|1|$empty|
menu font, typed code|2\r\n8\r\n#123456 more words\r\nab\r\n|0|done|colour check: #123456; strip: $(glyph_paths menu 65 66); tint: #123456
large font, a code without its #|1\r\n8\r\nff0000\r\nA\r\n|0|done|colour check: #ff0000; strip: $(glyph_paths large 65); tint: #ff0000
street sign|3\r\nHarbour Rd\r\n|0|done|strip: $(glyph_paths street 72 65 82 66 79 85 82 32 82 68); on the street sign
street sign that grows|3\r\n$(repeated 30 W | tr -d ' ')\r\n|0|done|strip: $(glyph_paths street "$(repeated 30 87)"); sign middle: $sign_middle, $sign_height; sign joined; on the joined background
fixed plate|4\r\nab 12\r\nN\r\nn\r\n|0|done|$strip_ab_12; on the fixed plate
fixed plate too wide|4\r\n$(repeated 14 W | tr -d ' ')\r\nn\r\n|1|$refusal|strip: $(glyph_paths car "$(repeated 14 87)")
fitted plate, right piece cut|4\r\nab 12\r\nmaybe\r\ny\r\n|0|done|$fitted_ab_12
fitted plate, LF line ends|4\nab 12\ny\n|0|done|$fitted_ab_12
fitted plate, left piece cut|4\r\nglyphrig 26\r\ny\r\n|0|done|strip: $(glyph_paths car 71 76 89 80 72 82 73 71 32 50 54); plate right whole; plate left cut: 69; plate two pieces; on the joined background
fitted plate, three pieces|4\r\n$(repeated 10 W | tr -d ' ')\r\ny\r\n|0|done|strip: $(glyph_paths car "$(repeated 10 87)"); plate right whole; plate left whole; plate middle cut: 96; plate three pieces; on the joined background
fitted plate too wide|4\r\n$(repeated 16 W | tr -d ' ')\r\ny\r\n|1|$refusal|strip: $(glyph_paths car "$(repeated 16 87)"); plate right whole; plate left whole
a line of 1,000 characters|0\r\n0\r\n$(repeated 1000 a | tr -d ' ')\r\n|0|done|strip: $(glyph_paths normal "$(repeated 1000 97)")
END

# Colour codes that cmd.exe would act on if they reached it bare; each would
# make pwned.txt, start a program, read a file or expand a variable. A code is
# one word: the tool gets the code up to its first space.
while IFS= read -r code; do
  dialogue "colour code $code" $'2\r\n8\r\n'"$code"$'\r\nA\r\n' 0 'done' \
    "colour check: ${code%% *}; strip: $(glyph_paths menu 65); tint: ${code%% *}"
done <<'END'
x&echo pwned>pwned.txt
x&echo.>pwned.txt
x&&echo.>pwned.txt
x|calc
x|echo.>pwned.txt
x>pwned.txt
x<calls.log
%PATH%
%PATH:~0,3%
%PATH:\=/%
%CD%%%
^&
^&echo.>pwned.txt
a"b
x"&echo pwned>pwned.txt&"
x"&echo.>pwned.txt&"
"%PATH%"
a\"b\\"&echo.>pwned.txt
(x)&(echo.>pwned.txt)
END

run_dialogues
for ((i = 0; i < dialogues; i++)); do check_dialogue "$i"; done

# Input that ends before every question is answered: nothing runs.
printf '1\r\n' >"$scratch/input-ended"
run_case "$scratch/ended" "$scratch/input-ended"
expect_eq "input ends at the colour menu: exit status" "$(cat "$scratch/ended/status")" 1
expect "input ends at the colour menu: nothing runs" test ! -e "$scratch/ended/tree/calls.log"

# failed_run NAME DIR INPUT: a run in DIR that ends without its picture,
# with one line on standard error that contains the rest of the arguments.
failed_run() {
  local name=$1 dir=$2 input=$3 status=0
  shift 3
  printf '%s' "$input" | (cd "$dir" && wine "$exe" >"$dir.stdout" 2>"$dir.stderr") || status=$?
  expect_eq "$name: exit status" "$status" 1
  expect "$name: the reason" grep -qF "$*" "$dir.stderr"
  expect "$name: no done" test -z "$(grep 'done' "$dir.stdout" || true)"
  expect "$name: no picture" test ! -e "$dir/$result"
}

# Without convert.exe the error names it.
missing=$scratch/missing
lay_out_tree "$missing"
recording_tools "$missing"
rm "$missing/$(tree_path kConvertTool).exe"
windows_clean_up "$missing"
failed_run "convert.exe missing" "$missing" $'0\r\n0\r\nA\r\n' \
  "$(command_line strip | cut -d ' ' -f 1)"

# 2,000 glyph paths: more than CreateProcess takes.
too_long=$scratch/too-long
lay_out_tree "$too_long"
recording_tools "$too_long"
windows_clean_up "$too_long"
failed_run "a line too long for the system" "$too_long" \
  $'0\r\n0\r\n'"$(printf 'W%.0s' {1..2000})"$'\r\n' 'the text is too long'
expect "a line too long for the system: no tool ran" test ! -e "$too_long/calls.log"

# ImageMagick 7 brings only magick.exe: convert's words go to it as they are,
# composite's after the word composite. (The stand-in calls itself convert.)
magick=$scratch/magick
lay_out_tree "$magick"
cp "$stand_ins/convert.exe" "$magick/$(tree_path kMagickTool).exe"
windows_clean_up "$magick"
printf '3\r\nAB\r\n' | (cd "$magick" && wine "$exe" >/dev/null 2>&1) || true
expect_eq "magick.exe alone: the tools' arguments" "$(cat "$magick/calls.log" 2>/dev/null)" \
  "$(calls "strip: $(glyph_paths street 65 66)" "on the street sign" |
    sed 's/^composite /convert [composite] /')"

report "glyphrig.exe under Wine"
