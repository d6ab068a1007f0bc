# GoogleTest and Google Benchmark built from their Debian sources with this build's compiler and
# standard library. Debian's libraries are built against libstdc++ and cannot be linked into a libc++
# build; the sources are the same versions, so the libcxx preset tests with what the others link.
#
#   GoogleTest:        /usr/src/googletest (Debian's googletest package, installed with libgtest-dev)
#   Google Benchmark:  DRESSUP_BENCHMARK_SOURCE, or unpacked here once by `apt-get source benchmark`
#                      (needs a deb-src line for bookworm main; scripts/install-deps.sh adds one)

set(DRESSUP_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source tree")
set(DRESSUP_BENCHMARK_SOURCE "" CACHE PATH "Google Benchmark's source tree (empty: fetched with apt-get source)")

if(DRESSUP_TESTS)
  if(NOT EXISTS ${DRESSUP_GTEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest source in ${DRESSUP_GTEST_SOURCE}: install libgtest-dev "
                        "(bash scripts/install-deps.sh) or set DRESSUP_GTEST_SOURCE")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${DRESSUP_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/third_party/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

if(DRESSUP_BENCH)
  if(NOT DRESSUP_BENCHMARK_SOURCE)
    set(fetched ${CMAKE_BINARY_DIR}/third_party/benchmark-source)
    file(GLOB unpacked LIST_DIRECTORIES true ${fetched}/benchmark-*/CMakeLists.txt)
    if(NOT unpacked)
      message(STATUS "Fetching Google Benchmark's Debian source into ${fetched}")
      file(MAKE_DIRECTORY ${fetched})
      execute_process(COMMAND apt-get source --quiet benchmark WORKING_DIRECTORY ${fetched}
                      RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
      file(GLOB unpacked LIST_DIRECTORIES true ${fetched}/benchmark-*/CMakeLists.txt)
      if(NOT unpacked)
        message(FATAL_ERROR "Could not fetch Google Benchmark's source with apt-get source (${status}):\n${error}\n"
                            "Add a deb-src line for bookworm main (bash scripts/install-deps.sh does), set "
                            "DRESSUP_BENCHMARK_SOURCE to an unpacked source, or configure with -DDRESSUP_BENCH=OFF.")
      endif()
    endif()
    list(GET unpacked 0 first)
    get_filename_component(source ${first} DIRECTORY)
  else()
    set(source ${DRESSUP_BENCHMARK_SOURCE})
  endif()
  # Debian's packaging passes the version in (it does not ask git); so do we, from the folder's name.
  get_filename_component(folder ${source} NAME)
  string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" GIT_VERSION "${folder}")
  set(BENCHMARK_ENABLE_TESTING OFF CACHE BOOL "" FORCE)
  set(BENCHMARK_ENABLE_GTEST_TESTS OFF CACHE BOOL "" FORCE)
  set(BENCHMARK_ENABLE_INSTALL OFF CACHE BOOL "" FORCE)
  set(BENCHMARK_ENABLE_WERROR OFF CACHE BOOL "" FORCE)
  set(BENCHMARK_INSTALL_DOCS OFF CACHE BOOL "" FORCE)
  add_subdirectory(${source} ${CMAKE_BINARY_DIR}/third_party/benchmark EXCLUDE_FROM_ALL SYSTEM)
  set(benchmark_FOUND TRUE)
endif()
