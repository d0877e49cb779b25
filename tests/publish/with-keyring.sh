#!/usr/bin/env bash
# Runs a command beside a keyring of its own: inside `dbus-run-session`, a
# home folder of its own and gnome-keyring-daemon's Secret Service, its
# login keyring made and unlocked with a password of this run. The daemon
# ends with the session bus.
#
#   dbus-run-session -- with-keyring.sh COMMAND...
set -euo pipefail
home=$(mktemp -d "${TMPDIR:-/tmp}/vwa-keyring-XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
export XDG_RUNTIME_DIR=$home/run
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unlock=$(openssl rand -hex 12)
eval "$(printf '%s' "$unlock" | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL
"$@" && status=0 || status=$?
exit $status
