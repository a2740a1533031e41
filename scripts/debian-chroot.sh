# Clean Debian systems made by debootstrap from the host's own mirror, for the
# checks that install or build the program in another system; sourced. Needs
# root. Each function that mounts records the mount point in `mounted`, and
# chroot_cleanup undoes them all (the sourcing script traps EXIT with it).
# shellcheck shell=bash

mounted=()

chroot_cleanup() {
  local index
  # The innermost first.
  for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
    umount -l "${mounted[index]}" 2>/dev/null || true
  done
  mounted=()
}

# The host's Debian mirror, from its deb822 sources or its sources.list.
chroot_mirror() {
  local mirror
  mirror=$(sed -n 's|^URIs: *\([^ ]*/debian\)/\?$|\1|p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
  [[ -n $mirror ]] || mirror=$(sed -n 's|^deb  *\(\[[^]]*\] *\)\?\([^ ]*/debian\)/\? .*|\2|p' /etc/apt/sources.list 2>/dev/null | head -n 1)
  echo "${mirror:-http://deb.debian.org/debian}"
}

# The release this system is, by its code name (bookworm, trixie).
host_release() {
  (source /etc/os-release && echo "$VERSION_CODENAME")
}

# chroot_base RELEASE FOLDER: a minimal RELEASE in FOLDER, made once and kept.
chroot_base() {
  local release=$1 base=$2 start=$SECONDS
  [[ -e $base/etc/debian_version ]] && return 0
  rm -rf "$base"
  mkdir -p "$(dirname "$base")"
  debootstrap --variant=minbase "$release" "$base" "$(chroot_mirror)" >"$base.debootstrap.log" 2>&1 ||
    { tail -n 20 "$base.debootstrap.log" >&2; rm -rf "$base"; return 1; }
  # The host's mirror for the new system too, with the release's updates.
  echo "deb $(chroot_mirror) $release main" >"$base/etc/apt/sources.list"
  echo "deb $(chroot_mirror) $release-updates main" >>"$base/etc/apt/sources.list"
  echo "debootstrap $release: $((SECONDS - start)) s"
}

# chroot_fresh BASE ROOT ARCHIVES: a copy of BASE in ROOT, with /proc, /dev and
# /sys, and ARCHIVES as apt's download cache, shared by every copy and run.
chroot_fresh() {
  local base=$1 root=$2 archives=$3
  rm -rf "$root"
  cp -a "$base" "$root"
  mkdir -p "$archives/partial"
  # A mount point of its own, so that in_root can make its mounts private
  # there, in a chroot within a chroot too.
  mount --bind "$root" "$root" && mounted+=("$root")
  mount -t proc proc "$root/proc" && mounted+=("$root/proc")
  mount --bind /dev "$root/dev" && mounted+=("$root/dev")
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts" && mounted+=("$root/dev/pts")
  mount -t tmpfs tmpfs "$root/dev/shm" && mounted+=("$root/dev/shm")
  mount -t sysfs sysfs "$root/sys" && mounted+=("$root/sys")
  mount --bind "$archives" "$root/var/cache/apt/archives" && mounted+=("$root/var/cache/apt/archives")
}

# chroot_remove ROOT: unmounts what chroot_fresh mounted there and deletes it.
chroot_remove() {
  local root=$1 index point
  for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
    point=${mounted[index]}
    [[ $point == "$root" || $point == "$root"/* ]] || continue
    umount -l "$point"
    unset 'mounted[index]'
  done
  mounted=("${mounted[@]}")
  rm -rf --one-file-system "$root"
}

# in_root ROOT COMMAND…: COMMAND in ROOT with a clean environment, in a
# process namespace of its own: its programs see none of the host's (Orca will
# not start if it sees another Orca), and none outlives the command.
in_root() {
  local root=$1
  shift
  unshare --pid --fork --mount-proc="$root/proc" chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
