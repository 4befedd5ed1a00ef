# The Debian package of an installation (ZentroInstall.cmake): the `package`
# target of a build without the tests writes
# zentro_<version>-<revision>_<architecture>.deb into the build folder.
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

# The package's changelog and the program's manual page, compressed as
# Debian has them: gzip -9n, with no name or time in the header, so that the
# same sources give the same files.
function(zentro_gzipped_file input output)
    configure_file(${input} ${CMAKE_BINARY_DIR}/install/${output} @ONLY)
    execute_process(COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/install/${output}
        OUTPUT_FILE ${CMAKE_BINARY_DIR}/install/${output}.gz RESULT_VARIABLE _result)
    if(NOT _result EQUAL 0)
        message(FATAL_ERROR "gzip could not compress ${output}")
    endif()
endfunction()
zentro_gzipped_file(${PROJECT_SOURCE_DIR}/resources/changelog.Debian.in changelog.Debian)
install(FILES ${CMAKE_BINARY_DIR}/install/changelog.Debian.gz DESTINATION share/doc/zentro)
zentro_gzipped_file(${PROJECT_SOURCE_DIR}/resources/zentro.1.in zentro.1)
install(FILES ${CMAKE_BINARY_DIR}/install/zentro.1.gz DESTINATION share/man/man1)
# What lintian is told does not apply to this package, and why.
install(FILES ${PROJECT_SOURCE_DIR}/resources/zentro.lintian-overrides DESTINATION share/lintian/overrides
    RENAME zentro)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The first packaging of this version (the changelog's newest entry).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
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
# The desktop's opener of links and folders, the sound output of the
# notification sounds, and the colour emoji and CJK fonts the texts are
# drawn in where the desktop's font lacks them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, libqt5multimedia5-plugins, fonts-noto-color-emoji, fonts-noto-cjk")
# A build with the tests compiles in switches for testers only: the package
# is cut from one without them (ZentroPackageDepends.cmake refuses it).
set(CPACK_ZENTRO_BUILD_TESTS ${ZENTRO_BUILD_TESTS})
set(CPACK_STRIP_FILES ON)
include(CPack)
