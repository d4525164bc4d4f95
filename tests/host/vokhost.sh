#!/usr/bin/env bash
# vokhost.sh VOKHOST DEFINITION: the program as its user meets it, with its commands and the definitions that it
# reads. vokhost-store.sh has what an import does with its store's path.
source "$(dirname "$0")/vokhost-common.sh"

usage='usage: vokhost import STORE FILE \[--no-commands\] \[--delete-after\]'$'\n''       vokhost menu STORE APP \[USER\]'
expect 0 "$usage" --help
expect 0 "$usage" menu store WAREHOUSE --help
[[ ! -s errors ]] || { echo "vokhost --help: $(<errors)"; exit 1; }
expect 2 "$usage"
expect 2 "$usage" import store
expect 2 "$usage" menu store
expect 2 "vokhost: import has no option --force"$'\n'"$usage" import store definition.xml --force
expect 2 "vokhost: menu has no option --no-commands"$'\n'"$usage" menu store WAREHOUSE --no-commands
expect 2 "vokhost: There is no option --quiet"$'\n'"$usage" --quiet menu store WAREHOUSE
# A store that is not there is not made by menu. One that SQLite cannot open is named as it was given, not by
# the file that it leads to.
ln -s gone.db dangling.db && : >empty.db && printf 'no store%.0s' {1..100} >junk.db && ln -s junk.db link.db
expect 1 'vokhost: There is no store store (code 10011)' menu store WAREHOUSE
expect 1 'vokhost: There is no store dangling.db (code 10011)' menu dangling.db WAREHOUSE
expect 1 'vokhost: There is no store gone/../store (code 10011)' menu gone/../store WAREHOUSE
expect 1 'vokhost: No store was named (code 10011)' menu '' WAREHOUSE
[[ ! -e store && ! -e gone.db ]] || { echo "vokhost menu made a store"; exit 1; }
expect 1 'vokhost: The file empty.db is empty and holds no store (code 10011)' menu empty.db WAREHOUSE
for run in 'menu link.db WAREHOUSE' 'import link.db shop.xml'; do
  # shellcheck disable=SC2086
  expect 1 'vokhost: The database cannot be opened (Cannot open the store link.db: file is not a database) (code 10011)' $run
done

expect 1 'vokhost: The definition hiányzik.xml cannot be read (code 750)' import store hiányzik.xml
[[ ! -e store ]] || { echo "a failed import left a new store behind"; exit 1; }
expect 0 1 import store definition.xml
expect 0 'File ?FILE?'$'\n''  Change password*    Cancel invoice*VAT return (ÁFA) ?VAT?' menu store WAREHOUSE
expect 0 '*Exit ?EXIT?'$'\n''Stock ?STOCK?*Stocktaking ?COUNT?' menu store WAREHOUSE anna
expect 1 '* (code 910)' menu store SHOP
status=0
"$vokhost" import store shop.xml >/dev/full 2>errors || status=$?
text=$(<errors)
[[ $status == 1 && $text == 'vokhost: The output cannot be written (No space left on device); the import was committed' ]] ||
  { echo "vokhost import >/dev/full: status $status: $text"; exit 1; }
expect 0 '' menu store SHOP
expect 1 'vokhost: There is no user Zsófia (code 8)' menu store WAREHOUSE Zsófia
# ".." takes back the part before it, whether that is there or not.
expect 0 '*Stocktaking*' menu gone/../store WAREHOUSE
expect 0 1 import gone/../dots.db shop.xml
[[ -s dots.db && ! -e gone ]] || { echo "import gone/../dots.db made $(ls)"; exit 1; }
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

discreet
