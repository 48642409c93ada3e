# shellcheck shell=bash
# Sourced by the Windows and Linux checks: counts checks and reports each
# failure with what was expected and what came; and brings what every script
# shares.
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"
glyphrig_passed=0
glyphrig_failed=0
glyphrig_source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# picture_kinds: every kind of picture the checks draw, each once, a line
# each: its name, the answers (\n between them, as printf's %b reads them) and
# what the text lies on: `clear`, the transparent ground of a screen font, or
# `background`, a street sign or a plate; a bar between them.
picture_kinds() {
  cat <<'END'
large font, preset tint|1\n10\nGo now\n|clear
chat font, typed code|0\n8\n#33cc99\nHi there\n|clear
menu font, named colour|2\n8\nred\nMenu\n|clear
chat font, codes asked again|0\n8\nreed\nff0000\nHi there\n|clear
chat font, no tint|0\n0\nplain chat\n|clear
street sign|3\nHarbour Road\n|background
street sign that grows|3\nBürgermeister-Smidt-Straße Nord Ost\n|background
fitted plate, two pieces|4\nab 12\ny\n|background
fitted plate, three pieces|4\nWWWWWWWWWW\ny\n|background
fixed plate|4\nGlyphrig\nn\n|background
END
}

# command_line NAME [WORD1 [WORD2]]: the row NAME of tests/command_lines.txt,
# the command line that a Windows user sees, with WORD1 in place of {1} and
# WORD2 in place of {2}.
command_line() {
  local line
  line=$(awk -F '\t' -v name="$1" '$1 == name { print $2; found = 1 } END { exit !found }' \
    "$glyphrig_source/tests/command_lines.txt") || die "no row '$1' in tests/command_lines.txt"
  line=${line//\{1\}/"${2-}"}
  printf '%s\n' "${line//\{2\}/"${3-}"}"
}

# logged_call LINE: the Windows command LINE as the stand-in tool logs it
# (tests/stand_in_tool.cpp): the tool's base name without .exe, then each
# word in brackets.
logged_call() {
  local words tool
  read -ra words <<<"$1"
  tool=${words[0]##*[\\/]}
  printf '%s' "${tool%.exe}"
  [ ${#words[@]} -eq 1 ] || printf ' [%s]' "${words[@]:1}"
  echo
}

# glyph_paths FOLDER CODES...: the glyph pictures of FOLDER (large, car...) for
# the codes (words with spaces between them), as a strip names them, one space
# between them.
glyph_paths() {
  local folder
  folder=$(tree_path kAlphabetFolder)/$1
  shift
  printf '%s\n' "$@" | tr ' ' '\n' | sed "s|.*|$folder/&.png|" | paste -sd ' '
}

# repeated N WORD: WORD N times, one space between them.
repeated() {
  local _
  for _ in $(seq "$1"); do echo "$2"; done | paste -sd ' '
}

pass() { glyphrig_passed=$((glyphrig_passed + 1)); }

# fail WHAT [DETAILS...]
fail() {
  glyphrig_failed=$((glyphrig_failed + 1))
  echo "FAIL: $1" >&2
  shift
  local line
  for line in "$@"; do printf '      %s\n' "$line" >&2; done
}

# expect_eq WHAT ACTUAL EXPECTED: a diff of the two on failure.
expect_eq() {
  if [ "$2" == "$3" ]; then
    pass
  else
    fail "$1" "--- expected / +++ actual:"
    diff <(printf '%s\n' "$3") <(printf '%s\n' "$2") | sed 's/^/      /' >&2 || true
  fi
}

# show_files FILE...: the lines of each, indented under the failure just said,
# to tell its cause; a file that is not there is named so.
show_files() {
  local file
  for file in "$@"; do
    sed "s|^|      ${file##*/}: |" "$file" >&2 2>/dev/null || echo "      no ${file##*/}" >&2
  done
}

# linkable DIR: DIR, or where $scratch is on another file system (in memory),
# a copy of it there, so that the runs' folders in $scratch can hard-link its
# files.
linkable() {
  if [ "$(stat -c %d "$1")" = "$(stat -c %d "$scratch")" ]; then
    echo "$1"
  else
    cp -a "$1" "$scratch/linkable-${1##*/}" && echo "$scratch/linkable-${1##*/}"
  fi
}

# lay_out_tree DIR [FOLDER...]: a working tree in DIR with what a run reads:
# hard links to the glyph folders of $alphabet (those named, or every one, with
# the backgrounds), which must be linkable, and where $clean_up names the
# folder of the clean-up scripts, its run lock; an empty tool folder. A run
# only adds and removes files.
# shellcheck disable=SC2154
lay_out_tree() {
  local dir=$1 alphabet_folder tool_folder folder lock
  alphabet_folder=$(tree_path kAlphabetFolder)
  tool_folder=$(tree_path kToolFolder)
  shift
  mkdir -p "$dir/$tool_folder" "$dir/$alphabet_folder"
  if [ $# -eq 0 ]; then
    cp -al "$alphabet"/*/ "$dir/$alphabet_folder/"
  else
    for folder in "$@"; do cp -al "$alphabet/$folder" "$dir/$alphabet_folder/"; done
  fi
  [ -n "${clean_up:-}" ] || return 0
  lock=$(tree_path kRunLock)
  cp "$clean_up/${lock##*/}" "$dir/$lock"
}

# recording_tools DIR: the recording stand-ins of $stand_ins as the image
# tools of the working tree DIR.
# shellcheck disable=SC2154
recording_tools() {
  cp "$stand_ins/convert.exe" "$1/$(tree_path kConvertTool).exe"
  cp "$stand_ins/composite.exe" "$1/$(tree_path kCompositeTool).exe"
}

# windows_clean_up DIR: the clean-up script for Windows, from $clean_up, in
# the working tree DIR.
windows_clean_up() {
  local script
  script=$(tree_path kCleanUpScript)
  cp "$clean_up/${script##*/}.bat" "$1/$script.bat"
}

# tool_messages OUTPUT: ImageMagick's messages in a run's output, up to the
# file they name.
tool_messages() {
  grep -Eo '(convert|composite)(\.exe)?: [^`]*' "$1" | sed 's/\.exe:/:/' || true
}

# screen_of SESSION: what the terminal of the tmux session shows, on the
# server at $tmux_socket. on_screen SESSION TEXT: whether it shows TEXT.
# shellcheck disable=SC2154
screen_of() { tmux -S "$tmux_socket" capture-pane -p -t "$1" -S - 2>/dev/null || true; }
on_screen() { screen_of "$1" | grep -qF "$2"; }

# type_line SESSION LINE: LINE typed into the tmux session as it is, then Enter.
type_line() {
  tmux -S "$tmux_socket" send-keys -t "$1" -l "$2"
  tmux -S "$tmux_socket" send-keys -t "$1" Enter
}

# wait_until WHAT COMMAND...: true once the command succeeds, within 120 s: far
# longer than Wine takes to start a program on a busy machine. A failure
# otherwise.
wait_until() {
  local what=$1 _
  shift
  for _ in $(seq 1200); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what: timed out"
  return 1
}

# expect WHAT COMMAND...: the command succeeds.
expect() {
  local what=$1
  shift
  if "$@"; then pass; else fail "$what" "(command: $*)"; fi
}

# foreign_dlls EXE: the DLLs that EXE imports beyond Windows' own, one a line.
foreign_dlls() {
  local windows='^(kernel32|user32|gdi32|advapi32|shell32|ole32|ws2_32|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+)\.dll$'
  { x86_64-w64-mingw32-objdump -p "$1" || true; } | sed -n 's/^\s*DLL Name: //p' |
    tr '[:upper:]' '[:lower:]' | grep -Ev "$windows" || true
}

# report NAME: the closing count; fails the script when anything failed. The
# counts are added to $GLYPHRIG_CHECK_TALLY when that names a file.
report() {
  echo "$1: $glyphrig_passed passed, $glyphrig_failed failed"
  if [ -n "${GLYPHRIG_CHECK_TALLY:-}" ]; then
    echo "$glyphrig_passed $glyphrig_failed" >>"$GLYPHRIG_CHECK_TALLY"
  fi
  [ "$glyphrig_failed" -eq 0 ]
}
