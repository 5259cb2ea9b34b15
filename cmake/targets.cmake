# The few kinds of target this project has.

set(OXEL_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <expected> <filesystem> <functional> <map> <mutex> <optional> <ranges> <set>
    <span> <string> <string_view> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <nlohmann/json.hpp>)

# oxel_library(<name> [LINKS <library>...]): the sources of the calling folder as one library.
function(oxel_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LINKS)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  if(name STREQUAL "support")
    target_precompile_headers(${name} PRIVATE ${OXEL_PRECOMPILED_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM support)
  endif()
  set_property(TARGET ${name} PROPERTY OPTIMIZE_DEPENDENCIES ON)
endfunction()

# oxel_embed(<name> DIRECTORY <dir> [EXCLUDE <regex>] DEPENDS <file>...): a library that holds the files below <dir>
# as the table `oxel_<name>` with `oxel_<name>_count` rows; see support/assets.h.
function(oxel_embed name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIRECTORY;EXCLUDE" DEPENDS)
  set(script ${PROJECT_SOURCE_DIR}/cmake/embed.cmake)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.s)
  # Removing a file changes this list, and so rebuilds the table too.
  file(CONFIGURE OUTPUT ${output}.inputs CONTENT "${arg_DEPENDS}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DSYMBOL=oxel_${name} -DDIRECTORY=${arg_DIRECTORY} -DEXCLUDE=${arg_EXCLUDE}
            -DOUTPUT=${output} -P ${script}
    DEPENDS ${script} ${output}.inputs ${arg_DEPENDS}
    COMMENT "Embedding ${name}"
    VERBATIM)
  add_library(${name} STATIC ${output})
endfunction()
