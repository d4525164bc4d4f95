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
