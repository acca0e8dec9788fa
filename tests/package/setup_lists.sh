#!/bin/sh
# Each list of tools/deps.sh on a fresh bookworm root, as a new player or
# developer meets it:
#   play    ./play.sh installs what it needs, builds the game and starts it
#           (headless here: a root has no display), and installs nothing
#           of the browser build or the tests;
#   web     tools/deps.sh web alone is enough for web/build.sh;
#   tests   tools/deps.sh tests on top, the whole tree configures with every
#           test and benchmark in, without a warning.
#   setup_lists.sh SOURCE_DIR WORK CACHE
set -eu
source_dir=$1 work=$2 cache=$3
. "$(dirname "$0")/clean_root.sh"
src=/home/player/zorbland

mkdir -p "$work"

clean_root_enter "$cache" "$work/root"
copy_source "$source_dir" "$src"
echo "shot /tmp/title.png" > "$work/root/tmp/title.script"
step "$work/play.log" "./play.sh on a fresh root" \
  in_root sh -c "$src/play.sh --headless --script /tmp/title.script && test -s /tmp/title.png"
# Not for playing: the browser build, the browser tests, the package checks
# and the test libraries.
extra=$(in_root dpkg-query -W -f='${Package} ${Status}\n' emscripten chromium nodejs lintian \
          debootstrap libgtest-dev xvfb 2>/dev/null | grep " installed$" || true)
if [ -n "$extra" ]; then
  echo "./play.sh installed what playing does not need:" >&2
  echo "$extra" >&2
  exit 1
fi
clean_root_leave

clean_root_enter "$cache" "$work/root"
copy_source "$source_dir" "$src"
step "$work/web.log" "tools/deps.sh web and web/build.sh on a fresh root" \
  in_root sh -c "$src/tools/deps.sh web && $src/web/build.sh && test -s $src/build-web/site/index.html"
step "$work/tests.log" "tools/deps.sh tests, then configuring every test" \
  in_root sh -c "$src/tools/deps.sh tests && cmake -S $src -B $src/build -DBUILD_TESTING=ON"
if grep -A3 "^CMake .*Warning" "$work/tests.log"; then
  echo "with tools/deps.sh tests installed, configuring still warns (above)" >&2
  exit 1
fi
