#!/usr/bin/env bash
# scripts/run-demo run in a tree of its own, where the programs it starts are small stand-ins that
# print what the script waits for, note their process numbers and wait to be ended. The demo must
# end whole however the script ends (kill -9 included, during the build too), only the script may hold
# the lock, help must need no lock, and a refusal must name what holds the lock and how to end it.
# Usage: run_demo_test.sh PATH-OF-RUN-DEMO
set -euo pipefail

tmp=$(mktemp -d)
tree=$tmp/tree
export STARTED=$tmp/started TMPDIR=$tmp PATH="$tmp/bin:$PATH"
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# Every program started so far, for the end of a failed run; $STARTED holds those of the last demo.
new_demo() {
  if [ -f "$STARTED" ]; then cat "$STARTED" >>"$tmp/earlier"; fi
  : >"$STARTED"
}
end_all() {
  local pid
  cat "$STARTED" "$tmp/earlier" 2>/dev/null | while read -r pid _; do kill -KILL "$pid" 2>/dev/null || true; done
  [ -n "${demo:-}" ] && kill -KILL "$demo" 2>/dev/null || true
  rm -rf "$tmp"
}
trap end_all EXIT

# program PATH BODY: an executable bash script with that body.
program() {
  mkdir -p "$(dirname "$1")"
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$1"
  chmod +x "$1"
}
mkdir -p "$tree/scripts"
cp "$1" "$tree/scripts/run-demo"
program "$tree/scripts/install-deps" ':'
# Configure runs a cmake of its own, and waits on it when asked to.
program "$tree/scripts/configure" '
[ -n "${CONFIGURE_WAITS:-}" ] || exit 0
echo "$$ configure" >>"$STARTED"
sleep 1000 &
echo "$! cmake" >>"$STARTED"
wait'
program "$tmp/bin/ninja" ':'
program "$tmp/bin/scrot" ':'
program "$tmp/bin/Xvfb" 'echo "$$ Xvfb" >>"$STARTED"; echo 99 >&3; exec sleep 1000'
program "$tree/build/tools/server/tolvek-server" '
if [ "$1" = --help ]; then echo "server options"; exit 0; fi
echo "$$ server" >>"$STARTED"; echo 4242; echo "client'"'"'s turn"; exec sleep 1000'
program "$tree/build/tools/http/tolvek-goods-pictures" '
echo "$$ pictures" >>"$STARTED"; echo http://127.0.0.1:1/res/; exec sleep 1000'
# The hall starts a table and stops it when it ends, as the real one does. It acts on TERM whenever
# that comes: the trap is set before anything else, and it reads only a line already there and
# otherwise waits on a short sleep, since a signal that comes as a read begins would wait for the read
# to end (and a read with a time limit can lose what it had read when the limit strikes mid-line).
program "$tree/build/src/app/tolvek-hall" '
if [ "$1" = --help ]; then echo "hall options"; exit 0; fi
table=
stop_table() {
  if [ -n "$table" ]; then kill $table; wait $table; fi
  echo "table stopped"
}
trap "stop_table; exit 143" TERM
echo "$$ hall" >>"$STARTED"
sleep 1000 &
table=$!
echo "$table table" >>"$STARTED"
echo "table started $table"
while :; do
  if read -r -t 0; then
    IFS= read -r line || break
    [ "$line" != quit ] || break
  else
    sleep 0.2 &
    wait $!
  fi
done
stop_table'

# Waits up to a minute for a command to succeed: a starved machine may take that long.
wait_until() {
  for _ in $(seq 600); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
started_count() { [ "$(wc -l <"$STARTED")" -eq "$1" ]; }
# Gone, or a zombie nobody has reaped yet.
ended() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  [[ ${stat##*) } == Z* ]]
}
all_ended() {
  local pid
  while read -r pid _; do ended "$pid" || return 1; done <"$STARTED"
}
lock_free() { flock -n "$tree/build/demo.lock" true; }

# With a display the hall reads the script's input, a FIFO of each demo's own (so a hall left
# running cannot take what the next one is told), and the script waits for it.
start_demo_with_display() {
  new_demo
  local input
  input=$(mktemp -u "$tmp/hall.in.XXXXXX")
  mkfifo "$input"
  exec 7<>"$input"
  DISPLAY=:99 "$tree/scripts/run-demo" <"$input" >"$tmp/out" 2>&1 &
  demo=$!
  wait_until started_count 4 || fail "the demo did not start: $(cat "$tmp/out")"
}

# Without a display the script runs under its virtual display to the screenshot and ends itself.
new_demo
if ! env -u DISPLAY -u WAYLAND_DISPLAY "$tree/scripts/run-demo" </dev/null >"$tmp/out" 2>&1; then
  fail "the demo without a display failed: $(cat "$tmp/out")"
fi
started_count 5 || fail "the demo without a display started $(wc -l <"$STARTED") of 5 programs"
grep -q "every process the demo started has ended" "$tmp/out" || fail "no clean end: $(cat "$tmp/out")"
wait_until all_ended || fail "left running after the demo without a display: $(cat "$STARTED")"

# While a demo runs: help answers and starts nothing, a second demo is refused with the processes
# that make up the first, and kill -9 of the script takes every one of them with it.
start_demo_with_display
"$tree/scripts/run-demo" --help >"$tmp/help" 2>&1 || fail "help failed beside a demo: $(cat "$tmp/help")"
grep -q "hall options" "$tmp/help" && grep -q "server options" "$tmp/help" || fail "help: $(cat "$tmp/help")"
started_count 4 || fail "help started a program"
if "$tree/scripts/run-demo" >"$tmp/refusal" 2>&1; then fail "a second demo ran beside the first"; fi
for pid in "$demo" $(cut -d' ' -f1 "$STARTED"); do
  grep -q "^  $pid " "$tmp/refusal" || fail "the refusal does not name $pid: $(cat "$tmp/refusal")"
done
grep -q "kill $demo\$" "$tmp/refusal" || fail "the refusal does not say how to end it: $(cat "$tmp/refusal")"
# A process of the demo that ends while the refusal lists it: the lookup of the processes' files,
# which comes after the list of processes is read, first ends the table.
table=$(sed -n 's/ table$//p' "$STARTED")
program "$tmp/vanishing/find" '
kill -KILL "$VANISHING"
for _ in $(seq 600); do
  [ -e "/proc/$VANISHING" ] || break
  sleep 0.1
done
exec "$REAL_FIND" "$@"'
real_find=$(command -v find)
if PATH="$tmp/vanishing:$PATH" VANISHING=$table REAL_FIND=$real_find "$tree/scripts/run-demo" \
  >"$tmp/refusal" 2>&1; then
  fail "a second demo ran beside the first"
fi
[ ! -e "/proc/$table" ] || fail "the table did not end during the refusal"
grep -q "kill $demo\$" "$tmp/refusal" ||
  fail "a process that ended cut the refusal short: $(cat "$tmp/refusal")"
kill -KILL "$demo"
{ wait "$demo"; } 2>/dev/null || true
wait_until all_ended || fail "left running after kill -9 of the script: $(cat "$STARTED")"
wait_until lock_free || fail "the lock outlived the script"

# quit typed to the hall and SIGTERM to the script end the demo cleanly, each with its status.
for ending in quit TERM; do
  start_demo_with_display
  if [ "$ending" = quit ]; then echo quit >&7; else kill -TERM "$demo"; fi
  if ! wait_until ended "$demo"; then
    fail "$ending: the script did not end"
    kill -KILL "$demo"
  fi
  status=0
  wait "$demo" || status=$?
  expected=0
  [ "$ending" = TERM ] && expected=143
  [ "$status" -eq "$expected" ] || fail "$ending: status $status, not $expected"
  grep -q "every process the demo started has ended" "$tmp/out" || fail "$ending: $(cat "$tmp/out")"
  wait_until all_ended || fail "$ending: left running: $(cat "$STARTED")"
done

# kill -9 or SIGTERM of the script while configure runs takes configure's cmake with it.
for ending in KILL TERM; do
  new_demo
  CONFIGURE_WAITS=1 "$tree/scripts/run-demo" </dev/null >"$tmp/out" 2>&1 &
  demo=$!
  wait_until started_count 2 || fail "$ending: configure did not start: $(cat "$tmp/out")"
  kill -"$ending" "$demo"
  # Quiet: the shell reports a job that kill -9 ended as it reaps it.
  if ! { wait_until ended "$demo"; } 2>/dev/null; then
    fail "$ending during configure: the script did not end"
    kill -KILL "$demo"
  fi
  status=0
  { wait "$demo"; } 2>/dev/null || status=$?
  if [ "$ending" = TERM ] && [ "$status" -ne 143 ]; then
    fail "TERM during configure: status $status, not 143: $(cat "$tmp/out")"
  fi
  wait_until all_ended || fail "$ending during configure: left running: $(cat "$STARTED")"
  wait_until lock_free || fail "$ending during configure: the lock outlived the script"
done

((failures == 0)) && echo "run-demo: all checks passed"
exit $((failures > 0))
