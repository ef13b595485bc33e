#!/usr/bin/env bash
# A face written right to left in a real X window: the arrows move by the
# way they point on the screen, the first weekday's column is the rightmost
# one under the mouse, and the year box takes a year typed in Arabic-Indic
# digits. Starts Xvfb on a free display, runs the probe (Arabic, Egypt; 15
# January 2000, Regular), acts with xdotool and checks the dates it reports.
# Usage: mirrored_face_test.sh PROBE. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail

probe=$1
source "$(dirname "${BASH_SOURCE[0]}")/x_window.sh"
start_display
start_probe "$probe"

wait_for 0 '^ready '
read -r _ grid_x grid_y grid_w grid_h < <(grep '^ready ' "$out")
settle

expect() {
  local pattern=$1
  shift
  local start
  start=$(lines)
  xdotool "$@"
  wait_for "$start" "$pattern"
}

expect '^date 2000-01-14$' key Right # right on the screen is the day before
expect '^date 2000-01-15$' key Left
# Row 3 of the grid (from 1) holds 9..15 January; its rightmost cell is the
# first weekday, Sunday the 9th.
expect '^date 2000-01-09$' mousemove $((grid_x + grid_w * 13 / 14)) $((grid_y + grid_h * 5 / 12)) \
  click 1
# The year in the locale's own digits, as its keyboard types them.
start=$(lines)
xdotool key shift+Tab
wait_for "$start" '^focus cboYears$'
start=$(lines)
# xdotool reads the text in the locale's encoding. A character the
# keyboard map lacks is typed through a key it maps for the moment: each
# gets time for the window to learn the new map before the next.
xdotool key ctrl+a
LC_ALL=C.UTF-8 xdotool type --delay 250 '٢٠١٠'
wait_for "$start" '^date 2010-01-09$'
wait_for "$start" '^year ٢٠١٠$'

echo "mirrored face: arrows by their direction on the screen, the first weekday at the right," \
  "a year typed in Arabic-Indic digits"
