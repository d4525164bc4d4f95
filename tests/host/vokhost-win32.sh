#!/usr/bin/env bash
# vokhost-win32.sh FOLDER: the store's lock of vokhost.exe, as 32-bit Windows programs under Wine. FOLDER holds
# vokhost.exe and hold-file.exe. Each row runs in a folder of its own, all rows at once.
# - Two imports into one store at once. The slow import outlasts the server's wait, and fails at its end; the
#   other one starts once the slow one writes. The two name the store otherwise, as Windows allows: in other
#   letters, with either slash, or by the full path after \\?\, as Wine gives it.
# - A store path that is a link to nowhere, which Wine shows a Windows program as a name that leads to nothing.
# - Another program that holds the store: with read sharing only as an import starts, without delete sharing
#   while a failed import would remove the store that it made, and with a lock over all its bytes, which is
#   told from another import's lock.
# - A store path that names a device.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
job=$(mktemp -d)
trap 'rm -rf "$job"' EXIT
cp "$1/vokhost.exe" "$1/hold-file.exe" "$job"
bash "$here/slow-definition.sh" 8000 >"$job/slow.xml"
echo '<appright appname="SHOP"/>' >"$job/shop.xml"
echo '<appright appname="KEPT"/>' >"$job/kept.xml"
echo '<appright appname="SHOP"><commands><command path="NOWHERE"/></commands></appright>' >"$job/nowhere.xml"

# Each row prints a line that starts with its name, and a row of two imports its store after that. Wine's own
# errors are left out, since run-win32 drops their lines.
cat >"$job/rows.sh" <<'ROWS'
wine vokhost.exe import kept.db kept.xml >/dev/null
# row NAME FUNCTION ARGUMENTS...: runs FUNCTION NAME ARGUMENTS in the folder NAME, beside the other rows, with
# its output in NAME.out. Each row reads definitions of its own: the file layer locks what it reads, so that
# a read that meets another process's fails.
row() {
  name=$1 function=$2
  shift 2
  mkdir "$name" && cp ./*.xml "$name"
  (cd "$name" && "$function" "$name" "$@") >"$name.out" 2>&1 &
}
# writing PID: waits until the import PID writes its store s.db, or has ended.
writing() { for _ in $(seq 600); do [ -e s.db-journal ] || ! kill -0 "$1" 2>/dev/null && break; sleep 0.1; done; }
# holding: waits until hold-file holds its file, or has failed.
holding() { for _ in $(seq 600); do [ -s held ] && break; sleep 0.1; done; }
# errors FILE...: the lines of vokhost's errors, each ended by "|".
errors() { grep -h vokhost: "$@" | tr "\n" "|"; }

# A failed import alone takes away the store that it made.
alone() {
  wine ../vokhost.exe import new.db nowhere.xml >/dev/null 2>&1
  echo "$1: $? $(ls | grep -ic "^new\.db")"
}
# named FORM: s.db by FORM: by that name, or by the full path after \\?\ (long), that in capitals (LONG), or
# the full path in capitals with forward slashes (FULL/).
named() {
  full=$(wine winepath.exe -w "$PWD/s.db" | tr -d "\r")
  upper=$(printf %s "$full" | tr a-z A-Z)
  case $1 in
    long) printf %s "\\\\?\\$full" ;;
    LONG) printf %s "\\\\?\\$upper" ;;
    FULL/) printf %s "$upper" | tr "\\\\" / ;;
    *) printf %s "$1" ;;
  esac
}
# two NAME SHAPE SLOW FAST: the slow import into s.db by the name SLOW, and the other one by the name FAST. It
# prints the statuses, what the other import printed, whether the menus of SHOP (and KEPT where it was there)
# can be read, how many files the two names made or left (a journal or a removed store among them), and the
# errors.
two() {
  case $2 in empty) : >s.db ;; store) cp ../kept.db s.db ;; esac
  wine ../vokhost.exe import "$(named "$3")" slow.xml >/dev/null 2>slow.errors &
  slow=$!
  writing $slow
  wine ../vokhost.exe import "$(named "$4")" shop.xml >fast.out 2>fast.errors &
  fast=$!
  wait $slow; slowStatus=$?
  wait $fast; fastStatus=$?
  wine ../vokhost.exe menu s.db SHOP >/dev/null 2>&1; shop=$?
  kept=-
  [ "$2" != store ] || { wine ../vokhost.exe menu s.db KEPT >/dev/null 2>&1; kept=$?; }
  files=$(ls | grep -ic "^s\.db")
  echo "$1: $slowStatus $fastStatus $(cat fast.out) $shop $kept $files $(errors slow.errors fast.errors)"
  echo "<<$1"; base64 [sS].[dD][bB]; echo "$1>>"
}
# It prints the status, whether the link's target was made, and the errors.
dangling() {
  ln -s gone.db s.db
  timeout 120 wine ../vokhost.exe import s.db shop.xml >/dev/null 2>errors
  echo "$1: $? $(ls | grep -c gone) $(errors errors)"
}
# It prints the status, whether the store is as it was, what hold-file said, and the errors.
readShared() {
  cp ../kept.db s.db
  wine ../hold-file.exe s.db r release >held 2>&1 &
  holder=$!
  holding
  timeout 120 wine ../vokhost.exe import s.db shop.xml >/dev/null 2>errors; status=$?
  : >release; wait $holder
  cmp -s s.db ../kept.db; echo "$1: $status $? $(cat held) $(errors errors)"
}
# It prints the status, whether the store is as it was, what hold-file said, and the errors.
byteLocked() {
  cp ../kept.db s.db
  wine ../hold-file.exe s.db rwd release lock >held 2>&1 &
  holder=$!
  holding
  VOKHOST_STORE_WAIT=1 timeout 120 wine ../vokhost.exe import s.db shop.xml >/dev/null 2>errors; status=$?
  : >release; wait $holder
  cmp -s s.db ../kept.db; echo "$1: $status $? $(cat held) $(errors errors)"
}
# It prints the status of an import that gives up on the lock of another one, which then fails, how many
# files are left, and the errors of the one that gives up.
lockedByImport() {
  wine ../vokhost.exe import s.db slow.xml >/dev/null 2>slow.errors &
  slow=$!
  writing $slow
  VOKHOST_STORE_WAIT=1 wine ../vokhost.exe import s.db shop.xml >/dev/null 2>errors; status=$?
  wait $slow
  echo "$1: $status $(ls | grep -ic "^s\.db") $(errors errors)"
}
# It prints the status, how many files were made, and the errors.
device() {
  wine ../vokhost.exe import NUL shop.xml >/dev/null 2>errors
  echo "$1: $? $(ls | grep -ic "^nul") $(errors errors)"
}
# It prints the status, the bytes and the files left, what hold-file said, and the errors.
undeletable() {
  wine ../vokhost.exe import s.db slow.xml >/dev/null 2>errors &
  slow=$!
  writing $slow
  wine ../hold-file.exe s.db rw release >held 2>&1 &
  holder=$!
  holding
  wait $slow; status=$?
  : >release; wait $holder
  echo "$1: $status $(wc -c <s.db) $(ls | grep -ic "^s\.db") $(cat held) $(errors errors)"
}

row alone alone
row 1 two nothing s.db S.DB
row 2 two empty s.db S.DB
row 3 two store s.db S.DB
row 4 two empty s.db long
row 5 two nothing long FULL/
row 6 two store s.db LONG
row dangling dangling
row readShared readShared
row undeletable undeletable
row byteLocked byteLocked
row lockedByImport lockedByImport
row device device
wait
cat alone.out 1.out 2.out 3.out 4.out 5.out 6.out dangling.out readShared.out undeletable.out byteLocked.out \
  lockedByImport.out device.out
ROWS
found=$("$here/../../scripts/run-win32" "$job" 'sh rows.sh')

status=0
# check NAME PATTERN: the line of the row NAME.
check() {
  local line
  line=$(grep "^$1:" <<<"$found") || true
  # shellcheck disable=SC2053
  [[ $line == $2 ]] || { echo "vokhost.exe, $1: $line"; status=1; }
}
check alone 'alone: 1 0'
# The shape of the store's path in each row of two imports.
shapes=(nothing empty store empty nothing store)
for index in "${!shapes[@]}"; do
  row=$((index + 1)) shape=${shapes[index]} kept=-
  [[ $shape != store ]] || kept=0
  check $row "$row: 1 0 [0-9]* 0 $kept 1 vokhost: The path NOWHERE names no command (code 903)|"
  sed -n "/^<<$row\$/,/^$row>>\$/p" <<<"$found" | sed '1d;$d' | base64 -d >"$job/$row.db" || true
  integrity=$(sqlite3 "$job/$row.db" 'PRAGMA integrity_check' 2>&1) || true
  [[ $integrity == ok ]] || { echo "two imports into ($shape) left a broken store: $integrity"; status=1; }
done
check dangling 'dangling: 1 0 vokhost: The store s.db cannot be opened (*) (code 10011)|'
check readShared 'readShared: 1 0 held vokhost: The store s.db is in use by another program (code 10005)|'
check undeletable 'undeletable: 1 0 1 held vokhost: The path NOWHERE names no command (code 903)|vokhost: The new store s.db could not be removed (*); an empty file was left|'
check byteLocked 'byteLocked: 1 0 held vokhost: The store s.db is in use by another program (code 10005)|'
check lockedByImport 'lockedByImport: 1 0 vokhost: The store s.db is in use by another import; nothing was changed (code 10005)|'
check device 'device: 1 0 vokhost: The store NUL is not a regular file (code 10011)|'
((status == 0)) && echo "vokhost.exe: the store's lock, for two imports at once, a link to nowhere, another program's hold, and a device"
exit $status
