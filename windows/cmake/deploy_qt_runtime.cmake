# SPDX-License-Identifier: MIT
# Lays out beside tockwell.exe what a Qt kit for Windows provides and the program needs at run
# time, as windeployqt would, for cross builds that have no windeployqt:
#   - the QML modules the screens import (their folders' own files; only the Basic and
#     Material styles of Qt Quick Controls) in qml/,
#   - the plugins in their category folders: platforms/qwindows.dll, imageformats/qsvg.dll
#     (the icons are SVG),
#   - every DLL that those and our binaries import, found in the kit's bin/ (the Qt DLLs) or
#     in the compiler's runtime folders (libstdc++-6.dll, libgcc_s_seh-1.dll,
#     libwinpthread-1.dll), followed through their own imports,
#   - qt.conf, so that Qt looks for its plugins and QML modules here rather than in the
#     kit's folders,
# and writes the list of what it copied to deployed.txt. Files are copied only when they
# differ, so a rebuild after a change copies nothing again.
#
#   cmake -DDEST=<folder of tockwell.exe> -DKIT=<Qt kit> -DOBJDUMP=<objdump>
#         "-DRUNTIME_DIRS=<dir|...>" "-DBINARIES=<file|...>" -DSTAMP=<file>
#         -P deploy_qt_runtime.cmake
# (lists separated by "|", as a build rule's command line keeps no ";").
cmake_minimum_required(VERSION 3.25)

foreach(variable DEST KIT OBJDUMP RUNTIME_DIRS BINARIES STAMP)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "deploy_qt_runtime.cmake: ${variable} is not set")
  endif()
  string(REPLACE "|" ";" ${variable} "${${variable}}")
endforeach()

set(qml_modules
  QtQml QtQml/Models QtQml/WorkerScript
  QtQuick QtQuick/Window QtQuick/Layouts QtQuick/Templates
  QtQuick/Controls QtQuick/Controls/impl
  QtQuick/Controls/Basic QtQuick/Controls/Basic/impl
  QtQuick/Controls/Material QtQuick/Controls/Material/impl)
set(plugins platforms/qwindows.dll imageformats/qsvg.dll)

set(copied)
set(to_scan ${BINARIES})

function(copy_into source relative)
  file(COPY_FILE ${source} ${DEST}/${relative} ONLY_IF_DIFFERENT)
  set(copied ${copied} ${relative} PARENT_SCOPE)
endfunction()

foreach(module IN LISTS qml_modules)
  file(GLOB files LIST_DIRECTORIES false ${KIT}/qml/${module}/*)
  if(NOT files)
    message(FATAL_ERROR "The Qt kit has no QML module ${module} (${KIT}/qml/${module})")
  endif()
  file(MAKE_DIRECTORY ${DEST}/qml/${module})
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME)
    copy_into(${file} qml/${module}/${name})
    if(name MATCHES "\\.dll$")
      list(APPEND to_scan ${file})
    endif()
  endforeach()
endforeach()

foreach(plugin IN LISTS plugins)
  if(NOT EXISTS ${KIT}/plugins/${plugin})
    message(FATAL_ERROR "The Qt kit has no plugin ${plugin}")
  endif()
  get_filename_component(category ${plugin} DIRECTORY)
  file(MAKE_DIRECTORY ${DEST}/${category})
  copy_into(${KIT}/plugins/${plugin} ${plugin})
  list(APPEND to_scan ${KIT}/plugins/${plugin})
endforeach()

# The imported DLLs, breadth first; names of system DLLs (found in neither place) are left.
set(seen)
while(to_scan)
  list(POP_FRONT to_scan binary)
  execute_process(COMMAND ${OBJDUMP} -p ${binary} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${binary}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "DLL Name: ([^\r\n]+)" "\\1" name "${import}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" key)
    if(key IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${key})
    foreach(dir IN ITEMS ${KIT}/bin ${RUNTIME_DIRS})
      if(EXISTS ${dir}/${name})
        copy_into(${dir}/${name} ${name})
        list(APPEND to_scan ${dir}/${name})
        break()
      endif()
    endforeach()
  endforeach()
endwhile()

# Paths relative to the folder of tockwell.exe: plugins in their category folders beside
# it, QML modules under qml/.
file(WRITE ${DEST}/qt.conf.new "[Paths]\nPrefix = .\nPlugins = .\nQmlImports = qml\n")
file(COPY_FILE ${DEST}/qt.conf.new ${DEST}/qt.conf ONLY_IF_DIFFERENT)
file(REMOVE ${DEST}/qt.conf.new)
list(APPEND copied qt.conf)

list(SORT copied)
list(JOIN copied "\n" listing)
file(WRITE ${DEST}/deployed.txt "${listing}\n")
file(TOUCH ${STAMP})
