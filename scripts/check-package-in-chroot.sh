#!/usr/bin/env bash
# Installs the Debian package into two clean Debian 12 systems made by
# debootstrap, one with `apt-get install --no-install-recommends` and one with
# the package's recommendations, and compares what the program shows in each,
# pixel for pixel: the main window of the installed program under Xvfb, and
# every scene of the screenshot tool, which also lists any caption that is cut
# off. Run as root (otherwise it exits 77, skipped); it needs Debian's
# archive, the mirror the host's apt uses.
#
#   bash scripts/check-package-in-chroot.sh [BUILD_DIR [PACKAGE_DIR]]
#
# BUILD_DIR (default build/test) holds the screenshot tool and, unless
# PACKAGE_DIR is given, the package, made there with cpack if missing. The system
# debootstrap makes is kept in BUILD_DIR/chroot-check/base and reused, with
# the packages downloaded; each run copies it afresh, and keeps the pictures
# of each system in BUILD_DIR/chroot-check/pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/test}")
if [[ $(id -u) -ne 0 ]]; then
  echo "debootstrap and chroot need root" >&2
  exit 77
fi
bash scripts/ensure-packages.sh debootstrap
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
base=$work/base
mounted=()
cleanup() {
  local point
  for point in "${mounted[@]}"; do umount -l "$point" 2>/dev/null || true; done
}
trap cleanup EXIT

# The host's own Debian mirror, from its deb822 sources or its sources.list.
mirror=$(sed -n 's|^URIs: *\([^ ]*/debian\)/\?$|\1|p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
[[ -n $mirror ]] || mirror=$(sed -n 's|^deb  *\(\[[^]]*\] *\)\?\([^ ]*/debian\)/\? .*|\2|p' /etc/apt/sources.list 2>/dev/null | head -n 1)
if [[ ! -e $base/etc/debian_version ]]; then
  rm -rf "$base"
  start=$SECONDS
  debootstrap --variant=minbase bookworm "$base" ${mirror:+"$mirror"} >"$work.debootstrap.log" 2>&1 ||
    { tail -n 20 "$work.debootstrap.log" >&2; exit 1; }
  echo "debootstrap: $((SECONDS - start)) s"
fi

in_root() {
  local root=$1
  shift
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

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
xwd -root -silent >/tmp/main-window.xwd
SCRIPT

for kind in no-recommends recommends; do
  root=$work/$kind
  start=$SECONDS
  rm -rf "$root"
  cp -a "$base" "$root"
  mount -t proc proc "$root/proc"
  mounted+=("$root/proc")
  # One download of each package for both systems and later runs.
  mkdir -p "$work/archives"
  mount --bind "$work/archives" "$root/var/cache/apt/archives"
  mounted+=("$root/var/cache/apt/archives")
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
    echo "$kind: the screenshot tool lacks a library" >&2
    exit 1
  fi
  echo "$kind: $(in_root "$root" dpkg-query -W -f '${binary:Package}\n' | wc -l) packages installed"
  in_root "$root" sh -c "$screenshot"
  in_root "$root" env QT_QPA_PLATFORM=offscreen /tmp/runovnik_screenshots --check /tmp/scenes ||
    { echo "$kind: the screenshot tool found faults" >&2; exit 1; }
  umount "$root/var/cache/apt/archives" "$root/proc"
  rm -rf "$work/pictures/$kind"
  mkdir -p "$work/pictures/$kind"
  cp -r "$root/tmp/main-window.xwd" "$root/tmp/scenes" "$work/pictures/$kind/"
  rm -rf "$root"
  echo "$kind: $((SECONDS - start)) s"
done

status=0
first=$work/pictures/no-recommends second=$work/pictures/recommends
for picture in main-window.xwd $(cd "$first/scenes" && ls); do
  [[ $picture == main-window.xwd ]] && path=$picture || path=scenes/$picture
  if ! cmp -s "$first/$path" "$second/$path"; then
    echo "$picture differs: $first/$path $second/$path" >&2
    status=1
  fi
done
if ((status == 0)); then
  echo "the same pixels with and without the recommended packages: main-window.xwd and $(ls "$first/scenes" | wc -l) scenes"
fi
exit "$status"
