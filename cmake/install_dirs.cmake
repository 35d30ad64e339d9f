# SPDX-License-Identifier: MIT
# Where `cmake --install` puts the runner, the engine library and the data folder
# together (on Linux bin/tockwell links to the runner there). Included by the root
# project and by the Windows build, which adds the root's folders itself.
include(GNUInstallDirs)
set(TOCKWELL_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/tockwell CACHE STRING
  "Install folder of the runner, the engine library and the data folder")
# The app's architecture-independent data (the bell, the bundled fonts).
set(TOCKWELL_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/tockwell CACHE STRING
  "Install folder of the app's architecture-independent data")
# The install component of the bundled Roboto, which the Debian package leaves out.
set(TOCKWELL_BUNDLED_FONTS_COMPONENT bundled_fonts)
