#!/usr/bin/env bash
# The face at a small and a large font in a real X window: a click in the
# middle of a day's cell, where the font put it, selects that day.
# Usage: face_font_test.sh PROBE. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail

probe=$1
source "$(dirname "${BASH_SOURCE[0]}")/x_window.sh"
start_display

for points in 8 24; do
  start_probe "$probe" "$points"
  wait_for 0 '^ready '
  read -r _ dx dy < <(grep '^ready ' "$out")
  xdotool mousemove "$dx" "$dy" click 1
  wait_for 0 '^date 2024-05-22$'
  kill "${pids[-1]}"
  wait "${pids[-1]}" 2>/dev/null || true
  unset 'pids[-1]'
done

echo "face font: at 8 and 24 points a click on 22 May selects it"
