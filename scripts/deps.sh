#!/usr/bin/env bash
# Installs the build dependencies on Debian 12 when any is missing.
set -euo pipefail
# qt6-charts-dev draws the statistics; its CMake package needs Qt's OpenGL
# module, whose development files come apart (libqt6opengl6-dev).
# qt6-translations-l10n: the toolkit's own dialogs and menus in Czech.
# qt6-httpserver-dev serves almanor-web; its CMake package needs Qt's web
# sockets (qt6-websockets-dev). The test command adds chromium for
# almanor-web's browser test. clang-format: the test command checks the
# formatting of the sources. zlib1g-dev compresses the history of the
# databases.
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl1-mesa-dev
          qt6-translations-l10n qt6-httpserver-dev qt6-websockets-dev
          libbenchmark-dev zlib1g-dev fonts-liberation dpkg-dev desktop-file-utils appstream lintian clang-format)
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
