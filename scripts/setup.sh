#!/usr/bin/env bash
# Installs what building, running and testing Velmor1 needs on Debian or Ubuntu.
# Only missing packages are installed; apt-get runs through sudo when we are not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev clang-format
  shared-mime-info xdg-utils libfile-mimeinfo-perl
  fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth xdotool imagemagick x11-utils
  desktop-file-utils appstream dpkg-dev qt6-svg-dev lintian file
  qt6-charts-dev libqt6opengl6-dev
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
