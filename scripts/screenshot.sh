#!/usr/bin/env bash
# Starts the program under a virtual X server at each screen size, waits for the
# splash to close, and captures the screen with ImageMagick's import.
# Usage: scripts/screenshot.sh [SIZE ...]   (default: 1280x800 800x600)
# Pictures go to screenshots/zorvane-SIZE.png. The program is taken from
# $BUILD_DIR/app/zorvane (BUILD_DIR defaults to build); WAIT sets the seconds to
# wait before the capture (default 4).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${BUILD_DIR:-$top/build}" && pwd)
program="$build/app/zorvane"
wait=${WAIT:-4}
out="$top/screenshots"
[ -x "$program" ] || { echo "screenshot: build the program first ($program is missing)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "screenshot: xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
command -v import >/dev/null || { echo "screenshot: import is missing (apt-get install imagemagick)" >&2; exit 1; }
mkdir -p "$out"
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1280x800 800x600)
for size in "${sizes[@]}"; do
    picture="$out/zorvane-$size.png"
    # The program runs in a scratch directory so that its settings file stays there.
    work=$(mktemp -d)
    xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
        (cd "$1" && exec "$2") & pid=$!
        sleep "$3"
        import -window root "$4"
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    ' _ "$work" "$program" "$wait" "$picture"
    rm -rf "$work"
    echo "$picture"
done
