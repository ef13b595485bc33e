#!/usr/bin/env bash
# The year box typed into in a real X window: starts Xvfb on a free
# display, runs the probe (a calendar widget alone, showing 15 January 2000),
# types with xdotool and checks what the probe reports. Digits, Backspace
# and Enter pass, every other key is dropped; Enter applies the typed year,
# and so does a fourth character.
# Usage: year_box_test.sh PROBE. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail

probe=$1
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (tools/install-deps installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
finish() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# The first display from :71 on that nobody holds.
display=
for n in $(seq 71 120); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X$n ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$xvfb" 2>/dev/null && [[ -e /tmp/.X11-unix/X$n ]]; then
    pids+=("$xvfb")
    display=:$n
    break
  fi
done
if [[ -z $display ]]; then
  echo "FAIL: no X display could be started" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=$display
export QT_QPA_PLATFORM=xcb

out=$work/probe.out
"$probe" >"$out" 2>"$work/probe.err" &
pids+=("$!")

fail() {
  echo "FAIL: $*" >&2
  echo "--- what the probe reported:" >&2
  cat "$out" >&2
  echo "--- its errors:" >&2
  cat "$work/probe.err" >&2
  exit 1
}

# Waits up to 10 s for a line matching the pattern after line $1 of the
# report.
wait_for() {
  local from=$1 pattern=$2
  for _ in $(seq 100); do
    tail -n +"$((from + 1))" "$out" | grep -q -- "$pattern" && return 0
    sleep 0.1
  done
  fail "no line '$pattern' after line $from"
}
lines() { wc -l <"$out"; }
# Lets the probe take what was typed.
settle() { sleep 0.5; }

wait_for 0 '^ready '
read -r _ x y < <(grep '^ready ' "$out")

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

echo "year box: letters dropped, 12 refused with a message, 500 and 1999 applied"
