set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Fused multiply-adds would make a battle depend on the optimiser, and a recording must replay in any build.
add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off -fno-semantic-interposition)

# What the game, its tools and its tests are built with. The baker stays out: it is always optimised.
add_library(lanehold_checks INTERFACE)
if(LANEHOLD_SANITIZE)
    add_compile_options(-Werror)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
    target_compile_options(lanehold_checks INTERFACE ${sanitizers})
    target_link_options(lanehold_checks INTERFACE ${sanitizers})
endif()
if(LANEHOLD_FUZZ)
    target_compile_options(lanehold_checks INTERFACE -fsanitize=fuzzer-no-link)
endif()
