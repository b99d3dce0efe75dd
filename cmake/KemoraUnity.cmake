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
    # Sources of this tree only (a plain prefix test: the folder's name may hold regex characters).
    string(FIND "${source}" "${CMAKE_SOURCE_DIR}/" at)
    if(NOT source MATCHES "\\.cpp$" OR NOT at EQUAL 0)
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
  set(position 0)
  set(indices)
  foreach(source IN LISTS batchable)
    math(EXPR index "${position} / ${KEMORA_UNITY_BATCH}")
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${source}")
    string(APPEND content_${index} "#include \"${rel}\"\n")
    list(APPEND indices ${index})
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR position "${position} + 1")
  endforeach()
  list(REMOVE_DUPLICATES indices)
  set(batch_files)
  foreach(index IN LISTS indices)
    set(file "${CMAKE_BINARY_DIR}/unity/${target}_${index}.cpp")
    file(CONFIGURE OUTPUT "${file}" CONTENT "${content_${index}}" @ONLY)
    list(APPEND batch_files "${file}")
  endforeach()
  target_sources(${target} PRIVATE ${batch_files})
  # The batch files include the sources by their path from the source folder.
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  # GCC takes every file but the batch file for a header, and warns when a type there (a coroutine
  # frame, say) uses the anonymous namespace: right for headers, wrong for the sources of a batch.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
