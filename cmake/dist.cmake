# dist/: what ships. Only the 32-bit release build has this target.
if(NOT (MINGW_ARCH STREQUAL "i686" AND CMAKE_BUILD_TYPE STREQUAL "Release"))
    return()
endif()

set(DIST_DIR ${PROJECT_SOURCE_DIR}/dist)
add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DIST_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy install.cmd uninstall.cmd ${DIST_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/scripts/dist)

function(ship target description)
    configure_file(cmake/version.rc.in ${target}Version.rc @ONLY)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/${target}Version.rc)
    add_dependencies(dist ${target})
    add_custom_command(TARGET dist POST_BUILD
        COMMAND ${CMAKE_STRIP} -o ${DIST_DIR}/${target}.dll $<TARGET_FILE:${target}>)
endfunction()

ship(Quillmark "Quillmark add-in for Microsoft Word")
ship(Ravelink "Ravelink data provider")
ship(QVTools "Quillmark process window")
