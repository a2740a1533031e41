#!/usr/bin/env bash
# Starts the program on a private X server and checks that its main window's
# class (WM_CLASS) is the desktop file's StartupWMClass, which is how an X11
# dock finds the window's launcher.
#
# window-class-under-x11.sh PROGRAM DESKTOP_FILE
set -euo pipefail
program=$1
expected=$(sed -n 's/^StartupWMClass=//p' "$2")
seconds=${RUNOVNIK_START_SECONDS:-20}
[[ -n $expected ]] || { echo "FAIL: $2 has no StartupWMClass"; exit 1; }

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
  echo "--- program"; tail -n 20 "$work/program.log" || true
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

env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb \
  timeout "$seconds" "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

# The WM_CLASS of the first viewable top-level window, as xprop prints it.
shown_class() {
  local window
  for window in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    if xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
      xprop -notype -id "$window" WM_CLASS
      return
    fi
  done
}

class=
until [[ $class == *=* ]]; do
  class=$(shown_class 2>/dev/null || true)
  [[ $class == *=* ]] && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window was shown"
  ((SECONDS < deadline)) || fail "no window was shown within $seconds s"
  sleep 0.1
done

# WM_CLASS = "instance", "class"
[[ $class == *", \"$expected\"" ]] || fail "the window's $class, the desktop file's StartupWMClass is $expected"
echo "window shown under X11 with $class"
