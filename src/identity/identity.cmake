# SPDX-License-Identifier: MIT
# The app's identity, written once: the names and ids the app, its modules and its
# tests use. tockwell_identity.h.in turns these into "identity/tockwell_identity.h".
set(TOCKWELL_APP_NAME "Tockwell")
set(TOCKWELL_DISPLAY_NAME "Tockwell")
# The program's name as typed on a command line; it also begins every message line the
# program writes ("tockwell: ...").
set(TOCKWELL_PROGRAM_NAME "tockwell")
# The name of the desktop entry (without ".desktop"), the AppStream id and the icon.
set(TOCKWELL_DESKTOP_ID "org.tockwell.Tockwell")
# The organisation's domain, which names the settings of the systems' preference services
# (on macOS the user defaults "com.tockwell.Tockwell"): it stays as released, or those
# settings would be left behind.
set(TOCKWELL_ORGANISATION_DOMAIN "tockwell.com")
# The folder beside the runner (and the Windows host) that holds the app's module and the
# engine's assets.
set(TOCKWELL_DATA_FOLDER "data")
# The libraries beside the runner: their CMake output names and the one suffix.
set(TOCKWELL_MODULE_SUFFIX ".so")
set(TOCKWELL_APP_MODULE_NAME "app")
set(TOCKWELL_AUDIO_MODULE_NAME "audio")
set(TOCKWELL_REMOTE_MODULE_NAME "remote")

# tockwell_configure_identity(folder version): writes folder/identity/tockwell_identity.h.
function(tockwell_configure_identity folder version)
  set(TOCKWELL_VERSION "${version}")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tockwell_identity.h.in
                 ${folder}/identity/tockwell_identity.h @ONLY)
endfunction()
