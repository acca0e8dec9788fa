#!/bin/sh
# Installs the Debian packages one purpose needs, if any is missing: as root
# directly, otherwise through sudo. With neither, it says the one command to
# run as root and stops.
#   tools/deps.sh play    building the game and playing it in a window (./play.sh)
#   tools/deps.sh web     building the browser version and serving it (./play.sh --web)
#   tools/deps.sh tests   everything ./test.sh builds and runs, the browser
#                         tests' npm packages (from their lockfile) too
set -eu
cd "$(dirname "$0")/.."

# What a build of anything here needs: the pictures are rasterised, the
# translations compiled and the face read at build time.
build="cmake make pkgconf gettext librsvg2-bin fonts-ipafont-gothic"
# English is set in Liberation Sans, in the window and (cut) in the page.
play="$build g++ libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev
  libunibreak-dev libx11-dev fonts-liberation"
# Debian's emscripten; the page's faces are cut with pyftsubset, and the site
# is served by python3's http.server.
web="$build emscripten python3-fonttools fonts-liberation"
# The tests build both, and check the window under Xvfb, the installed files
# with their validators, the English catalogue (spelling, captions fitting
# in the Latin face), the page in Chromium (Playwright on Node), and the
# Debian packages in a fresh root.
tests="$play $web
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth fontconfig
  desktop-file-utils appstream man-db hunspell hunspell-en-us fonts-liberation
  dpkg-dev lintian devscripts debootstrap chromium nodejs"

case "${1:-}" in
  play) packages=$play ;;
  web) packages=$web ;;
  tests) packages=$tests ;;
  *) echo "usage: tools/deps.sh play|web|tests" >&2; exit 2 ;;
esac
purpose=$1

missing=""
for p in $packages; do
  case " $missing " in *" $p "*) continue ;; esac  # named by two lists
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
# Debian's nodejs leaves npm to a package of its own; other builds of node bring it.
if [ "$purpose" = tests ] && ! command -v npm >/dev/null 2>&1; then missing="$missing npm"; fi

# Playwright, exactly as pinned in the lockfile, when it is not there or the
# lockfile changed.
npm_packages() {
  [ "$purpose" = tests ] || return 0
  lock=tests/web/package-lock.json
  if [ ! -d tests/web/node_modules/playwright-core ] || [ "$lock" -nt tests/web/node_modules/.package-lock.json ]; then
    echo "installing the browser tests' npm packages"
    # Quiet, but an error is said: a failed install must not be a bare status.
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

[ -z "$missing" ] && { npm_packages; exit 0; }
missing=${missing# }
command="apt-get install -y $missing"

if [ "$(id -u)" -eq 0 ]; then
  sudo=""
elif command -v sudo >/dev/null 2>&1; then
  sudo="sudo"
else
  echo "deps.sh: these Debian packages are missing: $missing" >&2
  echo "deps.sh: run this as root, then try again:" >&2
  echo "  $command" >&2
  exit 1
fi

for p in $missing; do echo "installing $p"; done
# apt's own progress is kept back and shown only if something goes wrong.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { $sudo apt-get update -qq &&
       $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "deps.sh: installing failed; the command was: ${sudo:+$sudo }$command" >&2
  exit 1
fi
npm_packages
