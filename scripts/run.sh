#!/usr/bin/env bash
# Installs what is missing, configures and builds the program, and starts it.
# It needs a window system (X11 or Wayland). Without one (neither DISPLAY nor
# WAYLAND_DISPLAY set) it installs Xvfb and starts the program on a virtual X
# server with xvfb-run, where nothing can be seen: useful for a smoke test or
# screenshots. The program keeps its settings file, Zorvane.Cfg, in the
# directory it is started from.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
headless=
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    headless=1
fi
if [ -n "$headless" ]; then
    "$top/scripts/deps.sh" xvfb xauth
else
    "$top/scripts/deps.sh"
fi
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" -j"$(nproc)" --target zorvane
if [ -n "$headless" ]; then
    echo "run: no display; starting Zorvane on a virtual X server (xvfb-run)" >&2
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$top/build/app/zorvane" "$@"
fi
exec "$top/build/app/zorvane" "$@"
