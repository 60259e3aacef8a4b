# The kinds of target in this project. Each takes every source file of the calling folder.

set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

# Precompiled headers halve a clean build. A compiler cache does better without them.
if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()
file(CONFIGURE OUTPUT ${GENERATED_DIR}/empty.cpp CONTENT "")
add_library(common_headers OBJECT EXCLUDE_FROM_ALL ${GENERATED_DIR}/empty.cpp)
target_precompile_headers(common_headers PRIVATE cmake/precompiled.h)

# The code of the tests themselves is compiled for a quick build.
set(TEST_OPTIONS $<$<COMPILE_LANGUAGE:CXX>:-O0> $<$<COMPILE_LANGUAGE:CXX>:-fno-sanitize=undefined>)
add_library(test_headers OBJECT EXCLUDE_FROM_ALL ${GENERATED_DIR}/empty.cpp)
target_precompile_headers(test_headers PRIVATE cmake/precompiled.h <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE googletest)
target_compile_options(test_headers PRIVATE ${TEST_OPTIONS})

# Adds every subfolder of the given folders that has a CMakeLists.txt.
function(add_folders)
    list(TRANSFORM ARGN APPEND /*/CMakeLists.txt OUTPUT_VARIABLE patterns)
    file(GLOB lists CONFIGURE_DEPENDS ${patterns})
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# add_folder_library(NAME DEPENDENCY...): a static library.
function(add_folder_library name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM common_headers)
    target_link_libraries(${name} PUBLIC ${ARGN})

    # A linker takes nothing from an archive that no symbol asks for, so resources go to it as objects.
    file(GLOB resources CONFIGURE_DEPENDS *.rc)
    if(resources)
        add_library(${name}_resources OBJECT ${resources})
        target_include_directories(${name}_resources PRIVATE . ${PROJECT_SOURCE_DIR}/src)
        target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_resources>)
        add_dependencies(${name} ${name}_resources)
        # windres does not report what a script includes.
        file(GLOB included CONFIGURE_DEPENDS *Ids.h ${PROJECT_SOURCE_DIR}/src/platform/uTemplates.h)
        set_property(SOURCE ${resources} APPEND PROPERTY OBJECT_DEPENDS ${included})
    endif()
endfunction()

# add_com_library(NAME SOURCE...): NAME.dll with the four exports of an in-process COM server.
function(add_com_library name)
    file(GLOB entry_points ${PROJECT_SOURCE_DIR}/src/platform/dll/*)
    add_library(${name} MODULE ${ARGN} ${entry_points})
    target_precompile_headers(${name} REUSE_FROM common_headers)
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_link_libraries(${name} PRIVATE platform)
    target_link_options(${name} PRIVATE -Wl,--enable-stdcall-fixup)
    add_dependencies(com_libraries ${name})
endfunction()
add_custom_target(com_libraries)

# Runs widl on a file of the calling folder. Imports come from Wine's IDL files and from src/contracts.
function(run_widl idl output mode)
    cmake_path(GET output PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    file(GLOB contracts ${PROJECT_SOURCE_DIR}/src/contracts/*.idl)
    add_custom_command(OUTPUT ${output} DEPENDS ${idl} ${contracts}
        COMMAND ${WIDL} ${mode} -I /usr/include/wine/wine/windows -I ${PROJECT_SOURCE_DIR}/src/contracts
            -L /usr/lib/x86_64-linux-gnu/wine/x86_64-windows -o ${output} ${idl}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# add_type_library(TARGET IDL): embeds the type library of IDL in a COM library, which then registers it.
function(add_type_library target idl)
    set(library ${CMAKE_CURRENT_BINARY_DIR}/${target}.tlb)
    set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}TypeLibrary.rc)
    run_widl(${idl} ${library} -t)
    file(CONFIGURE OUTPUT ${resource} CONTENT "1 TYPELIB \"${library}\"\n")
    set_source_files_properties(${resource} PROPERTIES OBJECT_DEPENDS ${library})
    target_sources(${target} PRIVATE ${resource} ${library})
endfunction()

# add_folder_tests(NAME DEPENDENCY...): the GoogleTest program NAME_tests.
function(add_folder_tests name)
    if(CMAKE_BUILD_TYPE STREQUAL "Checked")
        file(GLOB sources CONFIGURE_DEPENDS *.cpp)
        add_executable(${name}_tests ${sources})
        target_link_libraries(${name}_tests PRIVATE test_main ${ARGN})
        target_compile_options(${name}_tests PRIVATE ${TEST_OPTIONS})
        target_precompile_headers(${name}_tests REUSE_FROM test_headers)
        add_dependencies(${name}_tests com_libraries)
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine $<TARGET_FILE:${name}_tests>)
    endif()
endfunction()

# add_folder_bench(NAME DEPENDENCY...): the program NAME_bench, which scripts/bench runs.
function(add_folder_bench name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_bench EXCLUDE_FROM_ALL ${sources})
    target_link_libraries(${name}_bench PRIVATE bench_main ${ARGN})
    add_dependencies(benches ${name}_bench)
endfunction()
add_custom_target(benches)
add_dependencies(benches com_libraries)
