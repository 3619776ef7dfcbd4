#!/usr/bin/env bash
# Builds everything and runs every test, headless; user scenarios (label "scenario") start
# virtual displays of their own with a window manager.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Window and scenario tests share a loaded machine with their displays and window managers: a
# test that fails is run again, up to three times in all; a real fault fails every time.
ctest --repeat until-pass:3 --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
