# A target is a folder: every .cpp under it belongs to it, so a new file needs no line here.

# The library headers that nearly every file needs are parsed once.
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(common_headers PRIVATE fmt::fmt)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <string> <vector>
    <boost/describe.hpp> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(marchline_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/tools/[a-z]+/Main.cpp$")
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${target} PRIVATE src tools)
    target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

function(marchline_library target folder)
    add_library(${target} STATIC)
    marchline_sources(${target} ${folder})
    target_link_libraries(${target} ${ARGN})
endfunction()

function(marchline_executable target folder)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder})
        return()
    endif()
    add_executable(${target} ${MARCHLINE_SANITIZER_OPTIONS})
    marchline_sources(${target} ${folder})
    target_link_libraries(${target} PRIVATE ${ARGN})
    add_dependencies(${target} assets)
endfunction()

# A tool is a library, `<name>_core`, which tests can use, and a Main.cpp.
function(marchline_tool target folder)
    marchline_library(${target}_core ${folder} ${ARGN})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/Main.cpp)
        return()
    endif()
    add_executable(${target} ${folder}/Main.cpp ${MARCHLINE_SANITIZER_OPTIONS})
    target_include_directories(${target} PRIVATE src tools)
    target_link_libraries(${target} PRIVATE ${target}_core)
    if(NOT target STREQUAL "pack")
        add_dependencies(${target} assets)
    endif()
endfunction()

# The tests of folders named in MARCHLINE_LONG_TESTS, longest first, start before the rest and in that order: a fresh
# build has no times of earlier runs for CTest to order them by, and the longest would otherwise start last and keep
# the rest waiting.
function(marchline_tests folder)
    marchline_executable(${folder}_tests tests/${folder} ${ARGN} test_support GTest::gmock_main)
    list(LENGTH MARCHLINE_LONG_TESTS long)
    list(FIND MARCHLINE_LONG_TESTS ${folder} place)
    set(cost 1)
    if(place GREATER_EQUAL 0)
        math(EXPR cost "100 * (${long} - ${place})")
    endif()
    if(TARGET ${folder}_tests)
        gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
            PROPERTIES TIMEOUT 600 COST ${cost})
    endif()
endfunction()
