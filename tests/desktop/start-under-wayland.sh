#!/usr/bin/env bash
# Starts the program in a Wayland session with no X server, under a headless
# weston, and waits until its main window is up: an xdg toplevel whose surface
# has been committed with a buffer, as the client's protocol log shows. The
# toplevel's app id must be the desktop file's name, which is how a Wayland
# desktop finds the window's launcher.
#
# start-under-wayland.sh PROGRAM DESKTOP_FILE
set -euo pipefail
program=$1
app_id=$(basename "$2" .desktop)
seconds=${RUNOVNIK_START_SECONDS:-20}

runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap finish EXIT
fail() {
  echo "FAIL: $*"
  echo "--- weston"; tail -n 5 "$runtime/weston.log" || true
  echo "--- program"; grep -v -E '^\[[0-9. ]+\] ' "$runtime/program.log" | tail -n 20 || true
  exit 1
}

# Each child ends on its own when the test's time is up, even if this shell is
# killed first.
export XDG_RUNTIME_DIR=$runtime
timeout $((seconds + 5)) weston --backend=headless-backend.so --socket=wayland-test \
  --no-config --idle-time=0 >"$runtime/weston.log" 2>&1 &
pids+=($!)
deadline=$((SECONDS + seconds))
until [[ -S $runtime/wayland-test ]]; do
  ((SECONDS < deadline)) || fail "weston opened no socket within $seconds s"
  sleep 0.1
done

# The log is read at once below, before the background job may have opened it.
: >"$runtime/program.log"
env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_SOCKET \
  WAYLAND_DISPLAY=wayland-test XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client \
  timeout "$seconds" "$program" >"$runtime/program.out" 2>"$runtime/program.log" &
program_pid=$!
pids+=("$program_pid")

# Prints the app id of the first toplevel whose surface was committed with a
# buffer attached, from the requests the client sent. An object is written
# interface@id, or from libwayland 1.23 on interface#id.
shown_toplevel() {
  awk '
    function id(line, interface) {
      if (!match(line, interface "[@#][0-9]+"))
        return ""
      return substr(line, RSTART + length(interface) + 1, RLENGTH - length(interface) - 1)
    }
    !/ -> / { next }
    /\.get_xdg_surface\(/ { surface_of[id($0, "xdg_surface")] = id($0, "wl_surface"); next }
    /xdg_surface[@#][0-9]+\.get_toplevel\(/ {
      toplevel_surface[id($0, "xdg_toplevel")] = surface_of[id($0, "xdg_surface")]
      toplevel_of[surface_of[id($0, "xdg_surface")]] = id($0, "xdg_toplevel")
      next
    }
    /xdg_toplevel[@#][0-9]+\.set_app_id\("/ {
      value = $0; sub(/.*set_app_id\("/, "", value); sub(/"\).*/, "", value)
      app_id_of[id($0, "xdg_toplevel")] = value
      next
    }
    /wl_surface[@#][0-9]+\.attach\(wl_buffer[@#]/ { attached[id($0, "wl_surface")] = 1; next }
    /wl_surface[@#][0-9]+\.commit\(\)/ {
      surface = id($0, "wl_surface")
      if (attached[surface] && (surface in toplevel_of)) {
        print "app_id=" app_id_of[toplevel_of[surface]]
        exit
      }
    }
  ' "$runtime/program.log"
}

shown=
until [[ -n $shown ]]; do
  shown=$(shown_toplevel)
  [[ -n $shown ]] && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window was shown"
  ((SECONDS < deadline)) || fail "no window was shown within $seconds s"
  sleep 0.1
done

[[ $shown == "app_id=$app_id" ]] || fail "the window's app id is '${shown#app_id=}', the desktop file is $app_id.desktop"
echo "window shown under Wayland with app id $app_id"
