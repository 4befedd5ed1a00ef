# Read by cpack before it builds the Debian package: a build with the tests
# is refused (its own test lets it through), and the package's Depends are
# read by dpkg-shlibdeps from the programs and libraries it holds, with Qt's
# own catalogues, which the program loads for Qt's dialogs and menus.
# (CPack's own reading of them would also add maintainer scripts that call
# ldconfig, for libraries that are the program's own and not on its path.)
if(CPACK_ZENTRO_BUILD_TESTS AND NOT CPACK_ZENTRO_ALLOW_TEST_BUILD)
    message(FATAL_ERROR "This build has the tests, whose switches must not ship: build the package from a "
        "configuration without them (-DCMAKE_BUILD_TYPE=Release -DZENTRO_BUILD_TESTS=OFF)")
endif()
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(_shlibdeps dpkg-shlibdeps)
    if(NOT _shlibdeps)
        message(FATAL_ERROR "dpkg-shlibdeps is needed for the package (scripts/deps installs dpkg-dev)")
    endif()
    file(STRINGS "${CPACK_ZENTRO_BINARY_FILES}" _files)
    set(_work "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps")
    file(MAKE_DIRECTORY "${_work}/debian")
    file(WRITE "${_work}/debian/control" "")
    set(_arguments "")
    foreach(_file IN LISTS _files)
        list(APPEND _arguments "-e${_file}")
    endforeach()
    execute_process(COMMAND ${_shlibdeps} -O --ignore-missing-info ${_arguments}
        WORKING_DIRECTORY "${_work}"
        OUTPUT_VARIABLE _output ERROR_VARIABLE _errors RESULT_VARIABLE _result)
    if(NOT _result EQUAL 0 OR NOT _output MATCHES "shlibs:Depends=([^\n]*)")
        message(FATAL_ERROR "dpkg-shlibdeps failed: ${_errors}")
    endif()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, qttranslations5-l10n")
endif()
