#!/usr/bin/env bash
# The face as a screen reader reads it over the accessibility bus (AT-SPI):
# the tables' names, a day's description and the selected state, and no
# week column while it is off. Runs itself again inside a private session
# bus. Skipped (77) without the bus, its launcher or the client library.
set -euo pipefail
probe=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

launcher=/usr/libexec/at-spi-bus-launcher
if ! command -v dbus-run-session >/dev/null 2>&1 || [[ ! -x $launcher ]] ||
  ! /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
  echo "skipped: the accessibility bus or pyatspi is missing (tools/install-deps installs them)"
  exit 77
fi
if [[ -z ${ORVANTA_IN_SESSION_BUS:-} ]]; then
  export ORVANTA_IN_SESSION_BUS=1
  exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

source "$here/x_window.sh"
start_display
"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=("$!")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_probe "$probe"
wait_for 0 "^ready$"
/usr/bin/python3 "$here/screen_reader_check.py" "$(basename "$probe")" || fail "the screen reader's reading"
echo "ok"
