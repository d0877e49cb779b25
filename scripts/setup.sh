#!/usr/bin/env bash
# Installs what building, running and testing need, only when it is missing:
# Debian packages (apt-get, as root or through sudo) and the npm packages of
# package-lock.json (npm ci). Safe to run again: a second run does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # build
  build-essential cmake ninja-build pkg-config ccache clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev zlib1g-dev libjpeg62-turbo-dev libpng-dev libmpg123-dev
  libebur128-dev  # voice polish: the loudness meter
  libwebrtc-audio-processing-dev  # voice polish: speech detector (trimming), noise suppressor
  libsoxr-dev  # voice polish: the voice resampled to the encoder's rate
  qt6-base-dev qt6-multimedia-dev qt6-webengine-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-image-formats-plugins
  qt6-l10n-tools  # lupdate and lrelease: the translations
  qt6-translations-l10n  # Qt's own words (message box buttons, file dialog) in the owner's language
  # running: encoder, sound, playback back end
  lame pulseaudio pulseaudio-utils
  gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-pulseaudio
  fonts-liberation
  # tests: browser, virtual display, reference durations, test speech, pictures
  nodejs npm chromium xvfb xauth ffmpeg espeak-ng sox imagemagick
  asterisk-core-sounds-en-g722  # recorded human speech (16 kHz) for the voice polish tests
  firefox-esr webkit2gtk-driver  # the HTML5 player in Firefox ESR and WebKitGTK (MiniBrowser)
  stress-ng  # keeps the processors busy beside a test run, to find tests that flake under load
  libxcb1-dev  # the checker test drives its windows on a private X display
  at-spi2-core python3-pyatspi  # the accessibility test reads the wizard as a screen reader does
  # the Debian package (scripts/package-deb.sh) and the checks of the installed files
  dpkg-dev lintian desktop-file-utils appstream man-db groff-base
)

missing=()
for p in "${packages[@]}"; do
  if [ "$p" = nodejs ] || [ "$p" = npm ]; then
    command -v "${p/nodejs/node}" >/dev/null 2>&1 && continue
  fi
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# npm packages: the Flash runtime, the browser drivers and axe-core, pinned in the lockfile.
stamp=node_modules/.package-lock.json
if [ ! -f "$stamp" ] || ! cmp -s package-lock.json .setup-lock-stamp 2>/dev/null \
   || [ ! -f node_modules/@ruffle-rs/ruffle/ruffle.js ]; then
  echo "setup: npm ci"
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json .setup-lock-stamp
fi
