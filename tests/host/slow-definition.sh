#!/usr/bin/env bash
# slow-definition.sh COUNT: a definition of COUNT commands and then one whose path names nothing, so that its
# import fails at its end (code 903).
set -euo pipefail
echo '<appright appname="SLOW"><commands>'
for ((i = 1; i <= $1; ++i)); do
  echo "<command path=\"\" short_name=\"C$i\" description=\"$i\" order=\"$i\" enabled=\"true\" constant=\"false\"" \
    'new_segment="false" show_in_menu="true" show_in_obar="false" can_link="false" is_link="false" abstract="false"/>'
done
echo '<command path="NOWHERE"/></commands></appright>'
