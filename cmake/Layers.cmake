# Parsing these is half of the work of compiling a typical source, so each layer does it once.
set(LANEHOLD_STANDARD_HEADERS
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <ranges> <set> <span> <string> <string_view>
    <unordered_map> <vector>)

# lanehold_layer(<folder> [USES <target>...])
#
# Makes the object library lanehold_<folder> of every source below <folder>. Object libraries keep the static objects
# through which classes register themselves. A layer's headers are reachable only through a link that holds nothing
# else, so an include that points at a layer not named under USES fails to build.
function(lanehold_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(include_root ${PROJECT_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)

    add_library(lanehold_${folder} OBJECT ${sources})
    target_include_directories(lanehold_${folder} PUBLIC ${include_root})
    target_link_libraries(lanehold_${folder} PUBLIC lanehold_checks ${layer_USES})
    target_precompile_headers(lanehold_${folder} PRIVATE ${LANEHOLD_STANDARD_HEADERS})
endfunction()
