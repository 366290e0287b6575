#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need (the
# MinGW-w64 compiler, Wine and NSIS for the Windows build and its tests).
# Safe to run again: packages already present are not fetched twice.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config lld
    qt6-base-dev qt6-serialport-dev qt6-multimedia-dev libxkbcommon-dev libgl-dev libvulkan-dev
    qt6-translations-l10n qt6-l10n-tools
    fonts-noto-cjk fonts-wqy-zenhei fonts-dejavu-core
    locales xvfb xauth poppler-utils
    dpkg-dev file lintian python3
    g++-mingw-w64-x86-64-posix wine64 nsis
)
if [[ "${1:-}" == "--fuzz" ]]; then
    packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo=""
if [[ "$(id -u)" -ne 0 ]]; then
    sudo="sudo"
fi

if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# A locale whose decimal separator is a comma, for the locale-independence test.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    $sudo locale-gen >/dev/null
fi
