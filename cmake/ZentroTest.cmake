# zentro_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>] [TIMEOUT <s>] [NO_CORE])
# One QtTest executable per test file. Each test runs through RunTest.cmake,
# which gives it a fresh private HOME, XDG folders and TMPDIR, so no test sees
# another's settings or log files. A test that cannot run here (a tool it
# needs is missing) exits with 77, which CTest reports as a skip, not a pass.
set(ZENTRO_RUN_TEST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/RunTest.cmake)

function(zentro_add_test)
    cmake_parse_arguments(T "NO_CORE" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt5::Test ${T_LIBS})
    if(TARGET zentro_testservice)
        target_link_libraries(${T_NAME} PRIVATE zentro_testservice)
    endif()
    if(NOT T_NO_CORE)
        target_link_libraries(${T_NAME} PRIVATE zentro_core)
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    add_test(NAME ${T_NAME}
        COMMAND ${CMAKE_COMMAND}
            -DTEST_EXE=$<TARGET_FILE:${T_NAME}>
            -DTEST_HOME=${CMAKE_BINARY_DIR}/testhome/${T_NAME}
            -P ${ZENTRO_RUN_TEST_SCRIPT})
    # The wrapper script can only end with 0 or 1, so it names a skip in its
    # output instead of passing the exit code on.
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT}
        SKIP_REGULAR_EXPRESSION "ZENTRO_TEST_SKIPPED")
endfunction()
