# Install rules and the Debian package.
#
#   cmake --preset release && cmake --build --preset release --target dressup
#   cd build/release && cpack -G DEB        -> dressup-stars_<version>_<arch>.deb
#
# The layout follows Debian's rules for games: the program is /usr/games/dressup-stars and its data
# (pictures, sounds, screens, texts, fonts) /usr/share/games/dressup-stars. The program finds its data
# from where it was started (DRESSUP_INSTALL_ASSETS_RELATIVE below), so a relocated prefix works too.
include(GNUInstallDirs)
# Installing (and cpack) takes what the package needs, built beforehand: not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(DRESSUP_PACKAGE_NAME dressup-stars)
set(DRESSUP_APP_ID com.tarnwellstudio.dressup)
set(DRESSUP_INSTALL_BINDIR games)
set(DRESSUP_INSTALL_ASSETSDIR ${CMAKE_INSTALL_DATADIR}/games/${DRESSUP_PACKAGE_NAME})
file(RELATIVE_PATH DRESSUP_INSTALL_ASSETS_RELATIVE /prefix/${DRESSUP_INSTALL_BINDIR} /prefix/${DRESSUP_INSTALL_ASSETSDIR})
target_compile_definitions(dressup_app PRIVATE DRESSUP_INSTALL_ASSETS_RELATIVE="${DRESSUP_INSTALL_ASSETS_RELATIVE}")

set(PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# Files that carry the version, and the compressed manual page and changelog (gzip -n: no time stamp,
# so the package is the same from the same sources).
configure_file(${PACKAGING_DIR}/${DRESSUP_APP_ID}.metainfo.xml ${PACKAGING_OUT}/en/${DRESSUP_APP_ID}.metainfo.xml @ONLY)
configure_file(${PACKAGING_DIR}/dressup-stars.6 ${PACKAGING_OUT}/dressup-stars.6 @ONLY)
configure_file(${PACKAGING_DIR}/changelog ${PACKAGING_OUT}/changelog @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(
  OUTPUT ${PACKAGING_OUT}/dressup-stars.6.gz ${PACKAGING_OUT}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nkf ${PACKAGING_OUT}/dressup-stars.6
  COMMAND ${GZIP_PROGRAM} -9nkf ${PACKAGING_OUT}/changelog
  DEPENDS ${PACKAGING_OUT}/dressup-stars.6 ${PACKAGING_OUT}/changelog
  COMMENT "Compressing the manual page and the changelog")
# The installed program is a stripped copy under the package's name; the build tree keeps `dressup`
# with its symbols.
add_custom_command(
  OUTPUT ${PACKAGING_OUT}/${DRESSUP_PACKAGE_NAME}
  COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${PACKAGING_OUT}/${DRESSUP_PACKAGE_NAME} $<TARGET_FILE:dressup>
  DEPENDS dressup
  COMMENT "Stripping the program for installing")
# The launcher entry and the software centre's page in every language the game speaks, from the game's
# own catalogues (the languages are listed in assets/locale/LINGUAS; scripts/update-catalogues.sh
# collects their texts).
find_program(MSGFMT_PROGRAM msgfmt REQUIRED)
set(DRESSUP_LOCALE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/assets/locale)
file(GLOB DRESSUP_CATALOGUES CONFIGURE_DEPENDS ${DRESSUP_LOCALE_DIR}/*.po)
add_custom_command(
  OUTPUT ${PACKAGING_OUT}/${DRESSUP_APP_ID}.desktop ${PACKAGING_OUT}/${DRESSUP_APP_ID}.metainfo.xml
  COMMAND ${MSGFMT_PROGRAM} --desktop --template=${PACKAGING_DIR}/${DRESSUP_APP_ID}.desktop -d ${DRESSUP_LOCALE_DIR}
          -o ${PACKAGING_OUT}/${DRESSUP_APP_ID}.desktop
  COMMAND ${MSGFMT_PROGRAM} --xml --template=${PACKAGING_OUT}/en/${DRESSUP_APP_ID}.metainfo.xml -d ${DRESSUP_LOCALE_DIR}
          -o ${PACKAGING_OUT}/${DRESSUP_APP_ID}.metainfo.xml
  DEPENDS ${PACKAGING_DIR}/${DRESSUP_APP_ID}.desktop ${PACKAGING_OUT}/en/${DRESSUP_APP_ID}.metainfo.xml
          ${DRESSUP_LOCALE_DIR}/LINGUAS ${DRESSUP_CATALOGUES}
  COMMENT "Translating the launcher entry and the software centre's page")
add_custom_target(dressup_install_files ALL
  DEPENDS ${PACKAGING_OUT}/dressup-stars.6.gz ${PACKAGING_OUT}/changelog.gz ${PACKAGING_OUT}/${DRESSUP_PACKAGE_NAME}
          ${PACKAGING_OUT}/${DRESSUP_APP_ID}.desktop ${PACKAGING_OUT}/${DRESSUP_APP_ID}.metainfo.xml)

install(PROGRAMS ${PACKAGING_OUT}/${DRESSUP_PACKAGE_NAME} DESTINATION ${DRESSUP_INSTALL_BINDIR})
install(DIRECTORY ${DRESSUP_ASSETS_DIR}/ DESTINATION ${DRESSUP_INSTALL_ASSETSDIR})
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${DRESSUP_ASSETS_DIR}/Resources/Icons/dressup-stars-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${DRESSUP_PACKAGE_NAME}.png)
endforeach()
install(FILES ${PACKAGING_OUT}/${DRESSUP_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING_OUT}/${DRESSUP_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PACKAGING_OUT}/dressup-stars.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PACKAGING_DIR}/copyright ${PACKAGING_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DRESSUP_PACKAGE_NAME})
install(FILES ${PACKAGING_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${DRESSUP_PACKAGE_NAME})

set(CPACK_PACKAGE_NAME ${DRESSUP_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarnwell Studio")
set(CPACK_PACKAGE_CONTACT "Tarnwell Studio <games@tarnwellstudio.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dress-up game for children")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tarnwellstudio.com/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The picture and sound libraries are loaded by the game at run time, not linked (docs/desktop.md), so
# the package tools cannot see them: they are named here.
if(DRESSUP_SDL_ADDONS_LOADED_LATE)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-image-2.0-0 (>= 2.6), libsdl2-mixer-2.0-0 (>= 2.6)")
endif()
# The URL opener hands the store and privacy pages to the desktop's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pick one of five girls and dress her from eleven wardrobes, where garments
that cannot be worn together replace each other; stage her on a podium,
take three photos and turn one into a fashion-magazine cover. Finished
covers are kept in an album.

The game shows child-directed test advertising. It has no chat and no
purchases; links and the ad consent are behind a question for grown-ups.")
include(CPack)
