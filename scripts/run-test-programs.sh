#!/usr/bin/env bash
# Runs each test program of a build folder once, whole, its tests in one fixed shuffled order: ctest
# gives every test a process of its own, so a test that leans on what another left behind (or leaves
# something behind) passes there and fails here. Quiet when all pass; otherwise the failed tests and
# the end of each failing program's output, and exit 1.
#   scripts/run-test-programs.sh BUILD_FOLDER SEED [JOBS]
#   scripts/run-test-programs.sh --self-test     checks the runner on two small programs of its own
set -euo pipefail

run() {
  local build=$1 seed=$2 jobs=${3:-1}
  local programs=()
  for p in "$build"/test_*; do
    [[ -f $p && -x $p && $(basename "$p") =~ ^test_[a-z0-9_]+$ ]] && programs+=("$p")
  done
  if ((${#programs[@]} == 0)); then
    echo "run-test-programs: no test programs in $build" >&2
    return 1
  fi
  local logs status=0
  logs=$(mktemp -d)
  # One line per failed program in "$logs/failed".
  printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} bash -c '
    name=$(basename "$1")
    if ! "$1" --gtest_shuffle --gtest_random_seed="$2" --gtest_color=no > "$3/$name.log" 2>&1; then
      echo "$name" >> "$3/failed"
    fi' _ {} "$seed" "$logs"
  if [[ -s $logs/failed ]]; then
    status=1
    local name
    while read -r name; do
      echo "---- $name, run whole with --gtest_shuffle --gtest_random_seed=$seed, failed:"
      # Each failed test's own lines, then the end (a crash has no summary).
      awk '/^\[ RUN      \]/ { block = "" } { block = block $0 "\n" }
           /^\[  FAILED  \] .* \([0-9]+ ms\)$/ { printf "%s", block }' "$logs/$name.log" | head -n 400
      echo "...."
      tail -n 15 "$logs/$name.log"
    done < <(sort "$logs/failed")
  fi
  rm -rf "$logs"
  return $status
}

self_test() {
  local dir out status=0
  dir=$(mktemp -d)
  printf '#!/bin/sh\necho "ran $*"\n' > "$dir/test_good"
  printf '#!/bin/sh\necho "ran $*"\necho "[  FAILED  ] Some.Test"\nexit 1\n' > "$dir/test_bad"
  printf '#!/bin/sh\nexit 1\n' > "$dir/test_good.sh"  # not a test program: never run
  chmod +x "$dir"/test_*
  if out=$(run "$dir" 7 2); then
    echo "self-test: a failing program passed" >&2
    status=1
  elif [[ $out != *"---- test_bad"*"ran --gtest_shuffle --gtest_random_seed=7"*"Some.Test"* ||
          $out == *test_good* ]]; then
    echo "self-test: the report is not of the failing program alone, run shuffled:" >&2
    echo "$out" >&2
    status=1
  fi
  rm "$dir/test_bad"
  if ! out=$(run "$dir" 7 2) || [[ -n $out ]]; then
    echo "self-test: passing programs failed or were not quiet: $out" >&2
    status=1
  fi
  rm -rf "$dir"
  return $status
}

if [[ ${1:-} == --self-test ]]; then
  self_test
elif (($# >= 2)); then
  run "$@"
else
  sed -n '2,7p' "$0" >&2
  exit 2
fi
