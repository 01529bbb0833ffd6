set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
# Every program finds the archives in the folder "assets" beside it.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 sees these faults in correct uses of std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
    add_compile_options("$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
endif()

if(MARCHLINE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # The runtime takes the start and size of a block of thread-local storage that a library opened at run time (the
    # GL driver's) asks for from a header that it guesses lies before the block, whenever the block begins 16 bytes
    # into a page. Its own allocator hands out such blocks, the guess reads what is not there, and the leak check at
    # exit crashes on it. Without that guess the check still looks into those blocks, as into everything that the
    # dynamic linker allocates. Every program links this.
    file(CONFIGURE OUTPUT sanitizer_options.cpp CONTENT [[
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
]])
    set(MARCHLINE_SANITIZER_OPTIONS ${PROJECT_BINARY_DIR}/sanitizer_options.cpp)
endif()

if(MARCHLINE_FUZZ)
    # Everything is instrumented for the fuzzers; only they link the fuzzing engine. Clang 14 cannot put UBSan and
    # coverage together on a coroutine, so UBSan is left to the replays of the corpus in the sanitize build.
    add_compile_options(-fsanitize=fuzzer-no-link,address -Wno-implicit-const-int-float-conversion)
    add_link_options(-fsanitize=address)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    # By default mold links in a child process and returns as soon as the child says the file is written, leaving the
    # child to end on its own. The build runs pack the moment it is linked, so a link ends only when the process that
    # wrote the file has exited, and the system has let go of everything it held.
    add_link_options(-fuse-ld=mold -Wl,--no-fork)
endif()
