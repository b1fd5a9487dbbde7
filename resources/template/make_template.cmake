# Rebuilds effect_template.bin from effect_template.xml and the header fields
# of effect_header.cmake (CMake cannot write a NUL byte itself, so xxd does):
#   cmake -P resources/template/make_template.cmake
include(${CMAKE_CURRENT_LIST_DIR}/effect_header.cmake)
tw_effect_template_hex(hex ${CMAKE_CURRENT_LIST_DIR}/effect_template.xml)
find_program(XXD xxd REQUIRED)
set(tmp ${CMAKE_CURRENT_LIST_DIR}/effect_template.hex)
file(WRITE ${tmp} "${hex}")
execute_process(COMMAND ${XXD} -r -p ${tmp} ${CMAKE_CURRENT_LIST_DIR}/effect_template.bin
                RESULT_VARIABLE rc)
file(REMOVE ${tmp})
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "xxd failed: ${rc}")
endif()
