#!/usr/bin/env bash
# Builds the wizard and starts it. Without a display it says how to run it
# under a virtual display and points to the command line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<MSG
No display found. Start the wizard on a virtual display with
  xvfb-run -a -s "-screen 0 1024x768x24" build/VantorWebAudio
or use it from the command line, without a window:
  build/VantorWebAudio --help
MSG
  exit 0
fi
source scripts/env.sh
exec build/VantorWebAudio "$@"
