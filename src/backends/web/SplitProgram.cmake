# The site with its program in two parts. A phone's connection spends most of the wait for the first
# frame on the program's bytes, and the splash runs little of the program: its first part holds what
# the splash runs (that alone is downloaded before the first frame), the second part the rest, which
# the page fetches right after the first frame (page.js), before any other screen can be entered.
#
# Which functions the splash runs is recorded afresh whenever the program changes: the site is made
# with the whole program, then opened in chromium (RecordStart.mjs) with Emscripten's recording copy
# of the program in its place and every later data package held back, so the splash plays for a few
# seconds and waits, as it does on a slow connection; the record, widened to the small functions
# that what ran calls (WidenRecord.py), is what binaryen's wasm-split divides the whole program by. A record belongs to one program exactly (wasm-split refuses another's),
# so it is kept only beside the program it was made from and reused while that does not change.
# Then the site is made again with the two parts (MakeSite.cmake).
#   cmake <MakeSite.cmake's arguments> -DSPLIT=DIR -DNODE=node -DWASM_SPLIT=wasm-split -DWASM_OPT=wasm-opt
#         -P SplitProgram.cmake
function(make_site)
  # Called directly: the package list must reach MakeSite.cmake as one argument.
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DSITE=${SITE} "-DPACKAGES=${PACKAGES}" -DLIST=${LIST}
                          -DICONS=${ICONS} -DPYTHON=${PYTHON} -DLICENCES=${LICENCES} -P ${CMAKE_CURRENT_LIST_DIR}/MakeSite.cmake
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
set(whole ${SPLIT}/whole.wasm)
set(record ${SPLIT}/start.record)
# A record is of one program, one page around it and one way of recording; a split of one record
# and one way of widening it.
file(SHA256 ${whole} whole_hash)
file(SHA256 ${SOURCE}/page.js page_hash)
file(SHA256 ${CMAKE_CURRENT_LIST_DIR}/RecordStart.mjs recorder_hash)
file(SHA256 ${CMAKE_CURRENT_LIST_DIR}/WidenRecord.py widener_hash)
set(record_key "${whole_hash} ${page_hash} ${recorder_hash}")
set(split_key "${record_key} ${widener_hash}")
set(record_of "")
set(split_of "")
if(EXISTS ${record}.of)
  file(READ ${record}.of record_of)
endif()
if(EXISTS ${SPLIT}/split.of)
  file(READ ${SPLIT}/split.of split_of)
endif()

if(NOT split_of STREQUAL split_key OR NOT EXISTS ${record} OR NOT EXISTS ${SITE}/dressup.wasm OR NOT EXISTS ${SITE}/dressup.deferred.wasm)
  file(REMOVE ${SPLIT}/split.of)
  if(NOT EXISTS ${record} OR NOT record_of STREQUAL record_key)
    message(STATUS "Recording what the splash runs of the program (chromium)")
    file(REMOVE ${record} ${record}.of ${SITE}/dressup.deferred.wasm)
    file(COPY_FILE ${whole} ${SITE}/dressup.wasm)
    make_site()
    # The recording copy says the site's version, as the page checks.
    file(READ ${SITE}/packages.js packages_js)
    string(REGEX MATCH "dressupPackagesVersion = '([0-9a-f]+)'" found "${packages_js}")
    file(COPY_FILE ${SPLIT}/recording.wasm ${SPLIT}/recording-stamped.wasm)
    execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/StampWasm.py ${SPLIT}/recording-stamped.wasm ${CMAKE_MATCH_1}
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/RecordStart.mjs ${SITE} ${SPLIT}/recording-stamped.wasm ${record}.new
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "What the splash runs could not be recorded (RecordStart.mjs needs chromium and tests/web's "
                          "node modules: bash scripts/web.sh installs both)")
    endif()
    file(RENAME ${record}.new ${record})
    file(WRITE ${record}.of "${record_key}")
  endif()
  # Mutable globals and sign extension: the features Emscripten's own output uses; the first part
  # shares its stack pointer and other globals with the second.
  set(features --enable-mutable-globals --enable-sign-ext)
  # The record widened to the small functions what ran calls (WidenRecord.py says why).
  execute_process(COMMAND ${WASM_OPT} ${features} --print-call-graph ${whole} -o ${SPLIT}/unused.wasm
                  OUTPUT_FILE ${SPLIT}/calls.dot COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${SPLIT}/unused.wasm)
  execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/WidenRecord.py ${whole} ${record} ${SPLIT}/calls.dot ${SPLIT}/start.widened
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${WASM_SPLIT} --split ${features} --profile=${SPLIT}/start.widened
                          --export-prefix=% --placeholder-namespace=placeholder --import-namespace=primary
                          ${whole} -o1 ${SITE}/dressup.wasm -o2 ${SITE}/dressup.deferred.wasm
                  COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE ${SPLIT}/split.of "${split_key}")
endif()
make_site()
