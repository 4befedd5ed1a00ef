# zentro_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>] [TIMEOUT <s>] [NO_CORE])
# One QtTest executable per test file. Each test runs through RunTest.sh,
# which gives it a fresh private HOME, XDG folders and TMPDIR, so no test sees
# another's settings or log files. A test that cannot run here (a tool it
# needs is missing) exits with 77, which CTest reports as a skip, not a pass:
# the tests' main functions (tests/kit/TestMain.h) turn a run that only
# skipped into 77.
set(ZENTRO_RUN_TEST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/RunTest.sh)
set(ZENTRO_TEST_KIT_DIR ${CMAKE_CURRENT_LIST_DIR}/../tests/kit)

# What every test links: its main function, the guard against requests to
# outside hosts and the proxy it and the route test use.
function(zentro_test_kit)
    if(TARGET zentro_testkit)
        return()
    endif()
    add_library(zentro_testkit STATIC ${ZENTRO_TEST_KIT_DIR}/TestMain.h ${ZENTRO_TEST_KIT_DIR}/TestMain.cpp
        ${ZENTRO_TEST_KIT_DIR}/OutsideRequestGuard.h ${ZENTRO_TEST_KIT_DIR}/OutsideRequestGuard.cpp
        ${ZENTRO_TEST_KIT_DIR}/TestProxy.h ${ZENTRO_TEST_KIT_DIR}/TestProxy.cpp)
    target_link_libraries(zentro_testkit PUBLIC Qt5::Test PRIVATE Qt5::Widgets Qt5::Network)
    target_include_directories(zentro_testkit PUBLIC ${ZENTRO_TEST_KIT_DIR})
    # The English catalogue for the tests that do not link the program's
    # resources: built before any test, since every test links the kit.
    if(NOT ZENTRO_CATALOGUE_DIR OR NOT TARGET zentro_catalogues)
        message(FATAL_ERROR "The tests are added before the catalogues (resources/CMakeLists.txt)")
    endif()
    target_compile_definitions(zentro_testkit PRIVATE ZENTRO_TEST_CATALOGUE_DIR="${ZENTRO_CATALOGUE_DIR}")
    add_dependencies(zentro_testkit zentro_catalogues)
endfunction()

# The headers nearly every test includes, compiled once for all of them.
function(zentro_test_pch)
    if(TARGET zentro_testpch)
        return()
    endif()
    set(_src ${CMAKE_BINARY_DIR}/zentro_testpch.cpp)
    file(CONFIGURE OUTPUT ${_src} CONTENT "// The precompiled header of the tests is built from this file.\n")
    add_library(zentro_testpch STATIC ${_src})
    set_target_properties(zentro_testpch PROPERTIES AUTOMOC OFF)
    zentro_test_unoptimised(zentro_testpch)
    target_link_libraries(zentro_testpch PRIVATE Qt5::Test zentro_shared)
    target_precompile_headers(zentro_testpch PRIVATE
        <QtTest/QtTest> <QtCore/QObject> <QtCore/QString> <QtCore/QByteArray> <QtCore/QVariant>
        <QtCore/QList> <QtCore/QVector> <QtCore/QMap> <QtCore/QHash> <QtCore/QFile> <QtCore/QDir>
        <QtCore/QTemporaryDir> <QtCore/QJsonObject> <QtCore/QJsonArray> <QtCore/QJsonDocument>
        <QtWidgets/QWidget> <QtWidgets/QApplication> <memory> <functional>)
endfunction()

# A test's own code waits on the program and the service far more than it
# computes, and the optimiser and the debug information took half of its
# compile time: it is built without either (the program's libraries it
# tests keep both; QtTest names the file and line of a failed check
# itself). Sanitizer builds leave the tests as the build type has them: at
# -O0 and -Og, GCC 12's bounds check misreads the index of a call through
# an array of member function pointers and reports a false overflow. The
# checked C library calls need the optimiser, so the property also leaves
# them out (cmake/ZentroHardening.cmake).
function(zentro_test_unoptimised target)
    if(NOT ZENTRO_SANITIZE AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
        target_compile_options(${target} PRIVATE -O0 -g0)
        set_target_properties(${target} PROPERTIES ZENTRO_UNOPTIMISED ON)
    endif()
endfunction()

function(zentro_add_test)
    cmake_parse_arguments(T "NO_CORE" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    zentro_test_unoptimised(${T_NAME})
    zentro_test_kit()
    target_link_libraries(${T_NAME} PRIVATE Qt5::Test zentro_testkit ${T_LIBS})
    if(TARGET zentro_testservice)
        target_link_libraries(${T_NAME} PRIVATE zentro_testservice)
    endif()
    if(NOT T_NO_CORE)
        target_link_libraries(${T_NAME} PRIVATE zentro_shared)
        zentro_test_pch()
        target_precompile_headers(${T_NAME} REUSE_FROM zentro_testpch)
        # AUTOMOC's collection of a test is nearly always empty (the test
        # includes its own moc file); loading the precompiled header for it
        # took longer than building the rest of it.
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_autogen/mocs_compilation.cpp
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    add_test(NAME ${T_NAME}
        COMMAND sh ${ZENTRO_RUN_TEST_SCRIPT} ${CMAKE_BINARY_DIR}/testhome/${T_NAME} $<TARGET_FILE:${T_NAME}>)
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} SKIP_RETURN_CODE 77)
endfunction()
