#!/usr/bin/env bash
# The pictures' comparison judges decoded pixels: files whose bytes differ
# but whose pixels do not pass, any differing pixel or size fails and is
# told, unless only counted, and a missing picture fails even then.
#
# compare-pictures-test.sh SCRIPT WORK_DIR
set -euo pipefail
script=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"

picture() { # FOLDER NAME CONVERT_ARGUMENTS…
  local folder=$1 name=$2
  shift 2
  mkdir -p "$folder/scenes"
  convert -size 40x30 xc:white -fill black -draw 'rectangle 5,5 20,12' "$@" "$folder/$name"
}

failed=0
# case: expected exit status, what the output must hold, options; the two
# folders are made by the case's lines below.
check() {
  local name=$1 status=$2 says=$3
  shift 3
  local code=0 output
  output=$(bash "$script" "$@" "$name/first" "$name/second" 2>&1) || code=$?
  if ((code != status)) || [[ $output != *"$says"* ]]; then
    echo "FAIL $name: exit $code (want $status), said: $output"
    failed=1
  else
    echo "ok   $name"
  fi
}

# The same pixels in files that differ byte for byte: another compression
# and a comment, as an X dump differs in its colour map's padding.
picture same-pixels/first main-window.png -define png:compression-level=1
picture same-pixels/second main-window.png -define png:compression-level=9 -set comment "another file"
cmp -s same-pixels/first/main-window.png same-pixels/second/main-window.png && { echo "the files are alike"; exit 1; }
check same-pixels 0 "1 of 1 pictures the same"

picture two-pixels/first scenes/about.png
picture two-pixels/second scenes/about.png -draw 'point 30,20' -draw 'point 31,20'
check two-pixels 1 "scenes/about.png: 2 pixels differ"
check two-pixels 0 "scenes/about.png: 2 pixels differ" --count-only

picture other-size/first main-window.png
mkdir -p other-size/second
convert -size 41x30 xc:white other-size/second/main-window.png
check other-size 1 "main-window.png: of other sizes, 40x30 and 41x30"
check other-size 0 "main-window.png: of other sizes, 40x30 and 41x30" --count-only

picture missing/first main-window.png
picture missing/first scenes/help.png
picture missing/second main-window.png
check missing 1 "scenes/help.png: missing" --count-only

exit "$failed"
