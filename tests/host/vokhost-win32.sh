#!/usr/bin/env bash
# vokhost-win32.sh FOLDER: two imports into one store at once, as 32-bit Windows programs. FOLDER holds
# vokhost.exe. The slow import outlasts the server's wait, and fails at its end; the other one names the store
# in other letters, as Windows allows.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
job=$(mktemp -d)
trap 'rm -rf "$job"' EXIT
cp "$1/vokhost.exe" "$job"
bash "$here/slow-definition.sh" 8000 >"$job/slow.xml"
echo '<appright appname="SHOP"/>' >"$job/shop.xml"
echo '<appright appname="KEPT"/>' >"$job/kept.xml"

# For each shape of the store's path: the statuses, what the other import printed, whether the menus of SHOP
# (and KEPT where it was there) can be read, how many files the two names made, the errors, and the store
# itself. Wine's own errors are left out, since run-win32 drops their lines.
# shellcheck disable=SC2016
found=$("$here/../../scripts/run-win32" "$job" '
  wine vokhost.exe import kept.db kept.xml >/dev/null
  for shape in nothing empty store; do
    rm -f [sS].[dD][bB]
    case $shape in empty) : >s.db ;; store) cp kept.db s.db ;; esac
    wine vokhost.exe import s.db slow.xml >/dev/null 2>slow.errors &
    slow=$!
    wine vokhost.exe import S.DB shop.xml >fast.out 2>fast.errors &
    fast=$!
    wait $slow; slowStatus=$?
    wait $fast; fastStatus=$?
    wine vokhost.exe menu s.db SHOP >/dev/null 2>&1; shop=$?
    kept=-
    [ $shape != store ] || { wine vokhost.exe menu s.db KEPT >/dev/null 2>&1; kept=$?; }
    files=$(ls [sS].[dD][bB] | wc -l)
    echo "$shape: $slowStatus $fastStatus $(cat fast.out) $shop $kept $files $(grep -h vokhost: slow.errors fast.errors)"
    echo "<<$shape"; base64 [sS].[dD][bB]; echo "$shape>>"
  done')

status=0
for shape in nothing empty store; do
  kept=-
  [[ $shape != store ]] || kept=0
  line=$(grep "^$shape:" <<<"$found") || true
  [[ $line == "$shape: 1 0 "[0-9]*" 0 $kept 1 vokhost: The path NOWHERE names no command (code 903)" ]] || { echo "two imports into ($shape): $line"; status=1; }
  sed -n "/^<<$shape\$/,/^$shape>>\$/p" <<<"$found" | sed '1d;$d' | base64 -d >"$job/$shape.db"
  integrity=$(sqlite3 "$job/$shape.db" 'PRAGMA integrity_check' 2>&1) || true
  [[ $integrity == ok ]] || { echo "two imports into ($shape) left a broken store: $integrity"; status=1; }
done
((status == 0)) && echo "vokhost.exe: two imports into one store at once, for each shape of its path"
exit $status
