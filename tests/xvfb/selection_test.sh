#!/usr/bin/env bash
# Date ranges chosen in a real X window, in DateRange: a click sets the
# anchor, Shift+click and Shift+Right move the far end, a drag from a day to another
# selects the days between, and a click on a week number selects its week;
# each is read back through selectionStart and selectionEnd.
# Usage: selection_test.sh PROBE. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail

probe=$1
source "$(dirname "${BASH_SOURCE[0]}")/x_window.sh"
start_display
start_probe "$probe"

wait_for 0 '^ready$'
# "day DATE X Y" and "week ROW X Y": the screen position of each.
at() { grep "^$1 $2 " "$out" | head -n 1 | cut -d' ' -f3,4; }
settle

start=$(lines)
read -r x y < <(at day 2000-01-12)
xdotool mousemove "$x" "$y" click 1
wait_for "$start" '^selection 2000-01-12 2000-01-12$'

start=$(lines)
read -r x y < <(at day 2000-01-19)
xdotool mousemove "$x" "$y" keydown shift click 1 keyup shift
wait_for "$start" '^selection 2000-01-12 2000-01-19$'

# The day grid has the focus now: Shift+Right carries the far end on.
start=$(lines)
xdotool key shift+Right
wait_for "$start" '^selection 2000-01-12 2000-01-20$'

# A drag through 6 January to 13 January, from 4 January.
start=$(lines)
read -r x y < <(at day 2000-01-04)
xdotool mousemove "$x" "$y" mousedown 1
settle
read -r x y < <(at day 2000-01-06)
xdotool mousemove "$x" "$y"
settle
read -r x y < <(at day 2000-01-13)
xdotool mousemove "$x" "$y"
settle
xdotool mouseup 1
wait_for "$start" '^selection 2000-01-04 2000-01-06$'
wait_for "$start" '^selection 2000-01-04 2000-01-13$'

# The fifth row of days: 23 to 29 January.
start=$(lines)
read -r x y < <(at week 4)
xdotool mousemove "$x" "$y" click 1
wait_for "$start" '^selection 2000-01-23 2000-01-29$'

echo "selection: a click, Shift+click, Shift+Right, a drag and a week number each select their days"
