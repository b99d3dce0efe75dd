# ccache keeps rebuilds and CI runs fast, and must hit across clones of the same commit (CI builds a
# fresh clone in another folder), precompiled headers included: cmake/ccache-launcher gives every
# clone the same command line and the same digest of each precompiled header, and -ffile-prefix-map
# keeps absolute paths out of the objects (__FILE__ and debug info name files relative to the source
# folder).
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(_launcher "${CMAKE_SOURCE_DIR}/cmake/ccache-launcher;${CMAKE_SOURCE_DIR};${CMAKE_BINARY_DIR};${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${_launcher}")
  set(CMAKE_C_COMPILER_LAUNCHER "${_launcher}")
  # ccache takes a precompiled header (cmake/KemoraPch.cmake) only without its build time inside.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()
add_compile_options("-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=")
