#!/usr/bin/env bash
# Installs what is missing, configures and builds the program, and starts it.
# Needs a window system (X11 or Wayland); on a machine without one, run it under
# xvfb-run. The program keeps its settings file, Zorvane.Cfg, in the directory
# it is started from.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" -j"$(nproc)" --target zorvane
exec "$top/build/app/zorvane" "$@"
