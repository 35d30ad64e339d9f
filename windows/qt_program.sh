#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real Windows program: tockwell.exe with the Qt engine and the app, cross-compiled with
# mingw-w64 against the Qt kit for Windows, laid out as shipped in BUILD_DIR, then run under
# Wine on a virtual X display and tested from outside (windows/tests/qt_program_test.py).
#
#   windows/qt_program.sh BUILD_DIR STAND_IN_BUILD_DIR
#
# The kit is the archive qt6-windows-mingw-*.tar.zst in TOCKWELL_QT_WINDOWS (the archive, or
# the folder that holds it) or else in shared/qt-windows beside the repository or beside one
# of the folders above it (a clone inside a work folder finds the team's shared kit). It is
# unpacked once into BUILD_DIR/qt-kit (again only when the archive changes); the build is
# configured once and then built incrementally. Without a kit this says so and does nothing.
# The window helper of the tests comes from the stand-in build (windows/tests).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "$1" && cd "$1" && pwd)
stand_in=$(cd "$2" && pwd)

kit_source=${TOCKWELL_QT_WINDOWS:-}
if [[ -z "$kit_source" ]]; then
  kit_source=$repo/../shared/qt-windows
  folder=$(dirname "$repo")
  while [[ "$folder" != / ]]; do
    if [[ -d "$folder/shared/qt-windows" ]]; then
      kit_source=$folder/shared/qt-windows
      break
    fi
    folder=$(dirname "$folder")
  done
fi
if [[ -d "$kit_source" ]]; then
  archive=$(find "$kit_source" -maxdepth 1 -name 'qt6-windows-mingw-*.tar.zst' | sort | tail -n 1)
else
  archive=$kit_source
fi
if [[ -z "$archive" || ! -f "$archive" ]]; then
  echo "windows-tests: no Qt kit for Windows (qt6-windows-mingw-*.tar.zst in $kit_source;" \
    "TOCKWELL_QT_WINDOWS names another): the real program is not built, only the stand-in" \
    "engine's tests ran"
  exit 0
fi

kit_dir=$build/qt-kit
stamp=$kit_dir/.archive
# Size and time of the archive: a new kit is unpacked again, the same one never.
identity="$(realpath "$archive") $(stat -c '%s %Y' "$archive")"
if [[ ! -f "$stamp" || "$(cat "$stamp")" != "$identity" ]]; then
  echo "windows-tests: unpacking $(basename "$archive") into $kit_dir"
  rm -rf "$kit_dir"
  mkdir -p "$kit_dir"
  tar --zstd -xf "$archive" -C "$kit_dir" --strip-components=1
  echo "$identity" >"$stamp"
  rm -f "$build/CMakeCache.txt"
fi

# Configured once; again when an earlier configure stopped before writing the build files.
if [[ ! -f "$build/CMakeCache.txt" || ! -f "$build/build.ninja" ]]; then
  cmake -S "$repo/windows" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$repo/windows/mingw-w64-x86_64-posix.cmake" \
    -DTOCKWELL_QT_ENGINE=ON -DCMAKE_PREFIX_PATH="$kit_dir" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
fi
cmake --build "$build" -j "${JOBS:-2}"
echo "windows-tests: laid out beside tockwell.exe: $(wc -l <"$build/deployed.txt") files" \
  "from the Qt kit and the compiler (list in $build/deployed.txt)"

# A display of our own, large enough for the 1920 x 1080 window at 144 DPI.
if [[ -z "${TOCKWELL_WINE_DISPLAY_READY:-}" ]]; then
  export TOCKWELL_WINE_DISPLAY_READY=1
  exec xvfb-run -a -s "-screen 0 2560x1600x24 -nolisten tcp -noreset" bash "$0" "$@"
fi
# The stand-in tests' prefix (made by windows/tests/run.sh), one server for all runs.
export WINEPREFIX="$stand_in/wineprefix" WINEDEBUG=-all
wineserver -p >/dev/null 2>&1 || true
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
timeout 300 wineboot -i >/dev/null 2>&1
echo "windows-tests: the real tockwell.exe under Wine (software scene graph)"
started=$SECONDS
python3 "$repo/windows/tests/qt_program_test.py" --program "$build/tockwell.exe" \
  --helper "$stand_in/bin/tockwell_window_helper.exe" --prefix "$WINEPREFIX" \
  --artifacts "$build/test-artifacts"
echo "windows-tests: real program, $((SECONDS - started)) s"
