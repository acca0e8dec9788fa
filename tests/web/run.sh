#!/bin/sh
# Builds the browser version and plays it in Chromium (tests/web/*.test.js).
set -eu
cd "$(dirname "$0")"
../../web/build.sh
exec node --test --test-concurrency=1 --test-reporter=spec browser.test.js phone.test.js
