#!/usr/bin/env bash
# Installs what building and testing under Wine needs on a Debian machine.
# Does nothing when everything is already there.
set -euo pipefail

need=()
command -v wine >/dev/null 2>&1 || need+=(wine)
dpkg -s wine32:i386 >/dev/null 2>&1 || need+=(wine32:i386)
dpkg -s wine64 >/dev/null 2>&1 || need+=(wine64)
command -v i686-w64-mingw32-g++ >/dev/null 2>&1 || need+=(g++-mingw-w64-i686)
command -v x86_64-w64-mingw32-g++ >/dev/null 2>&1 || need+=(g++-mingw-w64-x86-64)
# The ARM64 build: Clang, LLD, and llvm-dlltool and llvm-readobj for its
# import libraries and its checks; mingw-w64's headers come with g++ above.
command -v clang++-14 >/dev/null 2>&1 || need+=(clang-14)
command -v ld.lld-14 >/dev/null 2>&1 || need+=(lld-14)
command -v llvm-dlltool-14 >/dev/null 2>&1 || need+=(llvm-14)
command -v Xvfb >/dev/null 2>&1 || need+=(xvfb)
command -v xdotool >/dev/null 2>&1 || need+=(xdotool)
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v ninja >/dev/null 2>&1 || need+=(ninja-build)
command -v import >/dev/null 2>&1 || need+=(imagemagick)
command -v makensis >/dev/null 2>&1 || need+=(nsis)
[ -f /usr/src/googletest/CMakeLists.txt ] || need+=(googletest)
command -v xwininfo >/dev/null 2>&1 || need+=(x11-utils)
# Two real monitors for the tests that need them: Xorg's dummy video driver.
[ -x /usr/lib/xorg/Xorg ] || need+=(xserver-xorg-core)
dpkg -s xserver-xorg-video-dummy >/dev/null 2>&1 || need+=(xserver-xorg-video-dummy)
command -v xrandr >/dev/null 2>&1 || need+=(x11-xserver-utils)
dpkg -s fonts-wine >/dev/null 2>&1 || need+=(fonts-wine)
dpkg -s libxrender1:i386 >/dev/null 2>&1 || need+=(libxrender1:i386 libxi6:i386 libxrandr2:i386 libxcursor1:i386 libxinerama1:i386 libxcomposite1:i386 libxfixes3:i386)

[ ${#need[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
echo "Installing: ${need[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${need[@]}" >/dev/null
