#!/usr/bin/env bash
# Runs one program of the suite on a fresh generated installation under a
# UI script and compares its transcript with the expected one.
#   run_ui_script.sh MAKE_INSTALLATION PROGRAM DATA_SET SCRIPT EXPECTED [elsewhere]
# With "elsewhere" the program starts in an empty folder, so that it asks
# for its program folder; "@INSTALLATION@" in the script stands for the
# installation's folder, and the transcript shows it so.  Paths keep their
# case, so the folder in upper case is no stand-in: a program that showed it
# so would show a folder that does not exist.
# UI_SCRIPT_FOLDER (a relative path, UTF-8) names the folder the
# installation lies in, below the temporary one: "Study 2.1", "café" or
# "Smith, Jones/O'Brien data", as people name their folders.  The programs
# spell names in Windows-1252, so the script hands them the installation's
# folder so spelt, and their transcript is read back so.  A folder that
# Windows-1252 cannot spell gets a copy of an installation made beside it,
# as a person copies one there; a program shows such a folder with "?" for
# each character it lacks, and that spelling stands for it too.
# The programs named by PROGRAM_FILES (paths, separated by ":" as in PATH,
# so that a blank in a folder's name is no separator) are copied into the
# installation, as a real one holds the suite's program files; the files
# named by STAND_IN_FILES (paths below the installation, separated so too) are created empty,
# for files of the installation that no family writes yet.  FILE_DATES (a
# date for touch -d) dates every file of the installation alike, for
# scripts whose transcripts show file dates.
set -euo pipefail
make_installation=$1 program=$2 data_set=$3 script=$4 expected=$5 start=${6:-}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
installation="$folder/${UI_SCRIPT_FOLDER:+$UI_SCRIPT_FOLDER/}pelq"

# The folder in the programs' text, and as they show one they cannot spell.
export LC_ALL=C.UTF-8
if spelt=$(printf '%s' "$installation" | iconv -f UTF-8 -t CP1252 2>/dev/null); then
  shown=$spelt
else
  spelt="" shown=""
  for ((i = 0; i < ${#installation}; i++)); do
    shown+=$(printf '%s' "${installation:i:1}" | iconv -f UTF-8 -t CP1252 2>/dev/null || printf '?')
  done
fi
export LC_ALL=C

if [ -n "$spelt" ]; then
  "$make_installation" "$installation" --data-set "$data_set" >/dev/null
else
  "$make_installation" "$folder/made/pelq" --data-set "$data_set" >/dev/null
  mkdir -p "$(dirname "$installation")"
  cp -R "$folder/made/pelq" "$installation"
fi
IFS=: read -r -a program_files <<<"${PROGRAM_FILES:-}"
for program_file in "${program_files[@]}"; do
  if [ -n "$program_file" ]; then cp "$program_file" "$installation/"; fi
done
IFS=: read -r -a stand_ins <<<"${STAND_IN_FILES:-}"
for stand_in in "${stand_ins[@]}"; do
  if [ -n "$stand_in" ]; then : > "$installation/$stand_in"; fi
done
if [ -n "${FILE_DATES:-}" ]; then find "$installation" -exec touch -d "$FILE_DATES" {} +; fi
cd "$installation"
if [ "$start" = elsewhere ]; then
  mkdir "$folder/elsewhere"
  cd "$folder/elsewhere"
fi

# Every occurrence of FROM by TO, both taken as they are: folder names hold
# what sed would read as its own (".", "|", "&", "\").
replace_all() {
  FROM=$1 TO=$2 awk '{
    line = $0; out = ""
    while ((at = index(line, ENVIRON["FROM"])) > 0) {
      out = out substr(line, 1, at - 1) ENVIRON["TO"]
      line = substr(line, at + length(ENVIRON["FROM"]))
    }
    print out line
  }'
}

replace_all @INSTALLATION@ "${spelt:-$installation}" < "$script" > "$folder/script.uis"
status=0
UI_SCRIPT="$folder/script.uis" "$program" > "$folder/transcript.txt" 2> "$folder/errors.txt" || status=$?
replace_all "$shown" @INSTALLATION@ < "$folder/transcript.txt" > "$folder/transcript.out"
if [ "$status" -ne 0 ]; then
  echo "exit status $status"; cat "$folder/transcript.out" "$folder/errors.txt"; exit 1
fi
diff -u "$expected" "$folder/transcript.out"
