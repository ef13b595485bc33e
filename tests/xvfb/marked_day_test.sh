#!/usr/bin/env bash
# A day the host marked, in a real X window: starts Xvfb on a free display,
# runs the probe (20 January 2000 in bold on red with the tooltip "Payday"),
# rests the mouse on that day with xdotool until its tooltip shows, then
# clicks another day, which selects it as ever and takes the tooltip away;
# a day a holiday rule names says that name in its tooltip.
# Usage: marked_day_test.sh PROBE. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail

probe=$1
source "$(dirname "${BASH_SOURCE[0]}")/x_window.sh"
start_display
start_probe "$probe"

wait_for 0 '^ready '
read -r _ marked_x marked_y other_x other_y holiday_x holiday_y < <(grep '^ready ' "$out")
settle

# Qt asks for a tooltip once the mouse has rested a moment.
start=$(lines)
xdotool mousemove "$marked_x" "$marked_y"
wait_for "$start" '^tooltip Payday$'

start=$(lines)
xdotool mousemove "$other_x" "$other_y" click 1
wait_for "$start" '^clicked 2000-01-25$'
wait_for "$start" '^tooltip hidden$'

# Back on the marked day, a click selects it as any other.
start=$(lines)
xdotool mousemove "$marked_x" "$marked_y" click 1
wait_for "$start" '^clicked 2000-01-20$'

# A holiday of a rule names itself.
start=$(lines)
xdotool mousemove "$holiday_x" "$holiday_y"
wait_for "$start" '^tooltip Martin Luther King Jr. Day$'

echo "marked day: its tooltip shows under a resting mouse, and clicks on it and beside it" \
  "select as on any day"
