#!/usr/bin/env bash
# Runs one program of the suite on a fresh generated installation under a
# UI script and compares its transcript with the expected one.
#   run_ui_script.sh MAKE_INSTALLATION PROGRAM DATA_SET SCRIPT EXPECTED
set -euo pipefail
make_installation=$1 program=$2 data_set=$3 script=$4 expected=$5
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$make_installation" "$folder" --data-set "$data_set" >/dev/null
cd "$folder"
status=0
UI_SCRIPT="$script" "$program" > transcript.txt 2> errors.txt || status=$?
if [ "$status" -ne 0 ]; then
  echo "exit status $status"; cat transcript.txt errors.txt; exit 1
fi
diff -u "$expected" transcript.txt
