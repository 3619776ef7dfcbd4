#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the studio need, when they are missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev libgl-dev libzip-dev libgtest-dev libgmock-dev
  fonts-liberation2 xvfb xauth fp-utils poppler-utils libchm-bin libreoffice-writer-nogui
  openbox xdotool x11-utils imagemagick qt6-translations-l10n python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
