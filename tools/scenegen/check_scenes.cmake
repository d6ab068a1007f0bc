# Fails when the committed scene files differ from what scenegen.py makes: runs the generator into a
# scratch folder and compares file by file, both ways.
#   cmake -DPYTHON=python3 -DSOURCE=<repository> -DSCRATCH=<folder> -P check_scenes.cmake
foreach(var PYTHON SOURCE SCRATCH)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_scenes.cmake needs -D${var}=...")
  endif()
endforeach()

set(committed ${SOURCE}/assets/scenes)
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${PYTHON} ${SOURCE}/tools/scenegen/scenegen.py ${SCRATCH}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scenegen.py failed (${status}):\n${out}${err}")
endif()

file(GLOB made RELATIVE ${SCRATCH} ${SCRATCH}/*)
file(GLOB kept RELATIVE ${committed} ${committed}/*)
set(problems "")
foreach(name IN LISTS made)
  if(NOT EXISTS ${committed}/${name})
    string(APPEND problems "  ${name}: made by the generator, not committed\n")
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${name} ${committed}/${name} RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      string(APPEND problems "  ${name}: differs from what the generator makes\n")
    endif()
  endif()
endforeach()
foreach(name IN LISTS kept)
  if(NOT EXISTS ${SCRATCH}/${name})
    string(APPEND problems "  ${name}: committed, but the generator does not make it\n")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})

if(problems)
  message(FATAL_ERROR "assets/scenes is out of step with tools/scenegen/scenegen.py:\n${problems}"
                      "Edit the generator, run python3 tools/scenegen/scenegen.py and commit both.")
endif()
message(STATUS "assets/scenes matches tools/scenegen/scenegen.py")
