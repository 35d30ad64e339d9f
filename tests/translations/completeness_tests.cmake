# SPDX-License-Identifier: MIT
# Every shipped translation has every marked text of src/ translated (lupdate collects
# them; without lupdate the test is skipped), and the check itself catches the faults
# of small made-up files. Included from tests/CMakeLists.txt.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Qt6 QUIET COMPONENTS LinguistTools)
set(tockwell_lupdate "")
if(TARGET Qt6::lupdate)
  set(tockwell_lupdate $<TARGET_FILE:Qt6::lupdate>)
endif()

add_test(NAME translations_complete
  COMMAND Python3::Interpreter -B ${CMAKE_CURRENT_LIST_DIR}/translations_complete_test.py
    ${tockwell_lupdate})
set_tests_properties(translations_complete PROPERTIES SKIP_RETURN_CODE 77)

add_test(NAME translation_check
  COMMAND Python3::Interpreter -B ${CMAKE_CURRENT_LIST_DIR}/translation_check_test.py
    ${tockwell_lupdate})
