#!/usr/bin/env bash
# Compares two folders of pictures of the program's windows as decoded pixels,
# never as files: an X window dump leaves the padding of its colour map
# uninitialised, so the bytes of two equal pictures may differ. Prints how many
# pixels of each picture differ.
#
#   bash scripts/compare-pictures.sh [--count-only] FIRST SECOND
#
# Each folder holds main-window.xwd and scenes/*.png. Any differing pixel or
# size fails, unless --count-only, which only prints them (for systems whose
# fonts and Qt differ); a missing or unreadable picture fails either way.
set -euo pipefail
count_only=false
if [[ ${1:-} == --count-only ]]; then
  count_only=true
  shift
fi
first=$1 second=$2

status=0 same=0 total=0
while IFS= read -r -d '' path; do
  path=${path#"$first"/}
  total=$((total + 1))
  if [[ ! -e $second/$path ]]; then
    echo "$path: missing from $second" >&2
    status=1
    continue
  fi
  # compare would count the pixels of pictures of different sizes too.
  sizes=$(identify -format '%wx%h\n' "$first/$path" "$second/$path" 2>&1) ||
    { echo "$path: unreadable: $sizes" >&2; status=1; continue; }
  if [[ ${sizes%%$'\n'*} != "${sizes#*$'\n'}" ]]; then
    echo "$path: of other sizes, ${sizes//$'\n'/ and }"
    $count_only || status=1
    continue
  fi
  # compare exits 1 when pixels differ and 2 when it cannot compare; it
  # writes the count to standard error.
  code=0
  pixels=$(compare -metric AE "$first/$path" "$second/$path" null: 2>&1) || code=$?
  if ((code == 2)); then
    echo "$path: not comparable: $pixels" >&2
    status=1
    continue
  fi
  # ImageMagick 7 adds the share of the picture in brackets.
  pixels=${pixels%% *}
  if [[ $pixels == 0 ]]; then
    same=$((same + 1))
  else
    echo "$path: $pixels pixels differ"
    $count_only || status=1
  fi
done < <(find "$first" \( -name '*.xwd' -o -name '*.png' \) -print0 | sort -z)

if ((total == 0)); then
  echo "no pictures in $first" >&2
  exit 1
fi
echo "$same of $total pictures the same pixel for pixel"
exit "$status"
