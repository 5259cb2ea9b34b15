# Language level, warnings, sanitizers and the tools that make builds quick.

set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# The optimiser of g++ 12 sees overflows in correct uses of std::string.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -D_GLIBCXX_ASSERTIONS")  # For a debugger, configure with -DCMAKE_CXX_FLAGS=-g.

# Results must not depend on whether the processor fuses multiplications and additions.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-ffp-contract=off>")
# Designated initializers leave members out on purpose; the other two misfire on std::string and
# std::optional in g++ 12.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wno-missing-field-initializers;-Wno-restrict;-Wno-maybe-uninitialized>")

if(OXEL_SANITIZE)
  add_compile_options(-g1 -fsanitize=${OXEL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${OXEL_SANITIZE})
endif()

if(OXEL_FUZZ)
  # Warnings are g++'s business. libFuzzer needs the coverage of every library.
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-O1;-w;-fpch-instantiate-templates;-fsanitize=fuzzer-no-link>")
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT OXEL_FUZZ)
  # Relative paths let clones share the cache; the sloppiness is what precompiled headers need.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_library(UNISTRING libunistring.a REQUIRED)
