# SPDX-License-Identifier: MIT
# A package configuration for the build machine's header-only nlohmann-json, for a cross
# build whose target root has none: its include folder holds nlohmann/ alone, as the build
# machine's /usr/include also holds the Linux C library's headers, which are not mingw's.
set(tockwell_host_json /usr/include/nlohmann)
if(NOT EXISTS ${tockwell_host_json}/json.hpp)
  message(FATAL_ERROR "nlohmann-json is needed: in the Qt kit's prefix, or Debian's "
                      "nlohmann-json3-dev on the build machine")
endif()
set(tockwell_json_dir ${CMAKE_BINARY_DIR}/host-json)
file(MAKE_DIRECTORY ${tockwell_json_dir}/include)
file(CREATE_LINK ${tockwell_host_json} ${tockwell_json_dir}/include/nlohmann SYMBOLIC)
file(WRITE ${tockwell_json_dir}/nlohmann_jsonConfig.cmake
     "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
     "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
     "  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES\n"
     "    INTERFACE_INCLUDE_DIRECTORIES \"${tockwell_json_dir}/include\")\n"
     "endif()\n")
file(WRITE ${tockwell_json_dir}/nlohmann_jsonConfigVersion.cmake
     "set(PACKAGE_VERSION 3)\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n")
set(nlohmann_json_DIR ${tockwell_json_dir} CACHE PATH "nlohmann-json's package folder" FORCE)
find_package(nlohmann_json 3 REQUIRED)
