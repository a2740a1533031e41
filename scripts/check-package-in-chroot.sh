#!/usr/bin/env bash
# Installs the Debian package into clean Debian systems made by debootstrap,
# by default one with `apt-get install --no-install-recommends` and one with
# the package's recommendations, starts it and compares what the program
# shows in each, pixel for pixel: the main window of the installed program
# under Xvfb, and every scene of the screenshot tool, which also lists any
# caption that is cut off. Then purges the package and requires that nothing
# of it is left. Run as root (otherwise it exits 77, skipped); it needs
# Debian's archive, the mirror the host's apt uses.
#
#   bash scripts/check-package-in-chroot.sh [--release NAME] [--no-recommends-only]
#        [BUILD_DIR [PACKAGE_DIR]]
#
# NAME is the release to install into (bookworm, trixie), by default the
# host's. BUILD_DIR (default build/test) holds the screenshot tool and, unless
# PACKAGE_DIR is given, the package, made there with cpack if missing. The
# system debootstrap makes is kept in RUNOVNIK_CHROOT_CACHE (default
# BUILD_DIR/chroot-check) and reused, with the packages downloaded; each run
# copies it afresh, and keeps the pictures of each system, with the versions of
# the fonts they were drawn in, in BUILD_DIR/chroot-check/pictures/NAME.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/debian-chroot.sh
release=$(host_release)
kinds=(no-recommends recommends)
while [[ ${1:-} == --* ]]; do
  case $1 in
    --release) release=$2; shift 2 ;;
    --no-recommends-only) kinds=(no-recommends); shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
build=$(realpath "${1:-build/test}")
if [[ $(id -u) -ne 0 ]]; then
  echo "debootstrap and chroot need root" >&2
  exit 77
fi
bash scripts/ensure-packages.sh debootstrap imagemagick
tool=$build/tools/screenshots/runovnik_screenshots
[[ -x $tool ]] || cmake --build "$build" --target runovnik_screenshots
package_dir=${2:-$build}
package=$(find "$package_dir" -maxdepth 1 -name 'runovnik_*.deb' | head -n 1)
if [[ -z $package && $# -lt 2 ]]; then
  (cd "$build" && cpack -G DEB >/dev/null)
  package=$(find "$build" -maxdepth 1 -name 'runovnik_*.deb' | head -n 1)
fi
if [[ -z $package ]]; then
  echo "no runovnik_*.deb in $package_dir" >&2
  exit 1
fi

work=$build/chroot-check
cache=${RUNOVNIK_CHROOT_CACHE:-$work}
mkdir -p "$work"
trap chroot_cleanup EXIT
chroot_base "$release" "$cache/$release"

# The main window once it is drawn: Xvfb without a window manager puts it in
# the corner, and the root window's picture is compared whole.
read -r -d '' screenshot <<'SCRIPT' || true
set -eu
# The host's X servers share the abstract socket names: take a free display.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>/tmp/display 2>/tmp/xvfb.log &
xvfb=$!
program=
trap 'kill $xvfb $program 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s /tmp/display ] && break; sleep 0.1; done
export DISPLAY=:$(cat /tmp/display)
runovnik >/tmp/runovnik.log 2>&1 &
program=$!
for _ in $(seq 200); do
  xwininfo -root -tree 2>/dev/null | grep -qi 'runovn' && break
  sleep 0.1
done
sleep 2
kill -0 $program || { cat /tmp/runovnik.log >&2; exit 1; }
xwd -root -silent >/tmp/main-window.xwd
SCRIPT

# Purged, the package leaves none of its files, nor any file of its name.
read -r -d '' purge <<'SCRIPT' || true
set -eu
dpkg-query -L runovnik | while read -r path; do [ -d "$path" ] || echo "$path"; done >/tmp/owned
apt-get purge -y -qq runovnik >/tmp/purge.log
left=$( (xargs -r -d '\n' ls -d 2>/dev/null </tmp/owned || true
        find / -xdev -path /tmp -prune -o -iname '*runovnik*' -print) | sort -u)
if [ -n "$left" ]; then
  echo "purged, the package left: $left" >&2
  exit 1
fi
! dpkg-query -W -f '${Status}\n' runovnik 2>/dev/null | grep -q installed
SCRIPT

# What the pictures depend on beyond the program: the fonts and what draws them.
fonts=(fonts-wine fonts-liberation2 fonts-blankenburg fontconfig-config libfreetype6 libharfbuzz0b)

for kind in "${kinds[@]}"; do
  root=$work/$release-$kind
  start=$SECONDS
  chroot_fresh "$cache/$release" "$root" "$cache/archives"
  cp "$package" "$root/tmp/runovnik.deb"
  cp "$tool" "$root/tmp/runovnik_screenshots"
  {
    in_root "$root" apt-get update -qq
    # Only what the check itself needs, the same in both: the X server and
    # its tools, and Qt's test library, which the screenshot tool drives the
    # windows with.
    in_root "$root" apt-get install -y -qq --no-install-recommends xvfb x11-utils x11-apps libqt6test6
    if [[ $kind == no-recommends ]]; then
      in_root "$root" apt-get install -y -qq --no-install-recommends /tmp/runovnik.deb
    else
      in_root "$root" apt-get install -y -qq /tmp/runovnik.deb
    fi
  } >"$root.install.log" 2>&1 || { tail -n 30 "$root.install.log" >&2; exit 1; }
  if in_root "$root" ldd /tmp/runovnik_screenshots | grep 'not found'; then
    echo "$release, $kind: the screenshot tool lacks a library" >&2
    exit 1
  fi
  echo "$release, $kind: $(in_root "$root" dpkg-query -W -f '${binary:Package}\n' | wc -l) packages installed"
  in_root "$root" sh -c "$screenshot" || { echo "$release, $kind: the program did not start" >&2; exit 1; }
  in_root "$root" env QT_QPA_PLATFORM=offscreen /tmp/runovnik_screenshots --check /tmp/scenes ||
    { echo "$release, $kind: the screenshot tool found faults" >&2; exit 1; }
  pictures=$work/pictures/$release/$kind
  rm -rf "$pictures"
  mkdir -p "$pictures"
  cp -r "$root/tmp/main-window.xwd" "$root/tmp/scenes" "$pictures/"
  in_root "$root" dpkg-query -W "${fonts[@]}" >"$pictures/fonts.txt" 2>/dev/null || true
  in_root "$root" sh -c "$purge" || { echo "$release, $kind: the purge left files" >&2; exit 1; }
  chroot_remove "$root"
  echo "$release, $kind: started, drawn, no text clipped, purged clean in $((SECONDS - start)) s"
done

if ((${#kinds[@]} > 1)); then
  echo "with and without the recommended packages:"
  bash scripts/compare-pictures.sh "$work/pictures/$release/${kinds[0]}" "$work/pictures/$release/${kinds[1]}"
fi
