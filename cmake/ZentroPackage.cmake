# The Debian package of an installation (ZentroInstall.cmake): the `package`
# target writes zentro_<version>_<architecture>.deb into the build folder.
# Its dependencies are read from the programs by dpkg-shlibdeps
# (ZentroPackageDepends.cmake); it has no
# maintainer scripts, since dpkg's own triggers refresh the menu and icon
# caches. The maintainer and the licence of the program are the deployment's.

set(ZENTRO_PACKAGE_MAINTAINER "Zentro packaging <packaging@zentro.example>" CACHE STRING
    "Maintainer field of the Debian package")
set(ZENTRO_PACKAGE_COPYRIGHT "the Zentro developers" CACHE STRING
    "Copyright holder of the program, for the package's copyright file")
set(ZENTRO_PACKAGE_LICENSE "other" CACHE STRING "Licence name of the program in the copyright file")
set(ZENTRO_PACKAGE_LICENSE_TEXT "Distributed under the terms of the service it is a client of." CACHE STRING
    "Licence text of the program in the copyright file (one paragraph)")

# The emoji pictures come with the licence of the font they are drawn from.
file(READ ${PROJECT_SOURCE_DIR}/resources/image/emoji/LICENSE-OFL.txt _emoji_copyright)
string(FIND "${_emoji_copyright}" "License:   SIL-1.1" _at REVERSE)
string(SUBSTRING "${_emoji_copyright}" ${_at} -1 ZENTRO_EMOJI_LICENSE_TEXT)
string(REGEX REPLACE "\n+$" "" ZENTRO_EMOJI_LICENSE_TEXT "${ZENTRO_EMOJI_LICENSE_TEXT}")
configure_file(${PROJECT_SOURCE_DIR}/resources/copyright.in ${CMAKE_BINARY_DIR}/install/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/install/copyright DESTINATION share/doc/zentro)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${ZENTRO_PACKAGE_COPYRIGHT}")
set(CPACK_PACKAGE_CONTACT "${ZENTRO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop client of a hosted team-collaboration service")
set(CPACK_PACKAGE_DESCRIPTION "Chat rooms, feeds and group feeds, notes, schedules, to-dos, votes, team
storage, an organisation directory and notifications of the service's teams,
with quick keys from any X11 window and links of its own URL scheme.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZENTRO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
# Read at package time by ZentroPackageDepends.cmake, from these files.
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/install/binaries.txt CONTENT
    "$<TARGET_FILE:zentro>\n$<TARGET_FILE:pellam>\n$<TARGET_FILE:mostrin>\n$<TARGET_FILE:zentro_web>\n$<TARGET_FILE:zentro_sound>\n$<TARGET_FILE:drumley>\n")
set(CPACK_ZENTRO_BINARY_FILES ${CMAKE_BINARY_DIR}/install/binaries.txt)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/ZentroPackageDepends.cmake)
# The desktop's opener of links and folders, and the sound output of the
# notification sounds.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libqt5multimedia5-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)
