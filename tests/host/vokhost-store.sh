#!/usr/bin/env bash
# vokhost-store.sh VOKHOST DEFINITION: what an import does with its store's path, and the lock that keeps other
# imports off the store's file.
source "$(dirname "$0")/vokhost-common.sh"
expect 0 1 import store definition.xml

# A failed import leaves the store's path as it found it, whether it fails before its transaction or in it.
for made in "${stores[@]:0:5}"; do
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
# A path that leads to nothing that the lock can hold is refused at once, and nothing is made, not even beside
# it. RUN STORE CODE REASON: how vokhost runs, the path, and what it is told.
# sealed COMMAND...: runs COMMAND in a mount namespace of its own, where at/mount is at/real, read-only.
sealed() { unshare -m bash -c 'mount --bind -o ro at/real at/mount && exec "$@"' sealed "$@"; }
# device COMMAND...: runs COMMAND where at/null is a null device, as root may make one.
device() { [[ -c at/null ]] && "$@"; }
refusals=('command at/loop 10011 cannot be opened (Too many levels of symbolic links)'
  'command at/gone/s.db 10011 cannot be opened (No such file or directory)'
  'command at/file/s.db 10011 cannot be opened (Not a directory)'
  "command at/$(printf 'n%.0s' {1..256}) 10011 cannot be opened (File name too long)"
  'sealed at/mount/s.db 10006 may not be written (Read-only file system)'
  'command at/fifo 10011 is not a regular file' 'device at/device 10011 is not a regular file')
for refusal in "${refusals[@]}"; do
  read -r run name code reason <<<"$refusal"
  rm -rf at && mkdir -p at/real at/mount && ln -s loop at/loop && : >at/file && cp store at/real/s.db
  mkfifo at/fifo && ln -s null at/device && { mknod at/null c 1 3 2>/dev/null || true; }
  $run true 2>/dev/null || { echo "vokhost-store.sh: skips ($refusal), which this machine does not allow"; continue; }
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
# sound: the store is whole, and holds SHOP, and WAREHOUSE where it was there before.
sound() {
  [[ -s at/store && $(sqlite3 at/store 'PRAGMA integrity_check') == ok ]] || { echo "($made) left a broken store"; exit 1; }
  expect 0 '' menu at/store SHOP
  [[ $made != *../store* ]] || expect 0 '*Stocktaking*' menu at/store WAREHOUSE
}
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
  $run true 2>/dev/null || { echo "vokhost-store.sh: skips ($made), which this machine does not allow"; continue; }
  "$vokhost" import at/real/s.db slow.xml >slow.out 2>slow.errors &
  slow=$!
  opened $slow at/real/s.db
  $run "$vokhost" import "$name" shop.xml >fast.out 2>fast.errors &
  fast=$!
  finished $slow 1 '* (code 903)' slow
  finished $fast 0 '[0-9]*' fast
  sound
done

# A path changed while an import waits for the lock: the waiting one follows it once the slow one has let go of
# its file, and what its failure leaves is as the change left it. HELD|MADE|CHANGE: the slow import's store in
# at, how at is made, and how at/store is changed while the other import waits: pointed at nothing or at an
# empty file, or a plain store replaced by a link.
changes=('real/s.db|ln -s real/s.db store|ln -sfn gone.db store'
  'real/s.db|ln -s real/s.db store|: >empty.db && ln -sfn empty.db store'
  'store|cp ../store store|mv store kept.db && ln -s gone.db store')
# going PID...: whether the runs go on, for a change meant to come while one waits. A build without the
# sanitizers may end the slow import too soon.
going() {
  kill -0 "$@" 2>/dev/null && return
  echo "vokhost-store.sh: ($made) came too late, as the slow import had ended"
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

# Another program renames a store over the path, or moves the store aside and back as a backup would, while one
# import holds it and another waits. The waiting one goes on only once the first has let go of its file, and
# imports into the store that is there then, which keeps what it held: the first one's journal, which lies
# beside it meanwhile, is not played into another store. MOVED|APP: what is done in at, and the application
# that the store at at/store holds then.
echo '<appright appname="KEPT"/>' >kept.xml
expect 0 1 import other.db kept.xml
moves=('cp ../other.db other.db && mv other.db store|KEPT' 'mv store aside && sleep 1 && mv aside store|WAREHOUSE')
for move in "${moves[@]}"; do
  IFS='|' read -r made app <<<"$move"
  rm -rf at && mkdir at && cp store at/store
  "$vokhost" import at/store slow.xml >slow.out 2>slow.errors &
  slow=$!
  opened $slow at/store
  "$vokhost" import at/store shop.xml >waiting.out 2>waiting.errors &
  waiting=$!
  opened $waiting at/store 1
  for _ in {1..100}; do [[ ! -e at/store-journal ]] || break; sleep 0.1; done  # Once the slow one writes.
  going $slow $waiting || true
  (cd at && eval "$made")
  bounded $waiting
  finished $waiting 0 '[0-9]*' waiting
  finished $slow 1 '* (code 903)' slow
  [[ slow.errors -ot waiting.out ]] || { echo "($made): the waiting import ended before the slow one"; exit 1; }
  sound
  expect 0 '*' menu at/store "$app"
done

# The store's folder renamed or removed while an import waits: that one cannot open the store, and makes
# nothing. It is told so while the first one still holds the file.
for moved in 'mv at/dir at/moved' 'rm -r at/dir'; do
  rm -rf at && mkdir -p at/dir
  "$vokhost" import at/dir/s.db slow.xml >slow.out 2>slow.errors &
  slow=$!
  made="the folder, by $moved"
  opened $slow at/dir/s.db
  "$vokhost" import at/dir/s.db shop.xml >waiting.out 2>waiting.errors &
  waiting=$!
  opened $waiting at/dir/s.db 1
  ahead=0
  going $slow $waiting && ahead=1
  $moved
  bounded $waiting
  finished $waiting 1 'vokhost: The store at/dir/s.db cannot be opened (No such file or directory) (code 10011)' waiting
  finished $slow 1 '*' slow
  ((ahead == 0)) || [[ waiting.errors -ot slow.errors ]] || { echo "($made) was refused only once the first import had let go"; exit 1; }
  [[ ! -e at/dir ]] || { echo "an import into ($made) made $(listing at/dir)"; exit 1; }
done

# A failed import takes away the store that it made, also where the server cannot open it: beside a journal's
# name that a folder has, at a path longer than SQLite takes, and at one of 4,080 bytes, whose journal's name
# the system takes yet. And a name that the removal could move the store to, but another file has, stays as it
# is.
long=at/$(printf 'd%.0s' {1..250})/$(printf 'd%.0s' {1..250})
deep='at'
while ((4080 - ${#PWD} - ${#deep} - 2 > 247)); do deep+=/$(printf 'd%.0s' {1..200}); done
deep+=/$(printf 's%.0s' $(seq $((4080 - ${#PWD} - ${#deep} - 2))))
rm -rf at && mkdir -p at/s.db-journal "$long" "$(dirname "$deep")"
for name in at/s.db "$long/s.db" "$deep"; do
  expect 1 'vokhost: The database cannot be opened (Cannot open the store *) (code 10011)' import "$name" shop.xml
  [[ ! -e $name ]] || { echo "an import that the server could not open left ${name:0:80}...: $(<errors)"; exit 1; }
done
# The same after a failure in the transaction, where the journal's name just fits: names of 236 and 247 bytes.
for length in 236 247; do
  name=at/$(printf 'n%.0s' $(seq $length))
  expect 1 '* (code 903)' import "$name" nowhere.xml
  [[ ! -e $name ]] || { echo "a failed import left its store of a $length-byte name: $(<errors)"; exit 1; }
done
# The run's own process id is the one that its removal takes first.
status=0
bash -c 'echo stray >"$0~$$" && exec "$1" import "$0" nowhere.xml' at/new.db "$vokhost" 2>errors ||
  status=$?
[[ $status == 1 && $(<errors) == *'(code 903)' && ! -e at/new.db && $(cat at/new.db~*) == stray ]] ||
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

discreet
