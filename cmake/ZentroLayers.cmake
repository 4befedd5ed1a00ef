# zentro_add_layer(<name> [BELOW <layer>...])
# One layer of the program (README, Layout) as two targets:
# - <name>: an object library. The folders of the layer add their sources
#   to it; it takes the include folders and libraries of the layers below.
# - <name>_shared: the same objects as the shared library lib<name>.so,
#   linked against the layers below only. The tests link these, so a change
#   in one source relinks one library instead of every test program.
# The program itself links the static zentro_core made of every layer's
# objects (zentro_add_core below), so it starts without resolving the
# layers' symbols at load time.
function(zentro_add_layer name)
    cmake_parse_arguments(L "" "" "BELOW" ${ARGN})
    add_library(${name} OBJECT)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON
        UNITY_BUILD ${ZENTRO_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 16)
    # Nothing of ours is meant to be replaced at load time, so the compiler
    # may inline and call directly as it would in the executable.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${name} PRIVATE -fno-semantic-interposition)
    endif()

    # Only the tests link them; a build without tests leaves them out.
    if(ZENTRO_BUILD_TESTS)
        add_library(${name}_shared SHARED)
    else()
        add_library(${name}_shared SHARED EXCLUDE_FROM_ALL)
    endif()
    set_target_properties(${name}_shared PROPERTIES
        OUTPUT_NAME ${name}
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib
        LINK_DEPENDS_NO_SHARED ON)
    # Every symbol a layer uses must come from itself or the layers below:
    # a call up a layer fails this link. (Clang links a sanitizer's runtime
    # into programs only, so its sanitizer builds leave the check out.)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
        target_link_options(${name}_shared PRIVATE "LINKER:-z,defs")
    endif()
    target_link_libraries(${name}_shared PUBLIC ${name})
    foreach(below IN LISTS L_BELOW)
        target_link_libraries(${name} PUBLIC ${below})
        target_link_libraries(${name}_shared PUBLIC ${below}_shared)
    endforeach()
    set_property(GLOBAL APPEND PROPERTY ZENTRO_LAYERS ${name})
endfunction()

# zentro_add_feature(<folder> [BUILDS_ON <folder>...]): one feature folder
# (README, Layout, the feature folders) as zentro_<folder> (objects) and
# zentro_<folder>_shared (lib/libzentro_<folder>.so, -z defs) on the widgets
# layer. The folders it builds on give their usage requirements to the
# objects; their shared libraries are linked PRIVATE, so the -z defs link
# also refuses a symbol of a folder that is reachable only through another
# one's dependencies: each folder names every folder it calls.
function(zentro_add_feature folder)
    cmake_parse_arguments(F "" "" "BUILDS_ON" ${ARGN})
    if(F_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "zentro_add_feature(${folder}): unexpected ${F_UNPARSED_ARGUMENTS}")
    endif()
    set(name zentro_${folder})
    zentro_add_layer(${name} BELOW zentro_widgets)
    foreach(dep IN LISTS F_BUILDS_ON)
        if(NOT TARGET zentro_${dep})
            message(FATAL_ERROR "${name} builds on ${dep}, which is not declared before it")
        endif()
        target_link_libraries(${name} PUBLIC zentro_${dep})
        target_link_libraries(${name}_shared PRIVATE zentro_${dep}_shared)
    endforeach()
    target_precompile_headers(${name} REUSE_FROM zentro_common)
    set_property(GLOBAL APPEND PROPERTY ZENTRO_FEATURES ${name})
endfunction()

# zentro_add_core(<name>): the static library of every layer's objects.
function(zentro_add_core name)
    get_property(layers GLOBAL PROPERTY ZENTRO_LAYERS)
    add_library(${name} STATIC)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${name} PUBLIC ${layers})
endfunction()

# $<LINK_LIBRARY:zentro_needed,lib>: the library stays needed by what links
# it even where nothing of it is called (the linker's --as-needed drops it).
set(CMAKE_LINK_LIBRARY_USING_zentro_needed "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_zentro_needed_SUPPORTED TRUE)
