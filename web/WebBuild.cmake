# What the browser build (Emscripten) needs before the tree is added: no tests, benchmarks or
# SDL, and the host's header-only JSON library without the rest of the host's /usr/include
# (glibc's headers would shadow Emscripten's own).
set(CRUSTWICK_TESTS OFF CACHE BOOL "" FORCE)
set(CRUSTWICK_BENCH OFF CACHE BOOL "" FORCE)

find_path(CRUSTWICK_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          NO_DEFAULT_PATH REQUIRED)
set(CRUSTWICK_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${CRUSTWICK_HOST_HEADERS})
file(CREATE_LINK ${CRUSTWICK_JSON_INCLUDE}/nlohmann ${CRUSTWICK_HOST_HEADERS}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${CRUSTWICK_HOST_HEADERS})

# Floating-point to_chars/from_chars, which this Emscripten's libc++ lacks.
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/web/compat/FloatCharconv.h")
