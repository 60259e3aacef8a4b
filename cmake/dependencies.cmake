# Both libraries are compiled from the sources that scripts/setup provides.
set(PUGIXML_DIR ${PROJECT_SOURCE_DIR}/build/deps/pugixml/src)
add_library(pugixml STATIC ${PUGIXML_DIR}/pugixml.cpp)
target_include_directories(pugixml SYSTEM PUBLIC ${PUGIXML_DIR})
target_compile_definitions(pugixml PUBLIC PUGIXML_WCHAR_MODE)
# Every document takes a whole page, and a report holds thousands of tiny member lists in a 32-bit process.
target_compile_definitions(pugixml PRIVATE PUGIXML_MEMORY_PAGE_SIZE=4096)
target_compile_options(pugixml PRIVATE -O2 -fno-sanitize=undefined)

set(GOOGLETEST_DIR /usr/src/googletest)
add_library(googletest STATIC EXCLUDE_FROM_ALL
    ${GOOGLETEST_DIR}/googletest/src/gtest-all.cc ${GOOGLETEST_DIR}/googlemock/src/gmock-all.cc)
target_include_directories(googletest
    SYSTEM PUBLIC ${GOOGLETEST_DIR}/googletest/include ${GOOGLETEST_DIR}/googlemock/include
    PRIVATE ${GOOGLETEST_DIR}/googletest ${GOOGLETEST_DIR}/googlemock)
target_compile_options(googletest PRIVATE -fno-sanitize=undefined)
