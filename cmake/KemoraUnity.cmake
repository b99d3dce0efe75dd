# Batched compilation: most of a source file's compile time is parsing the Qt and standard headers
# (about 80 % for a typical file here), so the .cpp files of a target are compiled in batches of
# KEMORA_UNITY_BATCH, each batch one generated file that includes them.
#
# CMake's own UNITY_BUILD writes absolute paths into its batch files, which makes every clone's
# objects differ and defeats ccache across clones; these batches include the sources by their path
# from the source folder, so two clones generate identical files. The sources stay in the target
# (as header-only) so that automoc still scans them.
#
# A source that must be compiled alone (for example one that defines a name another file of its
# batch also defines) can set the source property KEMORA_NO_UNITY.
option(KEMORA_UNITY "Compile the sources of a target in batches" ON)
set(KEMORA_UNITY_BATCH 8 CACHE STRING "Source files per batch")

function(kemora_unity target)
  if(NOT KEMORA_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(batchable)
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    if(NOT source MATCHES "\\.cpp$" OR NOT source MATCHES "^${CMAKE_SOURCE_DIR}/")
      continue()
    endif()
    get_source_file_property(alone "${source}" KEMORA_NO_UNITY)
    if(alone)
      continue()
    endif()
    list(APPEND batchable "${source}")
  endforeach()
  list(SORT batchable)
  list(LENGTH batchable count)
  if(count LESS 2)
    return()
  endif()
  set(index 0)
  set(in_batch 0)
  set(content "")
  set(batch_files)
  foreach(source IN LISTS batchable)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${source}")
    string(APPEND content "#include \"${rel}\"\n")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL KEMORA_UNITY_BATCH)
      set(file "${CMAKE_BINARY_DIR}/unity/${target}_${index}.cpp")
      file(CONFIGURE OUTPUT "${file}" CONTENT "${content}" @ONLY)
      list(APPEND batch_files "${file}")
      math(EXPR index "${index} + 1")
      set(in_batch 0)
      set(content "")
    endif()
  endforeach()
  if(in_batch GREATER 0)
    set(file "${CMAKE_BINARY_DIR}/unity/${target}_${index}.cpp")
    file(CONFIGURE OUTPUT "${file}" CONTENT "${content}" @ONLY)
    list(APPEND batch_files "${file}")
  endif()
  target_sources(${target} PRIVATE ${batch_files})
  # The batch files include the sources by their path from the source folder.
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  # GCC takes every file but the batch file for a header, and warns when a type there (a coroutine
  # frame, say) uses the anonymous namespace: right for headers, wrong for the sources of a batch.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
