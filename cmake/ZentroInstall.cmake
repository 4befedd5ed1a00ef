# Where an installation puts the program: everything it runs and reads
# beside it in lib/zentro/ (it looks for its helpers, its web and sound modules, the
# key-hook library and its picture and sound folders in its own folder),
# bin/zentro a relative link to it, and the desktop's menu entry and icons.
# Targets are named here, not in their folders.

set(ZENTRO_INSTALL_PROGRAM_DIR lib/zentro)

install(TARGETS zentro pellam mostrin RUNTIME DESTINATION ${ZENTRO_INSTALL_PROGRAM_DIR})
install(TARGETS zentro_web zentro_sound drumley LIBRARY DESTINATION ${ZENTRO_INSTALL_PROGRAM_DIR})
# A stripped installation (the package's) also leaves out the compiler's and
# the linker's version notes, as Debian's own packages do.
foreach(_target zentro pellam mostrin zentro_web zentro_sound drumley)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZENTRO_INSTALL_PROGRAM_DIR}/$<TARGET_FILE_NAME:${_target}>\"
        COMMAND_ERROR_IS_FATAL ANY)
endif()")
endforeach()

set(_resources ${PROJECT_SOURCE_DIR}/resources)
# (The emoji pictures' licence is in the package's copyright file.)
install(DIRECTORY ${_resources}/image/emoji ${_resources}/image/custom
    DESTINATION ${ZENTRO_INSTALL_PROGRAM_DIR}/image PATTERN LICENSE-OFL.txt EXCLUDE)
install(FILES ${_resources}/image/loading.png DESTINATION ${ZENTRO_INSTALL_PROGRAM_DIR}/image)
install(DIRECTORY ${_resources}/sound DESTINATION ${ZENTRO_INSTALL_PROGRAM_DIR})

# A relative link, so the tree works wherever it is unpacked.
set(_link ${CMAKE_BINARY_DIR}/install/zentro)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
file(CREATE_LINK ../${ZENTRO_INSTALL_PROGRAM_DIR}/zentro ${_link} SYMBOLIC)
install(FILES ${_link} DESTINATION bin)

# The menu entry (Exec=zentro %u, the program's own URL scheme) and the icon
# that skingen draws at 16 to 256 pixels.
install(FILES ${_resources}/zentro.desktop DESTINATION share/applications)
install(DIRECTORY ${_resources}/icons/hicolor DESTINATION share/icons)
