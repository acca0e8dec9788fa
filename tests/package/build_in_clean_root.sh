#!/bin/sh
# The source package as a Debian build machine builds it: in a fresh
# bookworm root with nothing but its Build-Depends, as a user who is not
# root, `dpkg-buildpackage -us -uc` (the tests included, in dh_auto_test).
# Then both packages install there with apt, the game runs as installed
# (every library and the face come from its Depends), and a purge leaves
# nothing of it. The .changes and its files are left in WORK/out for the
# lintian and hardening tests.
#   build_in_clean_root.sh SOURCE_DIR WORK CACHE
set -eu
source_dir=$1 work=$2 cache=$3
. "$(dirname "$0")/clean_root.sh"

rm -rf "$work/out" "$work/skipped"
mkdir -p "$work/out"
skip_file=$work/skipped
version=$(sed -n '1s/^zorbland (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")
[ -n "$version" ] || { echo "debian/changelog does not start with a zorbland entry" >&2; exit 1; }

clean_root_enter "$cache" "$work/root"
src=/home/player/zorbland-$version
copy_source "$source_dir" "$src"

step "$work/apt.log" "installing the Build-Depends" \
  in_root sh -c "apt-get update -qq && apt-get build-dep -y $src"
start=$(date +%s)
step "$work/build.log" "dpkg-buildpackage -us -uc" \
  in_root --user sh -c "cd $src && DEB_BUILD_OPTIONS=parallel=$(nproc) dpkg-buildpackage -us -uc"
echo "built in $(( $(date +%s) - start )) s"
# Everything the .changes names: the source, both packages, the debug symbols.
cp "$work/root/home/player/"*_"$version"[._]* "$work/out/"
ls "$work/out"

arch=$(in_root dpkg --print-architecture)
debs="/home/player/zorbland_${version}_$arch.deb /home/player/zorbland-data_${version}_all.deb"
step "$work/install.log" "installing both packages" in_root apt-get install -y $debs
# A player's first run: no display, so the game draws its title with no window.
echo "shot /tmp/title.png" > "$work/root/tmp/title.script"
step "$work/play.log" "playing the installed game" in_root --user sh -c \
  "/usr/games/zorbland --version && /usr/games/zorbland --headless --script /tmp/title.script && test -s /tmp/title.png"
step "$work/purge.log" "purging both packages" in_root apt-get purge -y zorbland zorbland-data
left=$(in_root sh -c 'ls -d /usr/games/zorbland /usr/share/games/zorbland /usr/share/doc/zorbland* 2>/dev/null' || true)
if [ -n "$left" ]; then
  echo "the purge left: $left" >&2
  exit 1
fi
