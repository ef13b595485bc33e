#!/usr/bin/env bash
# The week column clicked in a real X window: a click on it selects
# nothing, a click on the day beside it selects that day.
# Usage: week_column_test.sh PROBE. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail

probe=$1
source "$(dirname "${BASH_SOURCE[0]}")/x_window.sh"
start_display
start_probe "$probe"

wait_for 0 '^ready '
read -r _ wx wy dx dy < <(grep '^ready ' "$out")

start=$(lines)
xdotool mousemove "$wx" "$wy" click 1
settle
if tail -n +"$((start + 1))" "$out" | grep -q '^date '; then
  fail "a click on the week column selected a date"
fi

xdotool mousemove "$dx" "$dy" click 1
wait_for "$start" '^date 2000-01-19$'

echo "week column: a click selects nothing; the day beside it selects 19 January"
