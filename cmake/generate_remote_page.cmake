# SPDX-License-Identifier: MIT
# Writes the remote page with the app's colours in its style sheet, so each colour is
# written once, in the C++ headers:
#   cmake -DINPUT=page.html -DOUTPUT=out.html -DCOLORS=state/colors.h -DMODES=state/mode.h -P
# Each `inline constexpr std::uint32_t kName = 0xAARRGGBBu;` of COLORS becomes @kName@,
# each `static constexpr Mode NAME{"...", 0xAARRGGBBu, ...}` of MODES becomes @Mode_NAME@,
# both as CSS colours: "#rrggbb" when opaque, else "rgba(r, g, b, alpha)".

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

file(STRINGS "${MODES}" lines REGEX "static constexpr Mode [A-Z]+\\{\"[^\"]*\", 0x[0-9A-Fa-f]+u")
foreach(line IN LISTS lines)
  string(REGEX MATCH "Mode ([A-Z]+)\\{\"[^\"]*\", 0x([0-9A-Fa-f]+)u" match "${line}")
  css_colour("${CMAKE_MATCH_2}" css)
  set(Mode_${CMAKE_MATCH_1} "${css}")
endforeach()

# A placeholder that names no colour of the headers is an error, not an empty value.
file(READ "${INPUT}" page)
string(REGEX MATCHALL "@(k[A-Za-z0-9]+|Mode_[A-Z]+)@" placeholders "${page}")
foreach(placeholder IN LISTS placeholders)
  string(REPLACE "@" "" name "${placeholder}")
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${INPUT}: no colour ${name} in ${COLORS} or ${MODES}")
  endif()
endforeach()
configure_file("${INPUT}" "${OUTPUT}" @ONLY)
