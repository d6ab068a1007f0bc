# Copies the page's files next to the built game, stamps this build's version into the page, the
# program and the package list, and writes the service worker with the build's manifest: every file
# of the site with its SHA-256. The version is a hash of the files as built (before the stamps), so
# any change to the build is a new version, a new worker and an update. The list of the files the
# site ships (every data package among them) is also written to LIST, one a line, for whatever else
# serves or checks the site.
#   cmake -DSOURCE=site -DSITE=DIR "-DPACKAGES=splash;menu;..." -DLIST=FILE -DICONS=DIR -DLICENCES=FILE
#         -DPYTHON=python3 -P MakeSite.cmake
# The manifest's pictures: the icons the art tool draws (the maskable one keeps the title inside the
# circle every launcher's mask leaves) and the install prompt's screenshots (made by
# scripts/install-shots.txt); and the full licences of the programs and fonts inside the game.
set(screenshots screenshot-menu.png screenshot-dressup.png screenshot-cover.png)
list(TRANSFORM screenshots PREPEND ${SOURCE}/ OUTPUT_VARIABLE screenshot_sources)
# The page asks for the first package's files at once (its preload links name them).
list(GET PACKAGES 0 DRESSUP_FIRST_PACKAGE)
configure_file(${SOURCE}/index.html ${SITE}/index.html @ONLY)
file(COPY ${SOURCE}/page.js ${SOURCE}/page.css ${SOURCE}/manifest.webmanifest ${screenshot_sources}
     DESTINATION ${SITE})
foreach(icon 192 512 maskable-512)
  file(COPY_FILE ${ICONS}/app-icon-${icon}.png ${SITE}/icon-${icon}.png)
endforeach()
file(COPY_FILE ${LICENCES} ${SITE}/licences.txt)
set(files index.html page.js page.css manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png ${screenshots}
    licences.txt dressup.js dressup.wasm packages.js)
# The program's second part (SplitProgram.cmake), once it is made.
set(programs dressup.wasm)
if(EXISTS ${SITE}/dressup.deferred.wasm)
  list(APPEND files dressup.deferred.wasm)
  list(APPEND programs dressup.deferred.wasm)
endif()
foreach(p ${PACKAGES})
  list(APPEND files dressup-${p}.data dressup-${p}.json)
endforeach()

# The stamps are one line at the end of dressup.js and packages.js, and a custom section at the end
# of each part of the program (StampWasm.py). A file not made again since the last run has its stamp already:
# the version is taken from the files without them.
set(stamp_dressup.js dressupProgramVersion)
set(stamp_packages.js dressupPackagesVersion)
foreach(f dressup.js packages.js)
  file(READ ${SITE}/${f} text)
  string(REGEX REPLACE "\n// This build's version\\.\nself\\.${stamp_${f}} = '[0-9a-f]*';\n$" "" "unstamped_${f}" "${text}")
endforeach()
foreach(f ${programs})
  execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/StampWasm.py ${SITE}/${f}
                  OUTPUT_VARIABLE "unstamped_hash_${f}" OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(hashes "")
foreach(f ${files})
  if(DEFINED "unstamped_hash_${f}")
    set(h ${unstamped_hash_${f}})
  elseif(DEFINED "unstamped_${f}")
    string(SHA256 h "${unstamped_${f}}")
  else()
    file(SHA256 ${SITE}/${f} h)
  endif()
  string(APPEND hashes "${f}${h}")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 DRESSUP_SITE_VERSION)

# The page knows its version; the program and the package list say theirs, so a page that finds
# itself beside files of another version (a deploy in progress) knows it before it starts them.
file(READ ${SITE}/page.js page)
string(CONFIGURE "${page}" page @ONLY)
file(WRITE ${SITE}/page.js "${page}")
foreach(f dressup.js packages.js)
  set(stamped "${unstamped_${f}}\n// This build's version.\nself.${stamp_${f}} = '${DRESSUP_SITE_VERSION}';\n")
  file(READ ${SITE}/${f} text)
  if(NOT text STREQUAL stamped)
    file(WRITE ${SITE}/${f} "${stamped}")
  endif()
endforeach()
foreach(f ${programs})
  execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/StampWasm.py ${SITE}/${f} ${DRESSUP_SITE_VERSION}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(manifest "")
foreach(f ${files})
  file(SHA256 ${SITE}/${f} h)
  string(APPEND manifest "\n  '${f}': '${h}',")
endforeach()
string(REGEX REPLACE ",$" "" DRESSUP_SITE_MANIFEST "${manifest}")
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
list(APPEND files sw.js)
list(JOIN files "\n" lines)
file(WRITE ${LIST} "${lines}\n")
# What an older build left behind (its single data file) is not part of this site.
file(REMOVE ${SITE}/dressup.data)
