#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, only when one is missing.
set -euo pipefail
# scdoc turns the manual pages into roff; reuse, debhelper, dpkg-dev and lintian check the
# licences and build and check the Debian packages (scripts/package.sh).
# sqlite3, python3-icalendar: the prayer journal's tests read the journal with the sqlite3 shell
# and its iCalendar export with a strict reader. systemd, dbus, python3-dbus, python3-gi: the
# reminder's tests check its timer with systemd-analyze and run `rosary --remind` against a
# notification service of their own on a private session bus (dbus-run-session).
# qt6-declarative-dev: the CMake package of Qt TextToSpeech needs QtQmlIntegration, which
# qt6-speech-dev does not pull in on Debian 12. qt6-l10n-tools: lupdate and lrelease for the windows'
# translations; qt6-translations-l10n: Qt's own, for the standard dialogs' buttons.
# The desktop tests: the Wayland plug-in and a compositor, a session bus and the accessibility bus
# with its registry, Python's AT-SPI binding, and a window manager for the X server.
pkgs=(build-essential cmake ninja-build pkgconf qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
  qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools libgl1-mesa-dev
  libsqlite3-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev xvfb xauth x11-utils openbox
  xdotool imagemagick adwaita-icon-theme shared-mime-info fonts-liberation fonts-dejavu-core clang libclang-rt-14-dev clang-format-14
  desktop-file-utils appstream
  qt6-speech-dev qt6-speech-flite-plugin qt6-speech-speechd-plugin qt6-declarative-dev
  scdoc reuse debhelper dpkg-dev lintian
  sqlite3 python3-icalendar systemd dbus python3-dbus python3-gi qt6-l10n-tools qt6-translations-l10n
  qt6-wayland weston dbus-x11 at-spi2-core python3-pyatspi)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
