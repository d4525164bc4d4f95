#!/usr/bin/env bash
# vokhost.sh VOKHOST DEFINITION: the program as its user meets it.
set -euo pipefail
vokhost=$1
cd "$(mktemp -d)"
trap 'rm -rf "$PWD"' EXIT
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

# Neither a password of the definition nor a key, given or built in.
passwords=$(grep -o 'password="[^"]*"' definition.xml | cut -d'"' -f2)
for secret in $passwords secret 4058605 57031904 40586057; do
  ! grep -qF -- "$secret" seen || { echo "vokhost printed $secret"; exit 1; }
done
