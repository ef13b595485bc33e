# What the tests in a real X window share, sourced by each: Xvfb on a free
# display, a probe started on it, its report read line by line, and the
# clean-up at exit. The sourcing script sets -euo pipefail first.
# Exits 77 (skipped) without Xvfb or xdotool.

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
start_display() {
  local n xvfb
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
      export DISPLAY=:$n
      export QT_QPA_PLATFORM=xcb
      return 0
    fi
  done
  echo "FAIL: no X display could be started" >&2
  cat "$work/xvfb.log" >&2
  exit 1
}

out=$work/probe.out
# Runs the probe in the background; its report goes to $out.
start_probe() {
  "$@" >"$out" 2>"$work/probe.err" &
  pids+=("$!")
}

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
# Lets the probe take what was typed or clicked.
settle() { sleep 0.5; }
