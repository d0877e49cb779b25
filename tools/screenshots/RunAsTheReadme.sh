#!/bin/sh
# The README's screenshot command as it stands there, for the test
# screenshots_as_the_readme_runs_it: without QTWEBENGINE_DISABLE_SANDBOX
# (which the test environment sets for the other tests), so that as root the
# tool must switch the sandbox off as the wizard does. The preview packages
# go to a private temporary folder of the run's own, not to the one tests
# running beside it use.
#
#   RunAsTheReadme.sh <screenshots program> <folder>
set -eu
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
env -u QTWEBENGINE_DISABLE_SANDBOX XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen "$1" "$2"
