#!/usr/bin/env bash
# After the publish tests: their servers' password (random for this run) is
# searched for in every file under the build folder and the temporary
# folders (the programs' files, the settings and keyrings the tests made,
# the servers' logs) and in the process list with every process's
# environment. It must be found nowhere but in the servers' own password
# file (and, hashed, in the system's and Apache's password files).
#
#   search-password.sh SERVERS_DIR BUILD_DIR
set -uo pipefail
servers=$1
build=$2
password=$(cat "$servers/password") || { echo "search-password.sh: no password file" >&2; exit 1; }
[ ${#password} -ge 16 ] || { echo "search-password.sh: the password is too short to search for" >&2; exit 1; }
# The password as grep's pattern file, not its argument (which ps shows).
pattern=$(mktemp)
trap 'rm -f "$pattern"' EXIT
printf '%s\n' "$password" >"$pattern"
# The build folder whole; the temporary folders where files changed during
# the run (the tests' own folders are gone by now, so this finds what they
# left).
places=("$build" "${TMPDIR:-/tmp}")
[ -n "${XDG_RUNTIME_DIR:-}" ] && places+=("$XDG_RUNTIME_DIR")
found=$( {
  grep -r -F -l -a --no-messages -f "$pattern" "$build"
  find "${places[@]:1}" -xdev -type f -newer "$servers/password" -print0 2>/dev/null |
    xargs -0 -r grep -F -l -a --no-messages -f "$pattern"
} | grep -v -x -F -e "$servers/password" -e "$pattern" | sort -u)
list=$(ps axeww -o pid=,args=)
processes=""
[[ $list == *"$password"* ]] && processes=yes
echo "search-password.sh: searched ${places[*]} (files changed during the run) and the process list with the environments"
if [ -n "$found" ] || [ -n "$processes" ]; then
  echo "search-password.sh: the password was found in:" >&2
  [ -n "$found" ] && echo "$found" >&2
  [ -n "$processes" ] && echo "the process list" >&2
  exit 1
fi
echo "search-password.sh: not found"
