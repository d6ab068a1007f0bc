# Copies the page's files next to the built game and writes the service worker: its version is a
# hash of every file it caches, so any change to the build is a new worker (and an update). The list
# of the files the site ships (every data package among them) is also written to LIST, one a line,
# for whatever else serves or checks the site.
#   cmake -DSOURCE=site -DSITE=DIR "-DPACKAGES=splash;menu;..." -DLIST=FILE -DICONS=DIR -DLICENCES=FILE -P MakeSite.cmake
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
foreach(p ${PACKAGES})
  list(APPEND files dressup-${p}.data dressup-${p}.json)
endforeach()
set(hashes "")
set(list "")
foreach(f ${files})
  file(SHA256 ${SITE}/${f} h)
  string(APPEND hashes "${h}")
  string(APPEND list "'${f}', ")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 DRESSUP_SITE_VERSION)
set(DRESSUP_SITE_FILES "'./', ${list}")
string(REGEX REPLACE ", $" "" DRESSUP_SITE_FILES "${DRESSUP_SITE_FILES}")
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
list(APPEND files sw.js)
list(JOIN files "\n" lines)
file(WRITE ${LIST} "${lines}\n")
# What an older build left behind (its single data file) is not part of this site.
file(REMOVE ${SITE}/dressup.data)
