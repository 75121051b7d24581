#!/usr/bin/env bash
# tests/browser/run.sh DRIVER WORK_DIR: writes the page for examples/points.txt with
# the filter bar and collapsible entries that start open, and the filtered page of
# escapes.txt (names, title and filter words that hold HTML's and the script's special
# characters), then checks both in headless Chromium (the chromium found on PATH, driven
# by playwright-core, installed into WORK_DIR from the committed lock file). The
# screenshot is WORK_DIR/page.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
driver=$1
work=$2

# The programs are found on PATH; a missing one fails the test, it is never skipped.
for tool in chromium node npm; do
  command -v "$tool" >/dev/null || { echo "$tool not found: scripts/setup installs it" >&2; exit 1; }
done
chromium=$(command -v chromium)
mkdir -p "$work"
cp "$here/package.json" "$here/package-lock.json" "$here/page_test.mjs" "$work/"
# Install once per lock file.
if ! cmp -s "$work/package-lock.json" "$work/node_modules/.installed-lock" 2>/dev/null; then
  (cd "$work" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$work/package-lock.json" "$work/node_modules/.installed-lock"
fi

escapes="$work/R&D <tests>"
rm -f "$work/points.htm" "$work/points.htm\$" "$work/page.png" "$escapes.htm" "$escapes.htm\$"
cp "$root/examples/points.txt" "$work/points.txt"
"$driver" 4 "$work/points.txt" cFI=1 cRS=1 cRS2=1
cp "$here/escapes.txt" "$escapes.txt"
"$driver" 4 "$escapes.txt" cFI=1
node "$work/page_test.mjs" "$work/points.htm" "$work/page.png" "$escapes.htm" "$chromium"
