#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and builds the outside program against it, as a user of
# the library would: with its CMake package (HOW=cmake) or with pkg-config (HOW=pkg-config). The
# program then keeps a value in one run, reads it back in the next and catches an error it raised.
# usage: check.sh HOW BUILD_DIR CMAKE
set -euo pipefail
how=$1 build=$2 cmake=$3
source=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
case $how in
cmake)
    "$cmake" -S "$source" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    "$cmake" --build "$work/build"
    program=$work/build/outside
    ;;
pkg-config)
    # Only the installed prefix: the build tree and the system must not stand in for it.
    pc=$(find "$prefix" -name vexl10.pc)
    [ -n "$pc" ] || { echo "no vexl10.pc in the installation"; exit 1; }
    export PKG_CONFIG_PATH=$(dirname "$pc")
    libdir=$(pkg-config --variable=libdir vexl10)
    # shellcheck disable=SC2046
    # -fPIC: Qt asks it of every program (it is built with reduced relocations); its CMake package
    # says so itself, its pkg-config files do not.
    c++ -fPIC -o "$work/outside" "$source/main.cpp" $(pkg-config --cflags --libs vexl10) -Wl,-rpath,"$libdir"
    program=$work/outside
    ;;
*)
    echo "usage: check.sh cmake|pkg-config BUILD_DIR CMAKE" >&2
    exit 2
    ;;
esac
# The program runs on the installed libraries, not on the build tree's.
if ldd "$program" | grep -F "$build" ; then
    echo "the program found the build tree's libraries"
    exit 1
fi
mkdir -m 0700 "$work/run"
export VEXL_REGISTRY=$work/registry.sqlite3 XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
text="kept by an outside program"
"$program" write "$text"
answer=$("$program" read)
if [ "$answer" != "$text" ]; then
    echo "read back \"$answer\" instead of \"$text\""
    exit 1
fi
echo "ok: $how"
