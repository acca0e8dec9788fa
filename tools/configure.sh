# Sourced by play.sh, test.sh and web/build.sh: `configure COMMAND...` runs
# a CMake configure step quietly, but shows all it said when it warned (a
# test or a benchmark left out, say) or failed.
configure() {
  configure_log=$(mktemp)
  if ! "$@" > "$configure_log" 2>&1; then
    cat "$configure_log" >&2
    rm -f "$configure_log"
    return 1
  fi
  if grep -q "^CMake .*Warning" "$configure_log"; then
    cat "$configure_log" >&2
  fi
  rm -f "$configure_log"
}
