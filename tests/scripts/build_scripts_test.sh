#!/usr/bin/env bash
# scripts/configure and scripts/install-deps run in a tree of their own with cmake, dpkg-query and
# apt-get stood in for: configure runs cmake exactly when the tree needs it, and install-deps asks
# dpkg once and installs only what is missing.
# Usage: build_scripts_test.sh SCRIPTS-FOLDER
set -euo pipefail

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tree=$tmp/tree
mkdir -p "$tree/scripts" "$tmp/bin"
cp "$1/configure" "$1/install-deps" "$tree/scripts/"
export PATH="$tmp/bin:$PATH" CALLS=$tmp/calls
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# program PATH BODY: an executable bash script with that body.
program() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$1"
  chmod +x "$1"
}
# cmake notes each run and writes the tree's files, unless told to fail first.
program "$tmp/bin/cmake" '
echo "cmake $*" >>"$CALLS"
[ -z "${CMAKE_FAILS:-}" ] || exit 1
while [ "$1" != -B ]; do shift; done
mkdir -p "$2"; touch "$2/CMakeCache.txt" "$2/build.ninja"'
# dpkg knows every package asked but those in $UNKNOWN and reports those in $REMOVED as removed.
program "$tmp/bin/dpkg-query" '
echo "dpkg-query" >>"$CALLS"
for p in "${@:3}"; do
  if [[ " $UNKNOWN " == *" $p "* ]]; then echo "dpkg-query: no packages found matching $p" >&2; continue; fi
  status="install ok installed"
  [[ " $REMOVED " != *" $p "* ]] || status="deinstall ok config-files"
  printf "%s\t%s\n" "$p" "$status"
done
[ -z "$UNKNOWN" ]'
program "$tmp/bin/apt-get" 'echo "apt-get $*" >>"$CALLS"'
program "$tmp/bin/sudo" '"$@"'

cmake_runs() { grep -c '^cmake' "$CALLS" || true; }

# What a step may do to the tree before it runs configure.
nothing() { :; }
configure_by_hand() { touch -d '1 hour ago' "$tree/build/configured-with"; }
lose_build_file() { rm "$tree/build/build.ninja"; }
fail_once() { CMAKE_FAILS=1 "$tree/scripts/configure" build -DY=1 >/dev/null 2>&1 || true; }

# Each step runs configure after the one before, in the same tree: folder, options, what is done to
# the tree first, and whether cmake must run.
: >"$CALLS"
while IFS='|' read -r name folder options before runs; do
  [ -n "$name" ] || continue
  "$before"
  count=$(cmake_runs)
  # shellcheck disable=SC2086
  CMAKE_FAILS="" "$tree/scripts/configure" $folder $options >/dev/null 2>&1 || fail "$name: configure failed"
  ran=no
  (($(cmake_runs) > count)) && ran=yes
  [ "$ran" = "$runs" ] || fail "$name: cmake ran: $ran, expected $runs"
done <<'STEPS'
a new tree|||nothing|yes
the same again|||nothing|no
an option added|build|-DX=1|nothing|yes
the same option again|build|-DX=1|nothing|no
the option taken away|||nothing|yes
another folder|build-edit||nothing|yes
the cache changed by hand since|||configure_by_hand|yes
the tree's build file gone|||lose_build_file|yes
after a failed run|||fail_once|yes
settled|||nothing|no
STEPS

# install-deps: one query for every package; what is unknown or removed is installed, nothing else.
while IFS='|' read -r name unknown removed installs; do
  : >"$CALLS"
  UNKNOWN=$unknown REMOVED=$removed "$tree/scripts/install-deps" >/dev/null || fail "$name: install-deps failed"
  queries=$(grep -c '^dpkg-query' "$CALLS" || true)
  [ "$queries" -eq 1 ] || fail "$name: $queries queries of dpkg"
  installed=$(sed -n 's/^apt-get .*install -y -qq --no-install-recommends //p' "$CALLS")
  [ "$installed" = "$installs" ] || fail "$name: installed '$installed', expected '$installs'"
done <<'CASES'
all installed|||
two missing|microsocks|scrot|microsocks scrot
CASES

((failures == 0)) && echo "build scripts: all checks passed"
exit $((failures > 0))
