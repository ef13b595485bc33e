#!/usr/bin/env bash
# Times `orvanta stats` over every date a user may select (0102-01-01 to
# 9998-12-31, about 3.6 million records) in CSV, output discarded, and prints
# the seconds taken. Target: 5 s or less.
#
# Usage: bench/stats_throughput.sh [extra orvanta stats options]
# ORVANTA=path/to/orvanta skips the build and times that binary; otherwise
# the default preset's orvanta target is built first.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

binary="${ORVANTA:-}"
if [[ -z "$binary" ]]; then
  export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
  cmake --preset default >/dev/null
  cmake --build --preset default --target orvanta >/dev/null
  binary=build/default/apps/orvanta/orvanta
fi
if [[ ! -x "$binary" ]]; then
  echo "stats_throughput: no orvanta binary at $binary" >&2
  exit 1
fi

start=$(date +%s.%N)
status=0
"$binary" stats --from 0102-01-01 --to 9998-12-31 --format csv "$@" >/dev/null || status=$?
end=$(date +%s.%N)

# Exit status 1 only means that some dates were answered with an error line.
if ((status > 1)); then
  echo "stats_throughput: orvanta stats failed with exit status $status" >&2
  exit "$status"
fi
if ((status == 1)); then
  echo "stats_throughput: some dates were answered with an error line" >&2
fi
awk -v start="$start" -v end="$end" 'BEGIN { printf "%.2f s\n", end - start }'
