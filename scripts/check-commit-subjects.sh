#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the commits, when a commit subject runs past 72 characters: the subject says what
# changed in a line that fits a log, the body says why. Commits up to 9faa1ee are published and
# stay as they are; when the checkout lacks that history (a shallow clone) only HEAD is checked.
set -euo pipefail
cd "$(dirname "$0")/.."
base=9faa1ee
if git cat-file -e "$base^{commit}" 2>/dev/null; then
    range=("$base..HEAD")
else
    range=(-1 HEAD)
fi
long=$(git log --format='%h %s' "${range[@]}" | awk '{ if (length($0) - length($1) - 1 > 72) print }')
if [ -n "$long" ]; then
    printf 'These commit subjects are longer than 72 characters:\n%s\n' "$long" >&2
    exit 1
fi
echo "check-commit-subjects: every subject fits 72 characters"
