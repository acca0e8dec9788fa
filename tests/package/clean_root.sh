# Sourced by the tests that need a fresh Debian 12 machine: a bookworm root
# made once with debootstrap (minbase, as a new install has) and kept in
# CACHE, copied afresh for every run and entered with chroot. Such a test
# exits 77 (CTest's "skipped") with the reason when this machine cannot make
# one: not root, no debootstrap, no chroot or mounts, or no mirror.
#   clean_root_enter CACHE ROOT   then   in_root [--user] COMMAND...
#   step LOG WHAT COMMAND...      a step told in one line, its output in LOG
# The root is unmounted and removed when the calling script exits.

mirror=${ZORB_DEBIAN_MIRROR:-http://deb.debian.org/debian}

skip() {
  echo "skipped: $*"
  # The tests that check what this one makes say the same reason.
  [ -n "${skip_file:-}" ] && echo "$*" > "$skip_file"
  exit 77
}

# Every mount under ROOT, deepest first.
root_mounts() {
  awk -v root="$1" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/self/mounts | sort -r
}

clean_root_leave() {
  [ -n "${root:-}" ] && [ -d "$root" ] || return 0
  for m in $(root_mounts "$root"); do umount "$m" || umount -l "$m" || true; done
  # Never remove through a mount that is still there (it would reach the
  # machine's own /dev).
  if [ -n "$(root_mounts "$root")" ]; then
    echo "clean_root: $root is still mounted; left in place" >&2
    return 0
  fi
  rm -rf --one-file-system "$root"
}

clean_root_enter() {
  cache=$1 root=$2
  # Together these take about an hour on two cores, which the time a test
  # run is given cannot hold beside everything else: asked for by name.
  [ "${ZORB_FRESH_ROOT_TESTS:-0}" = 1 ] ||
    skip "a fresh-root test, run only with ZORB_FRESH_ROOT_TESTS=1 (about an hour on two cores)"
  [ "$(id -u)" -eq 0 ] || skip "debootstrap, chroot and mount need root"
  command -v debootstrap >/dev/null 2>&1 || skip "debootstrap is not installed (tools/deps.sh tests installs it)"
  mkdir -p "$cache/apt-archives/partial"
  # One fresh-root test at a time on a machine: they share the cache.
  exec 9> "$cache/lock"
  if ! flock -n 9; then
    echo "waiting for another fresh-root test to finish with $cache"
    flock 9
  fi
  base=$cache/bookworm-minbase
  if [ ! -x "$base/usr/bin/apt-get" ]; then
    rm -rf --one-file-system "$base.new"
    echo "making a bookworm root in $base from $mirror (once)"
    if ! debootstrap --variant=minbase --cache-dir="$cache/apt-archives" bookworm "$base.new" "$mirror" \
         > "$cache/debootstrap.log" 2>&1; then
      rm -rf --one-file-system "$base.new"
      skip "debootstrap cannot make a bookworm root from $mirror: $(tail -n 1 "$cache/debootstrap.log")"
    fi
    mv "$base.new" "$base"
  fi
  trap clean_root_leave EXIT
  trap 'exit 1' INT TERM
  clean_root_leave
  cp -a "$base" "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # The package cache is shared between runs, so a run downloads each
  # package once; everything else in the root is new.
  mount -t proc proc "$root/proc" &&
    mount --bind /dev "$root/dev" &&
    mount --bind "$cache/apt-archives" "$root/var/cache/apt/archives" ||
    skip "cannot mount /proc, /dev and the package cache in $root"
  in_root true || skip "cannot chroot into $root"
  in_root useradd --create-home --home-dir /home/player player
}

# Runs COMMAND in the root with a clean environment: as root, or with --user
# as the unprivileged user a build or a player is.
in_root() {
  user=""
  if [ "$1" = --user ]; then user="--userspec=player:player"; shift; fi
  home=/root
  [ -n "$user" ] && home=/home/player
  env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games \
    HOME=$home LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
    chroot $user "$root" "$@"
}

step() {  # LOG WHAT COMMAND...: COMMAND's output to LOG, shown when it fails
  log=$1 what=$2
  shift 2
  echo "$what"
  if ! "$@" > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "failed: $what (the whole output: $log)" >&2
    exit 1
  fi
}

# The source tree as a source package holds it (debian/source/options), at DEST in the root.
copy_source() {
  mkdir -p "$root$2"
  tar -C "$1" --exclude-vcs --exclude=./build --exclude='./build-*' --exclude=node_modules \
      --exclude='*.actual' -cf - . | tar -C "$root$2" -xf -
  in_root chown -R player:player "$2"
}
