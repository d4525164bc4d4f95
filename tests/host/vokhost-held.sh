#!/usr/bin/env bash
# vokhost-held.sh VOKHOST DEFINITION: imports into a store that another program holds.
source "$(dirname "$0")/vokhost-common.sh"
expect 0 1 import store definition.xml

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

# Another program's lock of the kind that imports take, flock(1)'s, holds an import off for as long as it waits,
# and is called the other program's. In each shape where there is a file to lock.
for made in "${stores[@]:1:3}" "${stores[5]}"; do
  rm -rf at && mkdir at && (cd at && eval "$made")
  before=$(listing at)
  exec {locked}<>at/store
  flock "$locked"
  VOKHOST_STORE_WAIT=1 expect 1 "$inUse program (code 10005)" import at/store shop.xml
  exec {locked}>&-
  [[ $(listing at) == "$before" ]] || { printf 'an import into a locked (%s) left:\n%s\n' "$made" "$(listing at)"; exit 1; }
done

# An import that made the file for its lock, and met another's lock on it before it could take its own, takes
# the file back where it is still empty and at its name, and says that nothing was changed only then. Its first
# flock is held back, so that the other one comes first: flock(1), which leaves the file empty, or an import,
# which fills it. HOLDER|ERRORS|LEFT: how the other one locks at/store, what the first one says, and whether
# at/store is left. A build without the sanitizers may end the slow import before the first one gives up.
bash "$here/slow-definition.sh" 4000 >slow.xml
slow=''  # Set by the second holder.
holders=('exec {locked}<>at/store && flock "$locked"|'"$inUse program (code 10005)"'|no'
  '"$vokhost" import at/store slow.xml >slow.out 2>&1 & slow=$!; opened $slow at/store|'"$inUse import (code 10005)"'|yes')
# held COMMAND...: runs COMMAND with its first flock held back for 2 s. The leak checker cannot run so traced.
held() {
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    strace -f -qq -o /dev/null -e trace=flock -e inject=flock:delay_enter=2000000:when=1 "$@"
}
if held true 2>/dev/null; then
  for holder in "${holders[@]}"; do
    IFS='|' read -r take told left <<<"$holder"
    made="at/store made, then $take"
    rm -rf at && mkdir at
    VOKHOST_STORE_WAIT=1 held "$vokhost" import at/store shop.xml 2>errors &
    late=$!
    for _ in {1..100}; do [[ ! -e at/store ]] || break; sleep 0.1; done
    eval "$take"
    status=0
    wait $late || status=$?
    if [[ $left == no ]]; then
      exec {locked}>&-
    elif [[ -s slow.out ]]; then
      echo "vokhost-held.sh: ($made) came too late, as the slow import had ended"
      continue
    fi
    [[ $status == 1 && $(<errors) == "$told" ]] || { echo "($made): status $status: $(<errors)"; exit 1; }
    [[ $left == yes && -s at/store || $left == no && ! -e at/store ]] || { echo "($made) left $(listing at)"; exit 1; }
    if [[ $left == yes ]]; then kill "$slow"; wait "$slow" || true; fi
  done
else
  echo "vokhost-held.sh: skips the imports whose flock is held back, as strace cannot run here"
fi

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

discreet
