#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages (rosary, libvexl10-1, libvexl10-dev, vexl-tools) from the files of this
# checkout and checks them with lintian; fails on any lintian error or warning.
# The packages land in build-deb/ (or the folder given); the working tree stays as it is:
# dpkg-buildpackage works in a copy, since it writes beside its source folder.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
out=$(realpath -m "${1:-build-deb}")
version=$(dpkg-parsechangelog -S Version)
src=$out/rosary-$version
rm -rf "$out"
mkdir -p "$src"
# The files git knows of, as they are now (changes not yet committed included).
git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$src"
# dh gives the build a home of its own; ccache, where the caller uses it, keeps its own cache.
if [ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
    export CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
fi
# No debug-symbol packages: nobody ships them from here, and they cost time.
export DEB_BUILD_OPTIONS="noddebs parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}"
(cd "$src" && dpkg-buildpackage -us -uc -b)
ls -1 "$out"/*.deb
lintian --fail-on error,warning --display-info "$out"/*.deb
echo "packages in $out: lintian found no error and no warning"
