# SPDX-License-Identifier: MIT
# Where `cmake --install` puts the runner, the engine library and the data folder
# together (on Linux bin/tockwell links to the runner there). Included by the root
# project and by the Windows build, which adds the root's folders itself.
include(GNUInstallDirs)
set(TOCKWELL_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/tockwell CACHE STRING
  "Install folder of the runner, the engine library and the data folder")
