# Runs the real twconvert (under Wine for the Windows build) on a copy of the
# examples and checks its last line, its exit status and the files it wrote.
#   cmake -DTWCONVERT=<exe> -DEMULATOR=<runner or empty> -DEXAMPLES=<folder> -DWORK=<folder> -P run_twconvert.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${EXAMPLES} DESTINATION ${WORK})
get_filename_component(source_name ${EXAMPLES} NAME)
# No terminal: the question before replacing files must never wait for one.
file(WRITE ${WORK}/no-answer "")

function(run_twconvert expected_rc)
    execute_process(COMMAND ${EMULATOR} ${TWCONVERT} ${ARGN} WORKING_DIRECTORY ${WORK} INPUT_FILE ${WORK}/no-answer
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    string(REPLACE "\r" "" out "${out}")
    if(NOT rc EQUAL expected_rc)
        message(FATAL_ERROR "twconvert ${ARGN}: status ${rc}, expected ${expected_rc}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

run_twconvert(0 ${source_name} out/converted)
string(STRIP "${out}" out)
string(REGEX REPLACE ".*\n" "" last_line "${out}")
if(NOT last_line STREQUAL "6 TinctWeaver 2.5 files found, 6 converted.")
    message(FATAL_ERROR "unexpected last line '${last_line}' of:\n${out}")
endif()
file(GLOB written RELATIVE ${WORK}/out/converted ${WORK}/out/converted/*.mkot)
list(LENGTH written count)
if(NOT count EQUAL 6)
    message(FATAL_ERROR "expected 6 .mkot files, found: ${written}")
endif()
string(HEX "Murko Setings V1.0" banner)
foreach(name IN LISTS written)
    file(READ ${WORK}/out/converted/${name} header LIMIT 18 HEX)
    if(NOT header STREQUAL banner)
        message(FATAL_ERROR "${name} does not start with the settings banner")
    endif()
endforeach()

# A second run would replace them all: without a terminal and --yes it stops.
run_twconvert(2 ${source_name} out/converted)
run_twconvert(0 --yes --quiet ${source_name} out/converted)
