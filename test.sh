#!/bin/sh
# Builds everything and runs every test.
set -eu
cd "$(dirname "$0")"
. tools/configure.sh
tools/deps.sh tests
configure cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"
