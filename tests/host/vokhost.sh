#!/usr/bin/env bash
# vokhost.sh VOKHOST DEFINITION: the program as its user meets it.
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

expect 2 'usage:*'
expect 2 'usage:*' import store
expect 2 'usage:*' import store definition.xml --force
expect 2 'usage:*' menu store WAREHOUSE --no-commands
expect 1 '* (code 10011)' menu store WAREHOUSE
[[ ! -e store ]]
: >empty.db
expect 1 'vokhost: The file empty.db is empty and holds no store (code 10011)' menu empty.db WAREHOUSE

expect 1 'vokhost: The definition hiányzik.xml cannot be read (code 750)' import store hiányzik.xml
[[ ! -e store ]] || { echo "a failed import left a new store behind"; exit 1; }
expect 0 1 import store definition.xml
expect 0 'File ?FILE?'$'\n''  Change password*    Cancel invoice*VAT return (ÁFA) ?VAT?' menu store WAREHOUSE
expect 0 '*Exit ?EXIT?'$'\n''Stock ?STOCK?*Stocktaking ?COUNT?' menu store WAREHOUSE anna
expect 1 '* (code 910)' menu store SHOP
echo '<appright appname="SHOP"/>' >shop.xml
status=0
"$vokhost" import store shop.xml >/dev/full 2>errors || status=$?
text=$(<errors)
[[ $status == 1 && $text == 'vokhost: The output cannot be written (No space left on device); the import was committed' ]] ||
  { echo "vokhost import >/dev/full: status $status: $text"; exit 1; }
expect 0 '' menu store SHOP
expect 1 '* (Zsófia) (code 8)' menu store WAREHOUSE Zsófia
VOK_USER_KEY=secret expect 1 'vokhost: The value is not valid (VOK_USER_KEY) (code 13)' import store definition.xml
VOK_DEFINITION_KEY=4058605 expect 1 'vokhost: The value is not valid (VOK_DEFINITION_KEY) (code 13)' import store definition.xml

{ echo '<appright appname="DEEP">' && printf '<a>\n%.0s' {1..300}; } >deep.xml
expect 1 'vokhost: The definition has no complete appright element (Nesting too deep., 257) (code 755)' import store deep.xml
printf '\xEF\xBB\xBF<appright appname="MARKED"/>\n' >marked.xml
expect 1 'vokhost: The definition has no complete appright element (Byte-order mark., 1) (code 755)' import store marked.xml
head -c 2000 definition.xml >cut.xml
expect 1 '* (code 755)' import store cut.xml --delete-after
echo '<appright appname="WAREHOUSE"/>' >empty.xml
expect 0 1 import store empty.xml --no-commands --delete-after
[[ -e cut.xml && ! -e empty.xml ]]
expect 0 '*Stocktaking*' menu store WAREHOUSE
expect 0 '*Exit ?EXIT?' menu store WAREHOUSE Anna

# A failed import leaves the store's path as it found it, whether it fails before its transaction or in it.
echo '<appright appname="SHOP"><commands><command path="NOWHERE"/></commands></appright>' >nowhere.xml
# listing FOLDER: each name in it, with the target of a link, a slash after a folder's, and the checksum of a
# file.
listing() {
  local name
  for name in "$1"/*; do
    if [[ -L $name ]]; then
      echo "$name -> $(readlink "$name")"
    elif [[ -d $name ]]; then
      echo "$name/"
    elif [[ -e $name ]]; then
      echo "$name $(cksum <"$name")"
    fi
  done
}
# How each store's path is made: a link that leads nowhere, a link to a store, an empty file, a store, nothing.
stores=("ln -s '$PWD/at/gone.db' store" 'cp ../store kept.db && ln -s kept.db store' ': >store' 'cp ../store store' ':')
for made in "${stores[@]}"; do
  for failure in 'hiányzik.xml 750' 'nowhere.xml 903'; do
    read -r file code <<<"$failure"
    rm -rf at && mkdir at && (cd at && eval "$made")
    before=$(listing at)
    expect 1 "* (code $code)" import at/store "$file"
    [[ $(listing at) == "$before" ]] || { printf 'import %s into (%s) left:\n%s\n' "$file" "$made" "$(listing at)"; exit 1; }
  done
done
rm -rf at && mkdir at && ln -s gone.db at/store
expect 0 1 import at/store shop.xml
[[ -L at/store && $(readlink at/store) == gone.db ]]
expect 0 '' menu at/gone.db SHOP

# A store's path that names a folder is refused before anything is opened.
mkdir -p at/folder && ln -sfn folder at/link && ln -sfn gone/ at/slash
for store in new.db/ at/folder at/folder/. at/link at/slash; do
  expect 1 "vokhost: The store $store names a folder, not a file (code 10011)" import "$store" shop.xml
done
expect 1 'vokhost: No store was named (code 10011)' import '' shop.xml
[[ ! -e new.db && -z $(ls at/folder) && ! -e at/gone ]] || { echo "a refused store's path was changed"; exit 1; }
# A path that leads to nothing that the lock can hold is refused at once, and nothing is made. RUN STORE CODE
# REASON: how vokhost runs, the path, and what it is told.
# sealed COMMAND...: runs COMMAND in a mount namespace of its own, where at/mount is at/real, read-only.
sealed() { unshare -m bash -c 'mount --bind -o ro at/real at/mount && exec "$@"' sealed "$@"; }
refusals=('command at/loop 10011 cannot be opened (Too many levels of symbolic links)'
  'command at/gone/s.db 10011 cannot be opened (No such file or directory)'
  'command at/file/s.db 10011 cannot be opened (Not a directory)'
  "command at/$(printf 'n%.0s' {1..256}) 10011 cannot be opened (File name too long)"
  'sealed at/mount/s.db 10006 may not be written (Read-only file system)')
for refusal in "${refusals[@]}"; do
  read -r run name code reason <<<"$refusal"
  rm -rf at && mkdir -p at/real at/mount && ln -s loop at/loop && : >at/file && cp store at/real/s.db
  $run true 2>/dev/null || { echo "vokhost.sh: skips ($refusal), which this machine does not allow"; continue; }
  before=$(listing at; listing at/real)
  status=0
  $run timeout 10 "$vokhost" import "$name" shop.xml 2>errors || status=$?
  [[ $status == 1 && $(<errors) == "vokhost: The store $name $reason (code $code)" ]] ||
    { echo "vokhost import $name ($run): status $status: $(<errors)"; exit 1; }
  [[ $(listing at; listing at/real) == "$before" ]] || { echo "a refused import into $name changed $(listing at)"; exit 1; }
done

# Two imports into one store at once, into each shape of its path: the second waits for the first. The slow
# one fails at its end, after the other one has committed or while it waits.
bash "$here/slow-definition.sh" 2000 >slow.xml
# finished PID STATUS PATTERN NAME: the background run PID ended so, with its output and errors in NAME.*.
finished() {
  local status=0 text
  wait "$1" || status=$?
  if ((status == 0)); then text=$(<"$4.out"); else text=$(<"$4.errors"); fi
  # shellcheck disable=SC2053
  [[ $status == "$2" && $text == $3 ]] || { echo "vokhost $4 ($made): status $status: $text"; exit 1; }
}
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
# sound: the store is whole, and holds SHOP, and WAREHOUSE where it was there before.
sound() {
  [[ -s at/store && $(sqlite3 at/store 'PRAGMA integrity_check') == ok ]] || { echo "($made) left a broken store"; exit 1; }
  expect 0 '' menu at/store SHOP
  [[ $made != *../store* ]] || expect 0 '*Stocktaking*' menu at/store WAREHOUSE
}
stores+=(': >empty.db && ln -s empty.db store')
for made in "${stores[@]}"; do
  rm -rf at && mkdir at && (cd at && eval "$made")
  "$vokhost" import at/store slow.xml >slow.out 2>slow.errors &
  slow=$!
  "$vokhost" import at/store shop.xml >fast.out 2>fast.errors &
  fast=$!
  finished $slow 1 '* (code 903)' slow
  finished $fast 0 '[0-9]*' fast
  sound
  [[ $made != ln* || -L at/store ]] || { echo "($made) lost its link"; exit 1; }
done

# The same, with the second import through another name of the file: it waits for the first one, whatever the
# name, and a chain of more links than the system follows in one path. The first one runs into at/real/s.db,
# where there is nothing or an empty file.
# mounted COMMAND...: runs COMMAND in a mount namespace of its own, where at/mount is a bind mount of at/real.
mounted() { unshare -m bash -c 'mount --bind at/real at/mount && exec "$@"' mounted "$@"; }
# apart COMMAND...: runs COMMAND in a network namespace of its own, as a container would.
apart() { unshare -n "$@"; }
names=('command at/link/../s.db' "command $PWD/at/real/s.db" 'mounted at/mount/s.db' 'apart at/real/s.db'
  'command at/real/hard.db' 'command at/chain/45')
for made in "${names[@]}"; do
  read -r run name <<<"$made"
  rm -rf at && mkdir -p at/real/sub at/mount at/chain && ln -s real/sub at/link && ln -s real/s.db at/store
  [[ $name != *hard.db ]] || { : >at/real/s.db && ln at/real/s.db at/real/hard.db; }
  ln -s ../real/s.db at/chain/1 && for link in {2..45}; do ln -s $((link - 1)) "at/chain/$link"; done
  $run true 2>/dev/null || { echo "vokhost.sh: skips ($made), which this machine does not allow"; continue; }
  "$vokhost" import at/real/s.db slow.xml >slow.out 2>slow.errors &
  slow=$!
  opened $slow at/real/s.db
  $run "$vokhost" import "$name" shop.xml >fast.out 2>fast.errors &
  fast=$!
  finished $slow 1 '* (code 903)' slow
  finished $fast 0 '[0-9]*' fast
  sound
done

# A path changed while an import waits for the lock: the waiting one follows it at once, and what its failure
# leaves is as the change left it. HELD|MADE|CHANGE: the slow import's store in at, how at is made, and how
# at/store is changed while the other import waits: pointed at nothing or at an empty file, or a plain store
# replaced by a link.
changes=('real/s.db|ln -s real/s.db store|ln -sfn gone.db store'
  'real/s.db|ln -s real/s.db store|: >empty.db && ln -sfn empty.db store'
  'store|cp ../store store|mv store kept.db && ln -s gone.db store')
# going PID...: whether the runs go on, for a change meant to come while one waits. A build without the
# sanitizers may end the slow import too soon.
going() {
  kill -0 "$@" 2>/dev/null && return
  echo "vokhost.sh: ($made) came too late, as the slow import had ended"
  return 1
}
# bounded PID: ends the run PID where it outlasts the longest wait.
bounded() {
  for _ in {1..700}; do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill "$1"
}
for change in "${changes[@]}"; do
  IFS='|' read -r held made moved <<<"$change"
  # What the same steps leave without imports.
  rm -rf model && mkdir -p model/real && (cd model && eval "$made" && eval "$moved")
  rm -rf at && mkdir -p at/real && (cd at && eval "$made")
  "$vokhost" import "at/$held" slow.xml >slow.out 2>slow.errors &
  slow=$!
  opened $slow "at/$held"
  "$vokhost" import at/store nowhere.xml >waiting.out 2>waiting.errors &
  waiting=$!
  opened $waiting "at/$held" 1
  made="$made, then $moved"
  going $slow $waiting || true
  (cd at && eval "$moved")
  bounded $waiting
  finished $waiting 1 '* (code 903)' waiting
  finished $slow 1 '* (code 903)' slow
  [[ $(listing at) == "$(listing model | sed s/^model/at/)" && -z $(ls at/real) ]] ||
    { printf '(%s) left:\n%s\n' "$made" "$(listing at)"; exit 1; }
done

# The store's folder renamed or removed while an import waits: that one cannot open the store, and makes
# nothing.
for moved in 'mv at/dir at/moved' 'rm -r at/dir'; do
  rm -rf at && mkdir -p at/dir
  "$vokhost" import at/dir/s.db slow.xml >slow.out 2>slow.errors &
  slow=$!
  made="the folder, by $moved"
  opened $slow at/dir/s.db
  "$vokhost" import at/dir/s.db shop.xml >waiting.out 2>waiting.errors &
  waiting=$!
  opened $waiting at/dir/s.db 1
  going $slow $waiting || true
  $moved
  bounded $waiting
  finished $waiting 1 'vokhost: The store at/dir/s.db cannot be opened (No such file or directory) (code 10011)' waiting
  finished $slow 1 '*' slow
  [[ ! -e at/dir ]] || { echo "an import into ($made) made $(listing at/dir)"; exit 1; }
done

# A failed import takes away the store that it made, also where the server cannot open it: beside a journal's
# name that a folder has, and at a path longer than SQLite takes. And a name that the removal could move the
# store to, but another file has, stays as it is.
long=at/$(printf 'd%.0s' {1..250})/$(printf 'd%.0s' {1..250})
rm -rf at && mkdir -p at/s.db-journal "$long"
for name in at/s.db "$long/s.db"; do
  expect 1 'vokhost: The database cannot be opened (Cannot open the store *) (code 10011)' import "$name" shop.xml
  [[ ! -e $name ]] || { echo "an import that the server could not open left $name"; exit 1; }
done
# The run's own process id is the one that its removal takes first.
status=0
bash -c 'echo stray >"$0.vokhost-removed-$$" && exec "$1" import "$0" nowhere.xml' at/new.db "$vokhost" 2>errors ||
  status=$?
[[ $status == 1 && $(<errors) == *'(code 903)' && ! -e at/new.db && $(cat at/new.db.*) == stray ]] ||
  { echo "a failed import beside a stray name: status $status: $(<errors); $(listing at)"; exit 1; }

# A wait that is empty or no number (nan, or a number with more after it) is the default one: such an import
# waits for the slow one.
rm -rf at && mkdir at
"$vokhost" import at/store slow.xml >slow.out 2>slow.errors &
slow=$!
made='a wait that is no number'
opened $slow at/store
waits=('' nan 1x)
runs=()
for wait in "${waits[@]}"; do
  VOKHOST_STORE_WAIT=$wait "$vokhost" import at/store shop.xml >"wait${#runs[@]}.out" 2>"wait${#runs[@]}.errors" &
  runs+=($!)
done
finished $slow 1 '* (code 903)' slow
for run in "${!runs[@]}"; do
  made="VOKHOST_STORE_WAIT=${waits[run]}"
  finished "${runs[run]}" 0 '[0-9]*' "wait$run"
done
sound

# hold SQL: another program's transaction on at/store, which runs SQL and waits for release COMMIT|ROLLBACK.
hold() {
  rm -f held release && mkfifo release
  { printf '%s\n' 'BEGIN IMMEDIATE;' "$1" '.print held' && read -r end <release && echo "$end;"; } | sqlite3 at/store >held &
  holder=$!
  for _ in {1..100}; do [[ -s held ]] && return; sleep 0.1; done
  echo "the store was not held"
  exit 1
}
release() { echo "$1" >release && wait $holder; }
# An import meets the other program for longer than the server waits, and another import meets that one. In
# each shape where the other program finds a file.
inUse='vokhost: The store at/store is in use by another'
for made in "${stores[@]:1:3}" "${stores[5]}"; do
  rm -rf at && mkdir at && (cd at && eval "$made")
  before=$(listing at)
  hold ''
  runs=()
  for run in 1 2; do
    VOKHOST_STORE_WAIT=1 "$vokhost" import at/store shop.xml 2>$run.errors &
    runs+=($!)
  done
  for run in "${runs[@]}"; do wait "$run" || true; done
  cat 1.errors 2.errors >errors
  [[ $(sort errors) == "$inUse import; nothing was changed (code 10005)"$'\n'"$inUse program (code 10005)" ]] ||
    { echo "two imports into a held store ($made): $(<errors)"; exit 1; }
  release ROLLBACK
  [[ $(listing at) == "$before" ]] || { printf 'imports into a held (%s) left:\n%s\n' "$made" "$(listing at)"; exit 1; }
done
# What another program writes into an empty store, while a failing import waits for it, is its own: a table, or
# no more than the header. SQL|QUERY|RESULT: what it writes, and what then reads it.
others=('CREATE TABLE other (x); INSERT INTO other VALUES (42);|SELECT x FROM other|42'
  'PRAGMA user_version = 7;|PRAGMA user_version|7')
for other in "${others[@]}"; do
  IFS='|' read -r sql query result <<<"$other"
  made=": >store, and $sql"
  rm -rf at && mkdir at && : >at/store
  hold "$sql"
  "$vokhost" import at/store nowhere.xml >out 2>errors &
  import=$!
  opened $import at/store
  release COMMIT
  wait $import || true
  [[ $(sqlite3 at/store "$query") == "$result" ]] || { echo "an import emptied another program's store ($sql)"; exit 1; }
done

# zero CONTENT STATUS PATTERN: imports the definition that printf %b makes of CONTENT. A zero byte is told of,
# on the line where it stops the text that the importer parses, when the import fails.
zero() {
  printf %b "$1" >zero.xml
  expect "$2" "$3" import store zero.xml
  [[ $2 != 0 || ! -s errors ]] || { echo "vokhost import of $1: $(<errors)"; exit 1; }
}
# The escapes of the bytes that a hexadecimal text gives.
# shellcheck disable=SC2001
bytes() { sed 's/../\\x&/g' <<<"$1"; }
told='vokhost: zero.xml holds a zero byte on line'
zero '<appright appname="ZERO">\n<commands>\n\0</commands></appright>\n' 1 "* (code 755)"$'\n'"$told 3"
zero '<appright appname="ZERO">\n<commands><command\n path="\0"/></commands></appright>' 1 "* (code 755)"$'\n'"$told 3"
zero '\0<appright appname="ZERO"/>' 1 "* (code 755)"$'\n'"$told 1"
zero '<a>\0' 1 "* (code 755)"$'\n'"$told 1"
zero '<appright appname="ZERO">\r<commands>\r\0</commands></appright>\r' 1 "* (code 755)"$'\n'"$told 3"
zero '<appright appname="ZERO">\r\n<commands>\n\r\n\0</commands></appright>' 1 "* (code 755)"$'\n'"$told 4"
zero '<appright appname="ZERO"/>\n\0<more' 0 3
# Coded under the built-in key: '<appright appname="A287"><rights><user/></rights></appright>', whose last
# check text starts with a zero byte.
zero "$(bytes 92be84a6a7aba1c2a1a88c86aea6a9cca1a0a28aa9979fc7a3a1aca8a781abb1a1a1a8a580a782ada5adad88aea7af9d88aba1a1a8a580eba7af81aea6a7aba9a1a1a88387879ba09a02005a494c)" \
  1 'vokhost: The attribute name is missing (code 754)'
# And '<appright appname="CODED">\n<rights>\0</rights>\n</appright>'.
zero "$(bytes 92be84a6a7aba1c2a1a88c86aea6a9cca1a0a28aa996a0c6a3a6a695a8bcbdf081aba1a1a8a580abb9b8af88aba1a19da8a580bcbdaf81b2aea6a7aba1a1a8ca83b794978e2c857b7322)" \
  1 "* (code 755)"$'\n'"$told 2"

# Neither a password of the definition nor a key, given or built in.
passwords=$(grep -o 'password="[^"]*"' definition.xml | cut -d'"' -f2)
for secret in $passwords secret 4058605 57031904 40586057; do
  ! grep -qF -- "$secret" seen || { echo "vokhost printed $secret"; exit 1; }
done
