#!/bin/sh
# Builds the game and starts it in a window. Extra arguments go to the game.
# With --web it builds the browser version instead and serves it on
# http://localhost:8080/ until Ctrl+C. Each installs only what it needs
# (tools/deps.sh play, or web).
set -eu
cd "$(dirname "$0")"
. tools/configure.sh
if [ "${1:-}" = "--web" ]; then
  tools/deps.sh web
  web/build.sh
  echo "ZORBLAND in the browser: http://localhost:8080/ (Ctrl+C stops the server)"
  exec /usr/bin/python3 web/serve.py build-web/site 8080
fi
tools/deps.sh play
# The tests are not built for playing: they need what tools/deps.sh tests installs.
configure cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build --target zorbland -j "$(nproc)"
exec build/zorbland "$@"
