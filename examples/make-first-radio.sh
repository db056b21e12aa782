#!/bin/sh
# Makes first-radio.rdt, the codeplug the README writes to the simulated radio, from the list files
# in first-radio/ with the program's own headless tool: a new codeplug, then the lists imported.
#   examples/make-first-radio.sh [OUT.rdt]        (default: examples/first-radio.rdt)
# CODEPLUG_SESSION names the tool (default: build/tools/codeplug-session of this checkout).
set -e
here=$(cd "$(dirname "$0")" && pwd)
tool=${CODEPLUG_SESSION:-$here/../build/tools/codeplug-session}
out=${1:-$here/first-radio.rdt}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Per-user settings of its own (no default channel of the user's), and English texts whatever the
# locale: the list files' titles are the English ones.
export T410_USER_DIR="$work/user"
export T410_LCID=409
"$tool" new "$work/new.rdt"
"$tool" import-lists "$work/new.rdt" "$here/first-radio/ListSet.LST" "$out"
