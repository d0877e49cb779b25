#!/usr/bin/env bash
# Builds the Debian package vantorwebaudio_<version>_amd64.deb from the build
# in build/ (CPack's DEB generator: the installed tree under /usr, stripped,
# its dependencies worked out by dpkg-shlibdeps) and checks it with lintian,
# failing on an error; warnings are shown.
#   scripts/package-deb.sh [OUT_FOLDER]   the package goes there (default out/)
#   VWA_BUILD_DIR     the build folder (default build)
#   VWA_SKIP_BUILD=1  package the build as it is, without building first
# Install it with: apt install ./out/vantorwebaudio_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VWA_BUILD_DIR:-build}
out=$(realpath -m "${1:-out}")

if [ "${VWA_SKIP_BUILD:-0}" != 1 ]; then
  scripts/setup.sh
  scripts/build.sh
fi
mkdir -p "$out"
work=$(mktemp -d "$out/.cpack-XXXXXX")
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  exit 1
}
debs=("$work"/*.deb)
[ -f "${debs[0]}" ] || { echo "package-deb: CPack made no package" >&2; exit 1; }
deb="$out/$(basename "${debs[0]}")"
mv -f "${debs[0]}" "$deb"
# Without node_modules (scripts/setup.sh) the build has no Flash runtime to
# install, and the previews would have none.
if ! dpkg-deb -c "$deb" | grep -q '\./usr/share/vantorwebaudio/flash/ruffle\.js$'; then
  rm -f "$deb"
  echo "package-deb: the Flash runtime is missing from the package; run scripts/setup.sh" >&2
  exit 1
fi
echo "package-deb: $deb"

# lintian: errors fail, warnings are listed (README, "Install").
if command -v lintian >/dev/null; then
  lintian --fail-on error --no-tag-display-limit "$deb"
else
  echo "package-deb: lintian is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
