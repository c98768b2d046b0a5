#!/usr/bin/env bash
# Runs one program of the suite on a fresh generated installation under a
# UI script and compares its transcript with the expected one.
#   run_ui_script.sh MAKE_INSTALLATION PROGRAM DATA_SET SCRIPT EXPECTED [elsewhere]
# With "elsewhere" the program starts in an empty folder, so that it asks
# for its program folder; "@INSTALLATION@" in the script stands for the
# installation's folder, and the transcript shows it so.  Paths keep their
# case, so the folder in upper case is no stand-in: a program that showed it
# so would show a folder that does not exist.
# The programs named by PROGRAM_FILES (paths) are copied into the
# installation, as a real one holds the suite's program files; the files
# named by STAND_IN_FILES (paths below the installation) are created empty,
# for files of the installation that no family writes yet.  FILE_DATES (a
# date for touch -d) dates every file of the installation alike, for
# scripts whose transcripts show file dates.
set -euo pipefail
make_installation=$1 program=$2 data_set=$3 script=$4 expected=$5 start=${6:-}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$make_installation" "$folder/pelq" --data-set "$data_set" >/dev/null
for program_file in ${PROGRAM_FILES:-}; do cp "$program_file" "$folder/pelq/"; done
for stand_in in ${STAND_IN_FILES:-}; do : > "$folder/pelq/$stand_in"; done
if [ -n "${FILE_DATES:-}" ]; then find "$folder/pelq" -exec touch -d "$FILE_DATES" {} +; fi
cd "$folder/pelq"
if [ "$start" = elsewhere ]; then
  mkdir "$folder/elsewhere"
  cd "$folder/elsewhere"
fi
sed "s|@INSTALLATION@|$folder/pelq|g" "$script" > "$folder/script.uis"
status=0
UI_SCRIPT="$folder/script.uis" "$program" > "$folder/transcript.txt" 2> "$folder/errors.txt" || status=$?
sed -i -e "s|$folder/pelq|@INSTALLATION@|g" "$folder/transcript.txt"
if [ "$status" -ne 0 ]; then
  echo "exit status $status"; cat "$folder/transcript.txt" "$folder/errors.txt"; exit 1
fi
diff -u "$expected" "$folder/transcript.txt"
