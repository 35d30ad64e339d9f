#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Windows tests under Wine, on a virtual X display: the table tests of the host's
# classes and the Windows app code, then the real tockwell.exe with the stand-in engine,
# driven from outside by tockwell_window_helper.exe and checked through the engine's log.
#
#   windows/tests/run.sh [BUILD_DIR]     (default build-win, already built)
set -euo pipefail

build=$(realpath "${1:-build-win}")

# A display of our own, large enough for a 1280 x 720 window at 175 %; -noreset keeps
# the server from resetting (and turning a starting client away) whenever its last
# client leaves between two runs.
if [[ -z "${TOCKWELL_WINE_DISPLAY_READY:-}" ]]; then
  export TOCKWELL_WINE_DISPLAY_READY=1
  exec xvfb-run -a -s "-screen 0 2560x1600x24 -nolisten tcp -noreset" bash "$0" "$build"
fi

export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
# No crash dialogs (they would wait for a click), no .NET or HTML engine to install, and our
# recording dwmapi.dll before Wine's.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d;dwmapi=n,b"
# Command-line arguments travel from here to Windows as UTF-8.
export LC_ALL=C.UTF-8

run_dir="$build/run"
logs="$build/test-logs"
rm -rf "$run_dir" "$logs"
mkdir -p "$run_dir" "$logs"
cp "$build"/bin/*.exe "$build"/bin/*.dll "$build/fake_dwmapi/dwmapi.dll" "$run_dir/"

started=$SECONDS
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
  echo "windows-tests: creating the Wine prefix (first run only)"
fi
# One server for all the runs below instead of one per program (it may already run).
wineserver -p >/dev/null 2>&1 || true
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
# Creates or updates the prefix; quick when it is up to date.
timeout 300 wineboot -i >/dev/null 2>&1
# The prefix is kept between runs (making one takes a while): a run that stopped half-way
# may have left the settings it changes, so every run starts from none of them.
timeout 30 wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
timeout 30 wine reg delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
  /v AppsUseLightTheme /f >/dev/null 2>&1 || true

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

windows_path() { local p="Z:$1"; echo "${p//\//\\}"; }

# expect_in_order FILE LINE...: each LINE appears as a whole line of FILE, in this order.
expect_in_order() {
  local file=$1
  shift
  local from=1 line number
  for line in "$@"; do
    number=$(tail -n +"$from" "$file" | grep -n -x -F -m1 -- "$line" | cut -d: -f1 || true)
    if [[ -z "$number" ]]; then
      fail "$(basename "$file"): missing, or out of order: '$line'"
      return
    fi
    from=$((from + number))
  done
}

expect_absent() {
  local file=$1 pattern=$2
  if grep -q -F -- "$pattern" "$file"; then fail "$(basename "$file"): unexpected '$pattern'"; fi
}

# run_host NAME [VAR=VALUE...] -- ARGUMENTS...: starts tockwell.exe in the background with the
# engine's log at $logs/NAME.log; host_wait collects its exit code into $host_status.
run_host() {
  local name=$1
  shift
  local environment=()
  while [[ $# -gt 0 && $1 != "--" ]]; do environment+=("$1"); shift; done
  shift
  : >"$logs/$name.log"
  (cd "$run_dir" && env LUMARET_TEST_LOG="$(windows_path "$logs/$name.log")" \
    TOCKWELL_TEST_DWM_LOG="$(windows_path "$logs/$name.dwm.log")" "${environment[@]}" \
    timeout 60 wine tockwell.exe "$@" >"$logs/$name.out" 2>"$logs/$name.err") &
  host_pid=$!
}

host_wait() {
  host_status=0
  wait "$host_pid" || host_status=$?
}

helper() {
  local name=$1
  shift
  (cd "$run_dir" && timeout 60 wine tockwell_window_helper.exe "$@") >>"$logs/$name.helper" 2>&1 ||
    fail "$name: helper $* failed ($(tail -n 1 "$logs/$name.helper"))"
}

# stderr without the lines Wine itself prints about a missing 32-bit part.
host_stderr() { grep -v -E 'wine32|multiarch|execute "dpkg|apt-get install' "$logs/$1.err" | tr -d '\r' || true; }

echo "windows-tests: table tests"
(cd "$run_dir" && TOCKWELL_TEST_DWM_LOG= timeout 300 wine tockwell_windows_tests.exe) \
  >"$logs/table-tests.out" 2>&1 || fail "table tests (see below)"
grep -v -E 'wine32|multiarch|execute "dpkg|apt-get install|X connection' "$logs/table-tests.out"

echo "windows-tests: start, show on the first frame, arguments, plugins, close"
timeout 30 wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
  /v AppsUseLightTheme /t REG_DWORD /d 0 /f >/dev/null 2>&1
run_host normal -- one "two words" "ünï"
helper normal wait-visible report resize 900 700 report send 0x001D send 0x0320 close wait-gone
host_wait
log="$logs/normal.log"
[[ $host_status -eq 0 ]] || fail "normal: exit code $host_status, expected 0"
[[ -z "$(host_stderr normal)" ]] || fail "normal: unexpected error output: $(host_stderr normal)"
expect_in_order "$log" \
  'engine_create assets=data\lumaret_assets icu=data\icudtl.dat aot=data\app.so entry= argc=3 argv_null=0 apartment=sta' \
  'engine_arg 0 [one]' 'engine_arg 1 [two words]' 'engine_arg 2 [ünï]' \
  'view_controller_get_view' \
  'get_plugin_registrar name=tockwell_audio_player' \
  'get_plugin_registrar name=tockwell_screen_information' \
  'get_plugin_registrar name=tockwell_window_manager' \
  'set_next_frame_callback' \
  'frame number=1 top_level_visible=0' \
  'next_frame_callback_called top_level_visible=1' \
  'offer message=0x001D handled=0' 'reload_system_fonts' \
  'offer message=0x0320 handled=0' \
  'offer message=0x0010 handled=0' \
  'offer message=0x0002 handled=0' \
  'view_controller_destroy apartment=sta host_class_registered=1' \
  'view_destroy' 'engine_destroy' \
  'process_detach host_class_registered=0'
grep -q -E '^view_controller_create width=[0-9]+ height=[0-9]+$' "$log" ||
  fail "normal: no view of the client area's size"
[[ $(grep -c '^next_frame_callback_called' "$log") -eq 1 ]] || fail "normal: shown more than once"
# The view is a visible child without a frame of its own: a hidden or top-level view would
# leave the window empty however it is shown.
expect_in_order "$logs/normal.helper" 'title=Tockwell' 'visible=1' 'view=1' 'view_child=1' \
  'view_frameless=1' 'view_visible=1' 'view_fills_client=1' 'view_has_focus=1' \
  'window_size=1280x720' \
  'title=Tockwell' 'visible=1' 'view=1' 'view_child=1' 'view_frameless=1' 'view_visible=1' \
  'view_fills_client=1' 'view_has_focus=1' 'window_size=900x700'
# Dark at start (AppsUseLightTheme 0), then the same on the colour-change message.
[[ $(grep -c 'attribute=20 value=1 size=4$' "$logs/normal.dwm.log" 2>/dev/null) -eq 2 ]] ||
  fail "normal: expected two dark title-bar requests, got: $(cat "$logs/normal.dwm.log" 2>/dev/null)"

echo "windows-tests: the window opens scaled for the monitor's DPI as the system reports it"
# Wine gives every monitor the DPI of this setting (Windows' own 150 % setting); the engine
# asks the system for the monitor's DPI, without the stand-in's override.
timeout 30 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f \
  >/dev/null 2>&1
run_host dpi --
helper dpi wait-visible report close wait-gone
host_wait
timeout 30 wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
[[ $host_status -eq 0 ]] || fail "dpi: exit code $host_status, expected 0"
expect_in_order "$logs/dpi.log" 'get_dpi_for_monitor monitor_null=0 dpi=144'
expect_in_order "$logs/dpi.helper" 'view_fills_client=1' 'window_size=1920x1080'

echo "windows-tests: no arguments, light title bar"
timeout 30 wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
  /v AppsUseLightTheme /t REG_DWORD /d 1 /f >/dev/null 2>&1
run_host plain --
helper plain wait-visible close wait-gone
host_wait
[[ $host_status -eq 0 ]] || fail "plain: exit code $host_status, expected 0"
expect_in_order "$logs/plain.log" \
  'engine_create assets=data\lumaret_assets icu=data\icudtl.dat aot=data\app.so entry= argc=0 argv_null=1 apartment=sta'
expect_absent "$logs/plain.log" 'engine_arg'
[[ "$(cat "$logs/plain.dwm.log" 2>/dev/null)" == *"attribute=20 value=0 size=4" ]] ||
  fail "plain: expected one light title-bar request, got: $(cat "$logs/plain.dwm.log" 2>/dev/null)"

echo "windows-tests: the engine claims WM_FONTCHANGE"
run_host claimed LUMARET_TEST_CLAIM_MESSAGE=0x001D --
helper claimed wait-visible send 0x001D close wait-gone
host_wait
[[ $host_status -eq 0 ]] || fail "claimed: exit code $host_status, expected 0"
expect_in_order "$logs/claimed.log" 'offer message=0x001D handled=1' 'view_controller_destroy apartment=sta host_class_registered=1'
expect_absent "$logs/claimed.log" 'reload_system_fonts'

echo "windows-tests: the view cannot be created"
run_host failing LUMARET_TEST_FAIL_VIEW=1 -- one
host_wait
[[ $host_status -eq 1 ]] || fail "failing: exit code $host_status, expected 1"
# The engine's reason, naming the file, on the standard error stream; no message box, as that
# stream is seen (the run would wait for the box's OK).
[[ "$(host_stderr failing)" == "Failed to create view controller: cannot load the app library data\app.so: the stand-in engine was told to fail" ]] ||
  fail "failing: error output '$(host_stderr failing)'"
grep -q -E '^view_controller_create width=[0-9]+ height=[0-9]+ failed=1$' "$logs/failing.log" ||
  fail "failing: no failed view creation in the log"
expect_in_order "$logs/failing.log" 'process_detach host_class_registered=0'
expect_absent "$logs/failing.log" 'frame number'
expect_absent "$logs/failing.log" 'get_plugin_registrar'

echo "windows-tests: the view cannot be created, and standard error leads nowhere"
# As for a double-clicked program: no standard handles, so the reason shows in a message box,
# which the helper reads and answers.
: >"$logs/nobox.log"
(export LUMARET_TEST_LOG="$(windows_path "$logs/nobox.log")" LUMARET_TEST_FAIL_VIEW=1
  helper nobox start-without-streams message-box wait-exit)
expect_in_order "$logs/nobox.helper" \
  'message=Failed to create view controller: cannot load the app library data\app.so: the stand-in engine was told to fail' \
  'exit_code=1'
grep -q -E '^view_controller_create width=[0-9]+ height=[0-9]+ failed=1$' "$logs/nobox.log" ||
  fail "nobox: no failed view creation in the log"

echo "windows-tests: the app asks to quit (Ctrl+Q, the menu's Quit)"
run_host quit LUMARET_TEST_QUIT_AFTER_FRAME=1 --
helper quit wait-gone
host_wait
[[ $host_status -eq 0 ]] || fail "quit: exit code $host_status, expected 0"
[[ -z "$(host_stderr quit)" ]] || fail "quit: unexpected error output: $(host_stderr quit)"
expect_in_order "$logs/quit.log" \
  'set_quit_request_callback set=1' \
  'next_frame_callback_called top_level_visible=1' \
  'app_asks_to_quit host_callback=1' \
  'offer message=0x0010 handled=0' \
  'offer message=0x0002 handled=0' \
  'view_controller_destroy apartment=sta host_class_registered=1' \
  'process_detach host_class_registered=0'

echo "windows-tests: --version, --help and an unknown option end before any window"
for case in "version 0 --version" "help 0 --help" "unknown 2 --bogus" "late 0 one --version"; do
  read -r name code arguments <<<"$case"
  # shellcheck disable=SC2086  # the arguments are split on purpose
  run_host "cli-$name" -- $arguments
  host_wait
  log="$logs/cli-$name.log"
  [[ $host_status -eq $code ]] || fail "cli-$name: exit code $host_status, expected $code"
  argc=$(wc -w <<<"$arguments")
  # Checked before the window class (and so any window) existed; no engine, no view.
  expect_in_order "$log" "check_arguments argc=$argc exit_code=$code host_class_registered=0"
  expect_absent "$log" 'engine_create'
  expect_absent "$log" 'view_controller_create'
  expect_in_order "$log" 'process_detach host_class_registered=0'
done
[[ "$(tr -d '\r' <"$logs/cli-version.out")" == "Tockwell (stand-in engine)" ]] ||
  fail "cli-version: output '$(cat "$logs/cli-version.out")'"
[[ "$(tr -d '\r' <"$logs/cli-help.out")" == "Usage: tockwell [options]" ]] ||
  fail "cli-help: output '$(cat "$logs/cli-help.out")'"
[[ "$(host_stderr cli-unknown)" == "tockwell: Unknown option 'bogus'.
Try 'tockwell --help' for more information." ]] ||
  fail "cli-unknown: error output '$(host_stderr cli-unknown)'"
# Arguments that go on to the window are checked first, then the engine starts.
run_host cli-go -- one "two words"
helper cli-go wait-visible close wait-gone
host_wait
[[ $host_status -eq 0 ]] || fail "cli-go: exit code $host_status, expected 0"
expect_in_order "$logs/cli-go.log" 'check_arguments argc=2 exit_code=-1 host_class_registered=0' \
  'engine_create assets=data\lumaret_assets icu=data\icudtl.dat aot=data\app.so entry= argc=2 argv_null=0 apartment=sta'

timeout 30 wine reg delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
  /v AppsUseLightTheme /f >/dev/null 2>&1 || true

echo "windows-tests: $((SECONDS - started)) s"
if [[ $failures -gt 0 ]]; then
  echo "windows-tests: $failures failure(s); logs in $logs" >&2
  exit 1
fi
echo "windows-tests: all passed"
