#!/usr/bin/env bash
# vokhost-win32.sh FOLDER: two imports into one store at once, as 32-bit Windows programs. FOLDER holds
# vokhost.exe. The slow import outlasts the server's wait, and fails at its end; the other one starts once the
# slow one writes. The two name the store otherwise, as Windows allows: in other letters, with either slash, or
# by the full path after \\?\, as Wine gives it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
job=$(mktemp -d)
trap 'rm -rf "$job"' EXIT
cp "$1/vokhost.exe" "$job"
bash "$here/slow-definition.sh" 8000 >"$job/slow.xml"
echo '<appright appname="SHOP"/>' >"$job/shop.xml"
echo '<appright appname="KEPT"/>' >"$job/kept.xml"
echo '<appright appname="SHOP"><commands><command path="NOWHERE"/></commands></appright>' >"$job/nowhere.xml"

# The shape of the store's path in each row.
shapes=(nothing empty store empty nothing store)
# For each row: the statuses, what the other import printed, whether the menus of SHOP (and KEPT where it was
# there) can be read, how many files the two names made or left (a journal or a removed store among them), the
# errors, and the store itself. Wine's own errors are left out, since run-win32 drops their lines.
# shellcheck disable=SC2016
found=$("$here/../../scripts/run-win32" "$job" '
  wine vokhost.exe import kept.db kept.xml >/dev/null
  # A failed import alone takes away the store that it made.
  wine vokhost.exe import new.db nowhere.xml >/dev/null 2>&1
  echo "alone: $? $(ls | grep -ic "^new\.db")"
  full=$(wine winepath.exe -w "$PWD/s.db" | tr -d "\r")
  upper=$(printf %s "$full" | tr a-z A-Z)
  row=0
  # two SHAPE SLOW FAST: the slow import into s.db by the name SLOW, and the other one by the name FAST.
  two() {
    row=$((row + 1))
    rm -f [sS].[dD][bB]
    case $1 in empty) : >s.db ;; store) cp kept.db s.db ;; esac
    wine vokhost.exe import "$2" slow.xml >/dev/null 2>slow.errors &
    slow=$!
    for _ in $(seq 300); do [ -e s.db-journal ] || ! kill -0 $slow 2>/dev/null && break; sleep 0.1; done
    wine vokhost.exe import "$3" shop.xml >fast.out 2>fast.errors &
    fast=$!
    wait $slow; slowStatus=$?
    wait $fast; fastStatus=$?
    wine vokhost.exe menu s.db SHOP >/dev/null 2>&1; shop=$?
    kept=-
    [ $1 != store ] || { wine vokhost.exe menu s.db KEPT >/dev/null 2>&1; kept=$?; }
    files=$(ls | grep -ic "^s\.db")
    echo "row $row: $slowStatus $fastStatus $(cat fast.out) $shop $kept $files $(grep -h vokhost: slow.errors fast.errors)"
    echo "<<$row"; base64 [sS].[dD][bB]; echo "$row>>"
  }
  two nothing s.db S.DB
  two empty s.db S.DB
  two store s.db S.DB
  two empty s.db "\\\\?\\$full"
  two nothing "\\\\?\\$full" "$(printf %s "$upper" | tr "\\\\" /)"
  two store s.db "\\\\?\\$upper"')

status=0
alone=$(grep "^alone:" <<<"$found") || true
[[ $alone == 'alone: 1 0' ]] || { echo "a failed import into nothing left ($alone)"; status=1; }
for index in "${!shapes[@]}"; do
  row=$((index + 1)) shape=${shapes[index]} kept=-
  [[ $shape != store ]] || kept=0
  line=$(grep "^row $row:" <<<"$found") || true
  [[ $line == "row $row: 1 0 "[0-9]*" 0 $kept 1 vokhost: The path NOWHERE names no command (code 903)" ]] ||
    { echo "two imports into ($shape): $line"; status=1; }
  sed -n "/^<<$row\$/,/^$row>>\$/p" <<<"$found" | sed '1d;$d' | base64 -d >"$job/$row.db" || true
  integrity=$(sqlite3 "$job/$row.db" 'PRAGMA integrity_check' 2>&1) || true
  [[ $integrity == ok ]] || { echo "two imports into ($shape) left a broken store: $integrity"; status=1; }
done
((status == 0)) && echo "vokhost.exe: two imports into one store at once, for each shape of its path and names of it"
exit $status
