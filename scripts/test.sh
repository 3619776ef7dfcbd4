#!/usr/bin/env bash
# Builds everything and runs every test, headless; user scenarios (label "scenario") start
# virtual displays of their own with a window manager.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
scripts/run-tests.sh build 600
