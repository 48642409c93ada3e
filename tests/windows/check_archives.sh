#!/usr/bin/env bash
# Lists the two release archives and checks what they hold, then does what a
# user does: unpack, enter the folder, run the program.
#   check_archives.sh WINDOWS_ZIP LINUX_TGZ ALPHABET_DIR STAND_INS_DIR
# ALPHABET_DIR is the drawn tree the archives were made from; STAND_INS_DIR
# holds the recording convert.exe and composite.exe. Wine comes set up by the
# caller (WINEPREFIX, WINEDEBUG).
set -euo pipefail
# shellcheck source=tests/check_lib.sh
source "$(dirname "$0")/../check_lib.sh"
zip=$(realpath "$1")
tgz=$(realpath "$2")
alphabet=$(realpath "$3")
stand_ins=$(realpath "$4")

make_scratch

# The font folders of the drawn tree, which the generator names as the program does.
mapfile -t fonts < <(find "$alphabet" -mindepth 1 -maxdepth 1 -type d -printf '%P\n' | sort)
# The licences: the program's and those of the fonts' packages.
mapfile -t licences < <(echo glyphrig-LICENSE
  grep -v '^#' "$glyphrig_source/tools/glyph_art/font_packages.txt" | cut -f 1 | sort -u)

# ImageMagick's tools and the licences they need: each archive has its own
# system's tools.
imagemagick_licences=(licenses/{ImageMagick-LICENSE,ImageMagick-NOTICE,libpng-LICENSE,zlib-LICENSE}.txt
  licenses/{imagemagick,libpng1.6,zlib}-copyright.txt)
tool_folder=$(tree_path kToolFolder)
convert=$(tree_path kConvertTool)
composite=$(tree_path kCompositeTool)
windows_only=("$convert.exe" "$composite.exe" licenses/mingw-w64-copyright.txt)
linux_only=("$convert" "$composite" "$tool_folder"/{coder,colors,english,log,magic,policy}.xml
  licenses/{mimalloc-LICENSE,mimalloc-copyright}.txt)
clean_up=$(tree_path kCleanUpScript)
result=$(tree_path kResultPicture)

# check_listing NAME LISTING TOP PROGRAM CLEAN_UP OTHER_CLEAN_UP [MORE_FILES...]
check_listing() {
  local name=$1 listing=$2 top=$3 program=$4 clean_up=$5 other=$6 font file
  shift 6
  expect_eq "$name: everything inside $top/" "$(grep -v "^$top/" <<<"$listing" || true)" ""
  local required=("$program" "$clean_up" "$tool_folder/README.txt" README.txt NOTICE.txt)
  for file in kStreetBackground kSignLeft kSignMiddle kSignRight kFixedPlate kPlateLeft \
    kPlateMiddle kPlateRight; do
    required+=("$(tree_path "$file")")
  done
  for file in "${licences[@]}"; do required+=("licenses/$file.txt"); done
  required+=("$@")
  for file in "${required[@]}"; do
    expect "$name: holds $file" grep -qxF "$top/$file" <<<"$listing"
  done
  expect "$name: has no $other" test -z "$(grep -F "/$other" <<<"$listing" || true)"
  # Every picture of the drawn tree, and nothing else, in each font folder.
  for font in "${fonts[@]}"; do
    expect_eq "$name: the pictures of alphabet/$font/" \
      "$(sed -n "s|^$top/alphabet/$font/\(.\+\)$|\1|p" <<<"$listing" | sort)" \
      "$(find "$alphabet/$font" -mindepth 1 -maxdepth 1 -printf '%P\n' | sort)"
  done
}

# The Windows archive. Each archive unpacks into a folder named as it is.
listing=$(unzip -Z1 "$zip")
top=$(basename "$zip" .zip)
check_listing "zip" "$listing" "$top" glyphrig.exe "$clean_up.bat" "${clean_up##*/}.sh" \
  "${windows_only[@]}" "${imagemagick_licences[@]}"
unzip -q "$zip" -d "$scratch/windows"
folder=$scratch/windows/$top
expect_eq "zip: the clean-up script keeps CR LF line ends" \
  "$(grep -c $'\r$' "$folder/$clean_up.bat")" "$(wc -l <"$folder/$clean_up.bat")"
recording_tools "$folder"
status=0
output=$(cd "$folder" && printf '3\r\nHarbour Rd\r\n' | wine glyphrig.exe 2>&1) || status=$?
expect_eq "zip: unpacked, glyphrig.exe runs to its end" "$status $(tail -n 1 <<<"$output")" \
  $'0 done\r'
expect "zip: unpacked, glyphrig.exe ran the tools" test -s "$folder/calls.log"

# The Linux archive, run with the ImageMagick it ships.
listing=$(tar -tzf "$tgz" | sed 's|/$||')
top=$(basename "$tgz" .tar.gz)
check_listing "tar.gz" "$listing" "$top" glyphrig "$clean_up.sh" "${clean_up##*/}.bat" \
  "${linux_only[@]}" "${imagemagick_licences[@]}"
expect_eq "tar.gz: has no Windows tools or their licences" \
  "$(grep -xF -f <(printf "$top/%s\n" "${windows_only[@]}") <<<"$listing" || true)" ""
tar -xzf "$tgz" -C "$scratch"
folder=$scratch/$top
expect "tar.gz: the program is executable" test -x "$folder/glyphrig"
expect "tar.gz: the clean-up script is executable" test -x "$folder/$clean_up.sh"
status=0
output=$(cd "$folder" && printf '4\nGlyphrig 26\ny\n' | ./glyphrig 2>&1) || status=$?
expect_eq "tar.gz: unpacked, glyphrig runs to its end" "$status $(tail -n 1 <<<"$output")" "0 done"
expect_eq "tar.gz: unpacked, glyphrig draws a fitted plate" \
  "$(identify -format '%m %h' "$folder/$result" 2>&1)" \
  "PNG $(identify -format '%h' "$folder/$(tree_path kPlateLeft)")"
for piece in kLeftPiece kRightPiece kJoinedBackground; do
  piece=$(tree_path "$piece")
  expect "tar.gz: the clean-up script removed $piece" test ! -e "$folder/$piece"
done

report "release archives"
