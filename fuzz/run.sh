#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (fuzz preset) and runs each one briefly over its seed corpus.
#
#   fuzz/run.sh            every *_fuzz target, FUZZ_SECONDS (default 5) seconds each
#   fuzz/run.sh text_fuzz  only the named targets
#
# New inputs found during a run go to a scratch folder, so the committed corpus in
# fuzz/corpus/<target>/ only changes by hand. Crashing inputs are kept in build-fuzz/artifacts/.
# The exit status is non-zero when the build fails or any target finds a problem.
set -euo pipefail

cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-5}
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for src in fuzz/*_fuzz.cpp; do
        targets+=("$(basename "$src" .cpp)")
    done
fi

artifacts=build-fuzz/artifacts
mkdir -p "$artifacts"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
for target in "${targets[@]}"; do
    binary=build-fuzz/fuzz/$target
    corpus=fuzz/corpus/$target
    mkdir -p "$scratch/$target"
    echo "== $target (${seconds}s)"
    seeds=()
    [ -d "$corpus" ] && seeds+=("$corpus")
    if "$binary" -max_total_time="$seconds" \
        -artifact_prefix="$artifacts/$target-" -print_final_stats=1 "$scratch/$target" "${seeds[@]}" \
        2>"$scratch/$target.log"; then
        grep -E '^(stat::number_of_executed_units|stat::new_units_added)|DONE' "$scratch/$target.log" || true
    else
        status=1
        tail -n 40 "$scratch/$target.log"
        echo "!! $target failed; crashing input in $artifacts/"
    fi
done
exit $status
