#!/bin/sh
# SPDX-License-Identifier: MIT
# Compiler launcher of the syntax check: runs the compile command with -fsyntax-only (parsing
# and type checking, no code), then leaves an empty object file where the command names one,
# so that the build sees the source as done until it or one of its headers changes.
set -e
compiler=$1
shift
# The code uses std::thread and std::mutex, which MSVC and Qt's MinGW kits have; mingw-w64's
# win32 thread model (the default compiler here) lacks them, its posix model has them.
if command -v "$compiler-posix" >/dev/null 2>&1; then compiler=$compiler-posix; fi
"$compiler" "$@" -fsyntax-only
object=
previous=
for argument in "$@"; do
  if [ "$previous" = "-o" ]; then object=$argument; fi
  previous=$argument
done
if [ -n "$object" ]; then : >"$object"; fi
