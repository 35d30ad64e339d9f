# SPDX-License-Identifier: MIT
# Writes a remote page with the app's colours in its style sheet and the app's other
# facts it repeats (the typeface, the card length), so each is written once, in the C++
# headers:
#   cmake -DINPUT=page.html -DOUTPUT=out.html -DCOLORS=state/colors.h -DMODES=state/mode.h
#         "-DCONSTANTS=a.h|b.h" -P generate_remote_page.cmake
# Each `inline constexpr std::uint32_t kName = 0xAARRGGBBu;` of COLORS becomes @kName@,
# each `static constexpr Mode NAME{"...", 0xAARRGGBBu, ...}` of MODES (the name may stand in
# its translation mark, TOCKWELL_TRANSLATE_NOOP("Phase", "...")) becomes @Mode_NAME@,
# both as CSS colours: "#rrggbb" when opaque, else "rgba(r, g, b, alpha)". Each
# `inline constexpr std::size_t kName = 123;` and `inline constexpr char kName[] = "text";`
# of the CONSTANTS headers becomes @kName@: the number, or the text without its quotes.
# A line "<!-- include: name -->" or "// include: name" is first replaced by the file of
# that name beside INPUT (its licence line left out): the pieces the pages share.

function(css_colour argb out)
  string(LENGTH "${argb}" length)
  if(NOT length EQUAL 8)
    message(FATAL_ERROR "not a 32-bit ARGB colour: 0x${argb}")
  endif()
  string(SUBSTRING "${argb}" 0 2 a)
  string(SUBSTRING "${argb}" 2 2 r)
  string(SUBSTRING "${argb}" 4 2 g)
  string(SUBSTRING "${argb}" 6 2 b)
  math(EXPR alpha "0x${a}")
  if(alpha EQUAL 255)
    string(TOLOWER "#${r}${g}${b}" css)
  else()
    math(EXPR red "0x${r}")
    math(EXPR green "0x${g}")
    math(EXPR blue "0x${b}")
    # Thousandths, rounded.
    math(EXPR thousandths "(${alpha} * 1000 + 127) / 255")
    if(thousandths LESS 10)
      set(fraction "00${thousandths}")
    elseif(thousandths LESS 100)
      set(fraction "0${thousandths}")
    else()
      set(fraction "${thousandths}")
    endif()
    set(css "rgba(${red}, ${green}, ${blue}, 0.${fraction})")
  endif()
  set(${out} "${css}" PARENT_SCOPE)
endfunction()

file(STRINGS "${COLORS}" lines REGEX "inline constexpr std::uint32_t k[A-Za-z0-9]+ = 0x[0-9A-Fa-f]+u;")
foreach(line IN LISTS lines)
  string(REGEX MATCH "(k[A-Za-z0-9]+) = 0x([0-9A-Fa-f]+)u" match "${line}")
  css_colour("${CMAKE_MATCH_2}" css)
  set(${CMAKE_MATCH_1} "${css}")
endforeach()

file(STRINGS "${MODES}" lines
     REGEX "static constexpr Mode [A-Z]+\\{(TOCKWELL_TRANSLATE_NOOP\\(\"[A-Za-z]+\", )?\"[^\"]*\"\\)?, 0x[0-9A-Fa-f]+u")
foreach(line IN LISTS lines)
  string(REGEX MATCH "Mode ([A-Z]+)\\{[^,]*(, \"[^\"]*\"\\))?, 0x([0-9A-Fa-f]+)u" match "${line}")
  css_colour("${CMAKE_MATCH_3}" css)
  set(Mode_${CMAKE_MATCH_1} "${css}")
endforeach()

string(REPLACE "|" ";" constant_headers "${CONSTANTS}")
foreach(header IN LISTS constant_headers)
  file(STRINGS "${header}" lines
       REGEX "inline constexpr (std::size_t k[A-Za-z0-9]+ = [0-9]+|char k[A-Za-z0-9]+\\[\\] = \"[^\"]*\");")
  foreach(line IN LISTS lines)
    if(line MATCHES "std::size_t (k[A-Za-z0-9]+) = ([0-9]+);")
      set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    elseif(line MATCHES "char (k[A-Za-z0-9]+)\\[\\] = \"([^\"]*)\";")
      set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endforeach()

file(READ "${INPUT}" page)
get_filename_component(page_folder "${INPUT}" DIRECTORY)
string(REGEX MATCHALL "[ ]*(<!--|//) include: [A-Za-z0-9_.]+( -->)?" includes "${page}")
foreach(include IN LISTS includes)
  string(REGEX MATCH "include: ([A-Za-z0-9_.]+)" name "${include}")
  set(piece_file "${page_folder}/${CMAKE_MATCH_1}")
  if(NOT EXISTS "${piece_file}")
    message(FATAL_ERROR "${INPUT}: no ${piece_file} to include")
  endif()
  file(READ "${piece_file}" piece)
  string(REGEX REPLACE "[^\n]*SPDX-License-Identifier[^\n]*\n" "" piece "${piece}")
  string(REGEX REPLACE "\n$" "" piece "${piece}")
  string(REPLACE "${include}" "${piece}" page "${page}")
endforeach()

# A placeholder that names no colour of the headers is an error, not an empty value.
string(REGEX MATCHALL "@(k[A-Za-z0-9]+|Mode_[A-Z]+)@" placeholders "${page}")
foreach(placeholder IN LISTS placeholders)
  string(REPLACE "@" "" name "${placeholder}")
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${INPUT}: no ${name} in ${COLORS}, ${MODES} or ${CONSTANTS}")
  endif()
endforeach()
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${page}" @ONLY)
