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

# A display of its own: Xvfb takes the first free number itself and writes
# it once it accepts clients, so that tests started together (here or in
# another build) never share one, as two scans for a free number could.
start_display() {
  local xvfb n
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  n=$(head -n 1 "$work/display" 2>/dev/null || true)
  if kill -0 "$xvfb" 2>/dev/null && [[ $n =~ ^[0-9]+$ ]]; then
    pids+=("$xvfb")
    export DISPLAY=:$n
    export QT_QPA_PLATFORM=xcb
    return 0
  fi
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
