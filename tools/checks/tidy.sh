#!/usr/bin/env bash
# clang-tidy, with the project's .clang-tidy, over the C++ files changed since the whole tree was
# last found clean, and over the fuzz targets always.
#
# The whole tree takes some ten minutes on two cores, too long for every test run, so the
# commit that last changed .ci/tidy-clean is where the tree was found clean (`tidy.sh ... --all`
# checks everything; after a clean run, write its date into that file and commit it). The files
# changed since then, committed or not, are checked: a .cpp file, and for a header the .cpp file
# of the same name beside it (other headers are checked through the files that include them).
# The fuzz targets are checked on every run because clang compiles them and nothing else does
# in a test run: a change that only clang rejects shows here.
#
# usage: tidy.sh SOURCE-FOLDER BUILD-FOLDER [--all]
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
cd "$source"

# The build's compile commands without GCC's precompiled header, which clang cannot read; every
# file includes what it uses, so clang parses the headers themselves instead.
database=$build/clang-tidy
mkdir -p "$database"
sed -E 's# -include [^ ]*cmake_pch\.hxx##; s# -Winvalid-pch##' "$build/compile_commands.json" >"$database/compile_commands.json"

clean=$(git log -1 --format=%H -- .ci/tidy-clean)
if [ "${3:-}" = --all ] || [ -z "$clean" ]; then
    changed=$(git ls-files -- '*.cpp')
else
    changed=$(git diff --name-only --diff-filter=d "$clean" -- '*.cpp' '*.h')
fi

files=()
for file in $changed $(git ls-files -- 'fuzz/*.cpp'); do
    file=${file%.h}
    file=${file%.cpp}.cpp
    # Only files the build compiles: a header without a .cpp file of its name has none.
    if grep -qF "\"file\": \"$source/$file\"" "$database/compile_commands.json"; then
        files+=("$file")
    fi
done
mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u)

echo "clang-tidy on ${#files[@]} files"
printf '%s\n' "${files[@]}" |
    xargs -P "$(nproc)" -n 1 clang-tidy -p "$database" --quiet --warnings-as-errors='*'
