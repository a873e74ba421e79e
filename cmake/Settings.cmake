# Compiler settings shared by every target.

option(OSTRABAY_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(OSTRABAY_FUZZ "Build the libFuzzer harnesses of tests/fuzz, and nothing else, under the sanitizers" OFF)
option(OSTRABAY_OPTIMISE_ENGINE "Optimise src/engine whatever the build type" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    # ccache caches nothing that uses a precompiled header without the first two.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    CCACHE_DEPEND=1 ${CCACHE})
endif()

# Game rules depend on exact 32-bit float results, so multiplications and additions are never fused.
add_compile_options(-ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp")
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=lld-19)
include_directories(src tools)

if(OSTRABAY_FUZZ)
    # Every object is instrumented for the fuzzer's coverage; only the harnesses link its main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(OSTRABAY_SANITIZE OR OSTRABAY_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

set_property(SOURCE src/engine/core/Application.cpp PROPERTY COMPILE_DEFINITIONS OSTRABAY_VERSION="${PROJECT_VERSION}")
