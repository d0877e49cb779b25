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
  node-terser  # tools/playergen minifies the HTML5 player: fewer bytes before a visitor hears it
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
  # publishing to the owner's web space: transfers (SFTP through libssh2, FTP, FTPS,
  # WebDAV over https) by libcurl, certificates' keys by OpenSSL, the password in the
  # desktop's keyring through QtKeychain (which loads libsecret to reach it)
  libcurl4-openssl-dev libssl-dev qtkeychain-qt6-dev libsecret-1-0
  # the publish tests' own servers on 127.0.0.1: OpenSSH's sshd (SFTP), vsftpd (FTP and
  # explicit FTPS), Apache with mod_dav over https (WebDAV), nginx (the public web side),
  # a keyring on a private session bus, openssl for their certificates
  openssh-server openssh-client vsftpd apache2 apache2-utils nginx openssl
  gnome-keyring dbus-daemon dbus-bin libsecret-tools
  # real sites for the browser tests (tests/sites/webservers.sh): the owner's web space on nginx,
  # WordPress (with its default theme) on Apache (both listed above) with PHP and MariaDB;
  # curl installs it over HTTP
  libapache2-mod-php php-mysql mariadb-server wordpress wordpress-theme-twentytwentythree curl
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
  # The web, database, SSH and FTP servers are only started by the tests,
  # each on a port of its own: installing them starts no service of the system's
  # (two would fight over port 80, and the install would fail), and on a
  # machine run by systemd they stay off at boot too.
  held=""
  if [ ! -e /usr/sbin/policy-rc.d ]; then
    printf '#!/bin/sh\nexit 101\n' | $sudo tee /usr/sbin/policy-rc.d >/dev/null
    $sudo chmod 755 /usr/sbin/policy-rc.d
    held=1
  fi
  status=0
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" || status=$?
  [ -z "$held" ] || $sudo rm -f /usr/sbin/policy-rc.d
  [ "$status" -eq 0 ] || exit "$status"
  if [ -d /run/systemd/system ]; then
    for p in "${missing[@]}"; do
      case "$p" in
        nginx | apache2 | mariadb-server | vsftpd) $sudo systemctl disable --now "${p%-server}" >/dev/null 2>&1 || true ;;
        openssh-server) $sudo systemctl disable --now ssh >/dev/null 2>&1 || true ;;
      esac
    done
  fi
fi

# npm packages: the Flash runtime, the browser drivers and axe-core, pinned in the lockfile.
stamp=node_modules/.package-lock.json
if [ ! -f "$stamp" ] || ! cmp -s package-lock.json .setup-lock-stamp 2>/dev/null \
   || [ ! -f node_modules/@ruffle-rs/ruffle/ruffle.js ]; then
  echo "setup: npm ci"
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json .setup-lock-stamp
fi
