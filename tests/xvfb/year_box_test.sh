#!/usr/bin/env bash
# The year box typed into in a real X window: starts Xvfb on a free
# display, runs the probe (a calendar widget alone, showing 15 January 2000),
# types with xdotool and checks what the probe reports. Digits, Backspace
# and Enter pass, every other key is dropped; Enter applies the typed year,
# and so does a fourth character; text typed but not applied gives way to
# the shown year when the box loses the focus (Tab, or a click elsewhere).
# Usage: year_box_test.sh PROBE. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail

probe=$1
source "$(dirname "${BASH_SOURCE[0]}")/x_window.sh"
start_display
start_probe "$probe"

wait_for 0 '^ready '
read -r _ x y grid_x grid_y < <(grep '^ready ' "$out")

# Clicks into the year box and empties it with Backspace alone.
clear_box() {
  xdotool mousemove "$x" "$y" click 1
  settle
  xdotool key --delay 40 End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  settle
}

clear_box
start=$(lines)
xdotool type --delay 60 abcd
settle
if tail -n +"$((start + 1))" "$out" | grep -q .; then
  fail "letters reached the year box"
fi

# Two digits and Enter: a year below the list's range is refused aloud.
start=$(lines)
xdotool type --delay 60 12
xdotool key Return
wait_for "$start" '^message Date selected is out of range'
xdotool key Return # closes the message box
settle
if tail -n +"$((start + 1))" "$out" | grep -q '^date '; then
  fail "a refused year selected a date"
fi

# Three digits and Enter.
clear_box
start=$(lines)
xdotool type --delay 60 500
xdotool key Return
wait_for "$start" '^date 0500-01-15$'

# Four digits apply without Enter.
clear_box
start=$(lines)
xdotool type --delay 60 1999
wait_for "$start" '^date 1999-01-15$'

# Half a year typed, then Tab: the box shows the page's year again.
clear_box
xdotool type --delay 60 20
settle
start=$(lines)
xdotool key Tab
wait_for "$start" '^text 1999$'

# The same left with a click on the day grid.
clear_box
xdotool type --delay 60 20
settle
start=$(lines)
xdotool mousemove "$grid_x" "$grid_y" click 1
wait_for "$start" '^text 1999$'

echo "year box: letters dropped, 12 refused with a message, 500 and 1999 applied," \
  "half-typed text undone on Tab and on a click elsewhere"
