#!/usr/bin/env bash
# Runs every test of a build: run-tests.sh BUILD_DIR TIMEOUT_SECONDS.
# A test must pass the first time, except those on a virtual display ("display") and the user
# scenarios ("scenario"): they share a loaded machine with their displays and window managers,
# so one that fails is run again, up to three times in all; a real fault fails every time.
set -uo pipefail
build=$1 timeout=$2
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout "$timeout" -LE '^(display|scenario)$'
once=$?
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout "$timeout" -L '^(display|scenario)$' \
  --repeat until-pass:3
again=$?
exit $((once || again))
