#!/usr/bin/env bash
# The day grid's paging keys, the main keyboard's plus and minus, an arrow
# off the grid and the wheel in a real X window: starts Xvfb on a free
# display, runs the probe (15 January 2000, Regular, keeping the day number,
# the day grid focused), presses keys and turns the wheel with xdotool and
# checks the dates the probe reports.
# Usage: paging_keys_test.sh PROBE. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail

probe=$1
source "$(dirname "${BASH_SOURCE[0]}")/x_window.sh"
start_display
start_probe "$probe"

wait_for 0 '^ready '
read -r _ grid_x grid_y head_x head_y < <(grep '^ready ' "$out")
settle

# Sends the input (xdotool's arguments) and waits for the date it selects.
expect_date() {
  local date=$1
  shift
  local start
  start=$(lines)
  xdotool "$@"
  wait_for "$start" "^date $date\$"
}

start=$(lines)
expect_date 2000-02-15 key Next           # Page Down: a month forward
wait_for "$start" '^page 2000 2$'
expect_date 2000-02-01 key Home           # the first day of the page
start=$(lines)
expect_date 2000-01-25 key Up             # off the top row: a week back
wait_for "$start" '^page 2000 1$'         # and the page follows
expect_date 2000-01-31 key End
expect_date 2000-02-29 key plus           # the main keyboard's plus
expect_date 2000-03-29 key KP_Add         # the keypad's
expect_date 2000-02-29 key minus          # the main keyboard's minus
# Ctrl: a year. The keys act on their release, and "key ctrl+Next" lets go
# of Ctrl first; a hand lets go of Page Down first.
xdotool keydown Control_L
expect_date 2001-02-28 key Next
xdotool keyup Control_L
expect_date 2001-01-28 key Prior          # Page Up

# The wheel: towards the user (button 5) forward, away (button 4) back, over
# the days and over their heading alike.
xdotool mousemove "$grid_x" "$grid_y"
settle
expect_date 2001-02-28 click 5
expect_date 2001-01-28 click 4
xdotool mousemove "$head_x" "$head_y"
settle
expect_date 2001-02-28 click 5

# Ctrl with the main keyboard's plus, which xdotool types with Shift: a year.
xdotool keydown Control_L
expect_date 2002-02-28 key plus
xdotool keyup Control_L

echo "paging keys: Page Down/Up, Ctrl+Page Down, Home, End, an arrow off the grid," \
  "main and keypad plus and minus (Ctrl too) and the wheel over the days and the heading move the date"
