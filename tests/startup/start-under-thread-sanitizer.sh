#!/usr/bin/env bash
# Starts a build of the program under ThreadSanitizer on a private X server,
# where the font thread works while the application connects to the display,
# and expects its main window shown and no report; a report ends the program
# at once.
#
# start-under-thread-sanitizer.sh PROGRAM
set -euo pipefail
program=$1
seconds=${RUNOVNIK_START_SECONDS:-60}

work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*"
  echo "--- program"; tail -n 60 "$work/program.log" || true
  exit 1
}

# Each child ends on its own when the test's time is up.
timeout $((seconds + 5)) Xvfb -displayfd 3 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
deadline=$((SECONDS + seconds))
until [[ -s $work/display ]]; do
  ((SECONDS < deadline)) || fail "Xvfb chose no display within $seconds s"
  sleep 0.1
done
export DISPLAY=:$(head -n 1 "$work/display")

# Qt is not built for the sanitizer: what it alone does between its threads
# is not judged. The sanitizer of clang 14 cannot lay out its memory under the
# address randomisation of newer kernels, so that is turned off.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb \
  TSAN_OPTIONS="halt_on_error=1 exitcode=66 ignore_noninstrumented_modules=1" \
  timeout "$seconds" setarch "$(uname -m)" --addr-no-randomize "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

viewable_window() {
  local window
  for window in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    xwininfo -id "$window" | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}

until viewable_window 2>/dev/null; do
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window was shown"
  ((SECONDS < deadline)) || fail "no window was shown within $seconds s"
  sleep 0.1
done
# What follows the first paint: the hidden windows and the window icon.
sleep 2
kill -0 "$program_pid" 2>/dev/null || fail "the program ended after its window was shown"
grep -q ThreadSanitizer "$work/program.log" && fail "ThreadSanitizer reported"
echo "started under ThreadSanitizer with no report"
