#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the files, when a tracked C++ file differs from the project's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
cf=$(command -v clang-format-14 || true)
if [ -z "$cf" ]; then
    echo "check-format: clang-format-14 is not installed (scripts/deps.sh installs it)" >&2
    exit 1
fi
off=()
while IFS= read -r f; do
    "$cf" --dry-run -Werror "$f" >/dev/null 2>&1 || off+=("$f")
done < <(git ls-files '*.cpp' '*.h')
if ((${#off[@]})); then
    printf 'These files differ from .clang-format (run clang-format-14 -i on them):\n' >&2
    printf '  %s\n' "${off[@]}" >&2
    exit 1
fi
echo "check-format: every C++ file follows .clang-format"
