#!/usr/bin/env bash
# Builds the studio (with its guide, "help.pdf" and "readme.rvf", beside it) and the reader, then
# starts the studio with any arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target quirevane quirelume
exec build/quirevane "$@"
