#!/usr/bin/env bash
# Sourced by the vokhost scripts, with VOKHOST DEFINITION as their arguments: runs each in a folder of its own,
# with a copy of the definition and the definitions and helpers that they share. The scripts are split so that
# ctest runs them side by side.
set -euo pipefail
vokhost=$1
here=$(cd "$(dirname "$0")" && pwd)
cd "$(mktemp -d)"
# shellcheck disable=SC2046
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$PWD"' EXIT  # A test that fails may leave runs behind.
cp "$2" definition.xml

# expect STATUS PATTERN ARGUMENTS...: the pattern is for the output after status 0, and for the errors otherwise.
expect() {
  local status=0 text
  "$vokhost" "${@:3}" >out 2>errors || status=$?
  cat out errors >>seen
  if ((status == 0)); then text=$(<out); else text=$(<errors); fi
  # shellcheck disable=SC2053
  [[ $status == "$1" && $text == $2 ]] || { echo "vokhost ${*:3}: status $status: $text"; exit 1; }
}

# discreet: vokhost printed neither a password of the definition nor a key, given or built in.
discreet() {
  passwords=$(grep -o 'password="[^"]*"' definition.xml | cut -d'"' -f2)
  for secret in $passwords secret 4058605 57031904 40586057; do
    ! grep -qF -- "$secret" seen || { echo "vokhost printed $secret"; exit 1; }
  done
}

# For the stores' paths: a definition whose import fails in its transaction, and one that imports.
echo '<appright appname="SHOP"><commands><command path="NOWHERE"/></commands></appright>' >nowhere.xml
echo '<appright appname="SHOP"/>' >shop.xml
# listing FOLDER: each name in it, with the target of a link, a slash after a folder's, the checksum of a
# file, and the kind of anything else, which is not read.
listing() {
  local name
  for name in "$1"/*; do
    if [[ -L $name ]]; then
      echo "$name -> $(readlink "$name")"
    elif [[ -d $name ]]; then
      echo "$name/"
    elif [[ -f $name ]]; then
      echo "$name $(cksum <"$name")"
    elif [[ -e $name ]]; then
      echo "$name ($(stat -c %F "$name"))"
    fi
  done
}
# How each store's path is made: a link that leads nowhere, a link to a store, an empty file, a store, nothing,
# and a link to an empty file.
stores=("ln -s '$PWD/at/gone.db' store" 'cp ../store kept.db && ln -s kept.db store' ': >store' 'cp ../store store'
  ':' ': >empty.db && ln -s empty.db store')
# opened PID FILE [COUNT]: waits until the run PID has FILE open twice (or COUNT times), for its lock and in
# SQLite, or has ended, as a slow import may in a build without the sanitizers.
opened() {
  local fd count
  for _ in {1..100}; do
    count=0
    for fd in /proc/"$1"/fd/*; do [[ $(readlink "$fd") != "$PWD/$2" ]] || count=$((count + 1)); done
    ((count < ${3:-2})) && kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  echo "vokhost did not open $2 ($made)"
  exit 1
}
