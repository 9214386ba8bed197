#!/usr/bin/env bash
# Every C++ file of the project is laid out as the project's .clang-format says: names each file
# that is not, with the lines, and fails. `clang-format -i FILE` mends one.
#
# usage: format.sh SOURCE-FOLDER
set -euo pipefail
cd "$1"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
