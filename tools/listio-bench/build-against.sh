#!/usr/bin/env bash
# Builds this bench's main.cpp against another tree's build (the build before a change, say), as
# that build compiles and links its own listio-bench, into BUILD_DIR/tools/listio-bench-here, so
# that both builds import the same inputs with the same bench, into the same codeplugs (the
# bench's own tests/support headers come first). The other tree's own files are not touched.
# usage: tools/listio-bench/build-against.sh BUILD_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 64; }
here=$(cd "$(dirname "$0")" && pwd)
support=$(cd "$here/../../tests/support" && pwd)
build=$(cd "$1" && pwd)
cmake --build "$build" --target listio-bench -j 4 >/dev/null
cmds=$(ninja -C "$build" -t commands tools/listio-bench)
compile=$(grep -E -- ' -c [^ ]*tools/listio-bench/main\.cpp$' <<<"$cmds" | tail -1)
link=$(grep -E -- ' -o tools/listio-bench( |$)' <<<"$cmds" | tail -1)
[ -n "$compile" ] && [ -n "$link" ] || { echo "$build: no listio-bench commands found" >&2; exit 1; }
obj=tools/listio-bench.build/CMakeFiles/listio-bench.dir/main.cpp.o
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
compile=$(sed -E "s# -MD -MT [^ ]+ -MF [^ ]+##; s# -o $obj # -o $work/main.o #; s# -c [^ ]+\$# -c $here/main.cpp#; s# -I# -I$support -I#" <<<"$compile")
link=$(sed -E "s# $obj # $work/main.o #; s# -o tools/listio-bench # -o tools/listio-bench-here #" <<<"$link")
cd "$build"
eval "$compile"
eval "$link"
echo "$build/tools/listio-bench-here"
