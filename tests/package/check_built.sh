#!/bin/sh
# What Debian checks in a package before it takes it, on the packages the
# clean-root build made (WORK/out):
#   check_built.sh lintian WORK     lintian on the .changes: no error and no
#                                   warning; the info and pedantic tags are
#                                   shown for a person to weigh
#   check_built.sh hardening WORK   hardening-check on the program: PIE, stack
#                                   protector, FORTIFY_SOURCE, read-only
#                                   relocations, bound at start-up. Not
#                                   control-flow protection: bookworm's C
#                                   library start files carry no CET marks,
#                                   so no program built on bookworm has it
#                                   (/usr/bin/apt neither).
set -eu
check=$1 work=$2
if [ -f "$work/skipped" ]; then
  echo "skipped: no package was built: $(cat "$work/skipped")"
  exit 77
fi
set -- "$work"/out/zorbland_*.changes
[ -f "$1" ] || { echo "no .changes in $work/out: has package.build_in_clean_root run?" >&2; exit 1; }
changes=$1

case $check in
  lintian)
    exec lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$changes" ;;
  hardening)
    set -- "$work"/out/zorbland_*_*.deb
    rm -rf "$work/hardening"
    dpkg-deb -x "$1" "$work/hardening"
    exec hardening-check --nocfprotection "$work/hardening/usr/games/zorbland" ;;
  *)
    echo "usage: check_built.sh lintian|hardening WORK" >&2
    exit 2 ;;
esac
