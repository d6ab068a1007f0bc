# Splits the assets into the browser's data packages (packages.json says which file goes where) and
# packs each with Emscripten's file packager: SITE/dressup-NAME.data with its index SITE/dressup-NAME.json
# (where each file lies in it), and SITE/packages.js, the list the page fetches them by (with the
# SHA-256 of each package's two files).
#   cmake -DASSETS=DIR -DPACKAGES=packages.json -DSTAGE=DIR -DSITE=DIR -DPYTHON=python3
#         -DPACKAGER=.../file_packager.py -P SplitData.cmake
# Each package's files are also copied under STAGE/NAME (the bare benchmark program preloads the
# splash's). The app icons stay out: the site has them as its own files.
cmake_minimum_required(VERSION 3.21)
file(READ ${PACKAGES} json)
string(JSON count LENGTH "${json}" packages)
math(EXPR last "${count} - 1")

file(GLOB_RECURSE all RELATIVE ${ASSETS} ${ASSETS}/*)
list(FILTER all EXCLUDE REGEX "app-icon-")
list(SORT all)

file(REMOVE_RECURSE ${STAGE})
set(taken "")
set(entries "")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" packages ${i} name)
  string(JSON paths GET "${json}" packages ${i} files)
  string(JSON forCount LENGTH "${json}" packages ${i} for)
  string(JSON pathCount LENGTH "${paths}")
  math(EXPR lastPath "${pathCount} - 1")
  set(mine "")
  foreach(f ${all})
    if(f IN_LIST taken)
      continue()
    endif()
    foreach(j RANGE ${lastPath})
      string(JSON p GET "${paths}" ${j})
      # A folder takes what is in it; a path ending in "-" is the start of file names.
      set(start "${p}/")
      if(p MATCHES "-$")
        set(start "${p}")
      endif()
      string(LENGTH "${start}" n)
      string(SUBSTRING "${f}" 0 ${n} head)
      if(p STREQUAL "." OR f STREQUAL p OR head STREQUAL start)
        list(APPEND mine "${f}")
        break()
      endif()
    endforeach()
  endforeach()
  if(NOT mine)
    message(FATAL_ERROR "The data package '${name}' takes no file: ${PACKAGES} names nothing there is left of")
  endif()
  list(APPEND taken ${mine})
  foreach(f ${mine})
    set("package_of_${f}" ${i})
  endforeach()
  foreach(f ${mine})
    get_filename_component(dir "${STAGE}/${name}/${f}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${ASSETS}/${f}" "${STAGE}/${name}/${f}")
  endforeach()

  execute_process(
    COMMAND ${PYTHON} ${PACKAGER} ${SITE}/dressup-${name}.data --preload ${STAGE}/${name}@/assets
            --js-output=${STAGE}/dressup-${name}.js --separate-metadata --no-node
    RESULT_VARIABLE failed OUTPUT_QUIET)
  if(failed)
    message(FATAL_ERROR "The file packager failed on the data package '${name}'")
  endif()
  file(COPY_FILE ${STAGE}/dressup-${name}.js.metadata ${SITE}/dressup-${name}.json)
  file(SIZE ${SITE}/dressup-${name}.data bytes)
  # The page checks each package against its hashes: a data file and an index of two builds (a
  # deploy in progress) would give the game pieces of the wrong files.
  file(SHA256 ${SITE}/dressup-${name}.data dataHash)
  file(SHA256 ${SITE}/dressup-${name}.json indexHash)
  string(JSON for GET "${json}" packages ${i} for)
  string(REGEX REPLACE "[ \n]+" " " for "${for}")
  string(APPEND entries "  {\"name\": \"${name}\", \"data\": \"dressup-${name}.data\", \"index\": \"dressup-${name}.json\", \"bytes\": ${bytes}, \"for\": ${for},\n   \"sha256\": {\"data\": \"${dataHash}\", \"index\": \"${indexHash}\"}},\n")
endforeach()

# A screen must find every picture its scene file names in its own package or an earlier one.
foreach(i RANGE ${last})
  string(JSON name GET "${json}" packages ${i} name)
  string(JSON forCount LENGTH "${json}" packages ${i} for)
  math(EXPR lastFor "${forCount} - 1")
  foreach(k RANGE ${lastFor})
    string(JSON scene GET "${json}" packages ${i} for ${k})
    if(NOT EXISTS ${ASSETS}/scenes/${scene}.json)
      continue()
    endif()
    file(READ ${ASSETS}/scenes/${scene}.json text)
    string(REGEX MATCHALL "\"Sprites/[^\"]*\"" refs "${text}")
    list(REMOVE_DUPLICATES refs)
    foreach(ref ${refs})
      string(REGEX REPLACE "^\"(.*)\"$" "Resources/\\1.png" file "${ref}")
      set(at "${package_of_${file}}")
      if(NOT at STREQUAL "" AND at GREATER i)
        message(FATAL_ERROR "${scene} draws ${file}, which ${PACKAGES} puts in a later package than '${name}'")
      endif()
    endforeach()
  endforeach()
endforeach()

string(REGEX REPLACE ",\n$" "\n" entries "${entries}")
file(WRITE ${SITE}/packages.js.new "// The game's data packages in the order the page fetches them (made by the build from packages.json).\nself.dressupPackages = [\n${entries}];\n")
file(COPY_FILE ${SITE}/packages.js.new ${SITE}/packages.js ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/packages.js.new)
