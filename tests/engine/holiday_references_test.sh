#!/usr/bin/env bash
# Runs holiday_references_test.py with a Python that has pandas and
# dateutil (Debian's python3-pandas and python3-dateutil, which
# tools/install-deps installs); skipped (77) without one.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for python in python3 /usr/bin/python3; do
  if command -v "$python" >/dev/null 2>&1 &&
    "$python" -c "import pandas, dateutil" 2>/dev/null; then
    exec "$python" "$here/holiday_references_test.py" "$@"
  fi
done
echo "skipped: no python3 with pandas and dateutil (tools/install-deps installs python3-pandas and python3-dateutil)"
exit 77
