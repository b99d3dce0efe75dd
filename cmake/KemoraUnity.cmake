# Batched compilation: most of a source file's compile time is parsing the Qt and standard headers
# (about 80 % for a typical file here), so the .cpp files of a target are compiled in batches of
# about KEMORA_UNITY_BATCH, each batch one generated file that includes them.
#
# CMake's own UNITY_BUILD writes absolute paths into its batch files, which makes every clone's
# objects differ and defeats ccache across clones; these batches include the sources by their path
# from the source folder, so two clones generate identical files. The sources stay in the target
# (as header-only) so that automoc still scans them.
#
# Where a batch ends depends on the paths near it only, never on a file's position in the whole
# list: the sorted list (files of a folder stay together and share their headers) is cut after every
# file whose path hash is the smallest within KEMORA_UNITY_BATCH/2 - 1 files on either side. Adding
# or removing a file moves at most the cuts next to it, so it changes its own batch (rarely a
# neighbour too) and every other batch keeps its file, its object and its ccache entry. Cuts come at
# least that window apart, about one in KEMORA_UNITY_BATCH - 1 files, and a batch that reaches twice
# KEMORA_UNITY_BATCH is cut there. A batch file is named after the hash of its first source, so a
# new batch does not rename the others.
#
# A source that must be compiled alone (for example one with compile flags of its own) can set the
# source property KEMORA_NO_UNITY.
#
# File-local names of two files must never meet, whichever batch a later change puts them in: the
# target `kemora_batch_check` (run by scripts/test) checks the syntax of every target's batchable
# sources as ONE translation unit, so any clash fails now instead of on the day a batch reshuffles.
option(KEMORA_UNITY "Compile the sources of a target in batches" ON)
# A hundred and twenty-eight, by measurement: against eight, a batch of sixteen took 11-36 % less CPU
# than the two batches of eight it replaces (the headers and the record templates are paid once
# instead of twice); thirty-two against sixteen, two whole builds side by side on two cores each: 8 %
# less CPU; sixty-four against thirty-two, the core library built side by side: 14 % less; 128
# against sixty-four, the two libraries' compiles 14 % less (docs/architecture.md, "Build time").
# kemora_core is then one batch, which the other core works beside (kemora_ui's batches no longer
# wait for its link). An edit recompiles its whole batch, one to three minutes of a core at -O0:
# for a quick edit loop, configure a build folder of your own with -DKEMORA_UNITY_BATCH=16 and
# -DKEMORA_TEST_UNITY_BATCH=16 (the shared test objects' own size, tests/CMakeLists.txt), or
# KEMORA_UNITY=OFF. The release preset takes sixty-four: at -O2 code generation is most of a batch,
# so the halves cost about 2 % more CPU, and kemora_core's longest batch takes about 190 s of a core
# where its one batch ran 600 s beside the others and ended a two-core build alone (docs/build-time.md).
set(KEMORA_UNITY_BATCH 128 CACHE STRING "Source files per batch (on average)")

if(NOT TARGET kemora_batch_check)
  add_custom_target(kemora_batch_check)
endif()

# 28 bits of the MD5 of a path, as a number.
function(_kemora_path_hash out path)
  string(MD5 digest "${path}")
  string(SUBSTRING "${digest}" 0 7 digest)
  math(EXPR number "0x${digest}")
  set(${out} ${number} PARENT_SCOPE)
endfunction()

# The moc output of a source's own header (`x.h` beside `x.cpp`, when it declares a Q_OBJECT, Q_GADGET
# or Q_NAMESPACE), as an include line for the source's batch, or nothing. Automoc puts every moc output
# that no source includes into one mocs_compilation.cpp per target: for kemora_ui some 500 of them,
# which parsed every header of the library again in one translation unit, the longest compile of the
# build. Included in the batch, the moc code is compiled where its header is parsed already. A header
# that gains a macro later only goes to mocs_compilation.cpp until the next configure.
function(_kemora_batch_moc out rel)
  set(${out} "" PARENT_SCOPE)
  string(REGEX REPLACE "\\.cpp$" ".h" header "${rel}")
  if(NOT EXISTS "${CMAKE_SOURCE_DIR}/${header}")
    return()
  endif()
  file(STRINGS "${CMAKE_SOURCE_DIR}/${header}" macros
       REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_NAMESPACE_EXPORT)([^A-Za-z0-9_]|$)" LIMIT_COUNT 1)
  if(macros)
    get_filename_component(dir "${header}" DIRECTORY)
    get_filename_component(base "${header}" NAME_WE)
    set(${out} "#include \"${dir}/moc_${base}.cpp\"\n" PARENT_SCOPE)
  endif()
endfunction()

# kemora_unity(<target> [BATCH <files>]): BATCH, where given, is the target's own batch size in place
# of KEMORA_UNITY_BATCH.
function(kemora_unity target)
  if(NOT KEMORA_UNITY)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BATCH" "")
  set(batch ${KEMORA_UNITY_BATCH})
  if(arg_BATCH)
    set(batch ${arg_BATCH})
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
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${source}")
    list(APPEND batchable "${rel}")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  # Relative paths sort the same in every clone.
  list(SORT batchable)
  list(LENGTH batchable count)
  if(count LESS 2)
    # Nothing to batch: compile the one source as itself again.
    foreach(rel IN LISTS batchable)
      set_source_files_properties("${CMAKE_SOURCE_DIR}/${rel}" TARGET_DIRECTORY ${target}
                                  PROPERTIES HEADER_FILE_ONLY OFF)
    endforeach()
    return()
  endif()

  set(hashes)
  foreach(rel IN LISTS batchable)
    _kemora_path_hash(hash "${rel}")
    list(APPEND hashes ${hash})
  endforeach()
  math(EXPR window "${batch} / 2 - 1")
  if(window LESS 1)
    set(window 1)
  endif()
  math(EXPR longest "${batch} * 2")
  math(EXPR last "${count} - 1")

  set(batch_files)
  set(content "")
  set(mocs "")
  set(size 0)
  set(whole "")
  foreach(i RANGE ${last})
    list(GET batchable ${i} rel)
    list(GET hashes ${i} hash)
    if(size EQUAL 0)
      string(MD5 name "${rel}")
      string(SUBSTRING "${name}" 0 8 name)
    endif()
    string(APPEND content "#include \"${rel}\"\n")
    string(APPEND whole "#include \"${rel}\"\n")
    _kemora_batch_moc(moc "${rel}")
    string(APPEND mocs "${moc}")
    math(EXPR size "${size} + 1")
    # A cut after this file when its hash is the least of its whole neighbourhood (so none within
    # the window of either end of the list, whose last file closes the last batch).
    math(EXPR from "${i} - ${window}")
    math(EXPR to "${i} + ${window}")
    set(cut FALSE)
    if(from GREATER_EQUAL 0 AND to LESS_EQUAL last)
      set(cut TRUE)
      foreach(j RANGE ${from} ${to})
        list(GET hashes ${j} other)
        if(other LESS hash)
          set(cut FALSE)
          break()
        endif()
      endforeach()
    endif()
    if(cut OR size GREATER_EQUAL longest OR i EQUAL last)
      set(file "${CMAKE_BINARY_DIR}/unity/${target}_${name}.cpp")
      file(CONFIGURE OUTPUT "${file}" CONTENT "${content}${mocs}" @ONLY)
      list(APPEND batch_files "${file}")
      set(content "")
      set(mocs "")
      set(size 0)
    endif()
  endforeach()
  target_sources(${target} PRIVATE ${batch_files})
  # The batch files include the sources by their path from the source folder.
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  # GCC takes every file but the batch file for a header, and warns when a type there (a coroutine
  # frame, say) uses the anonymous namespace: right for headers, wrong for the sources of a batch.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()

  set(whole_file "${CMAKE_BINARY_DIR}/unity/${target}_whole.cpp")
  file(CONFIGURE OUTPUT "${whole_file}" CONTENT "${whole}" @ONLY)
  # Its flags are the target's, read once the folder has set them all.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _kemora_batch_check ${target} \"${whole_file}\")")
endfunction()

# The syntax check of a target's sources as one translation unit: an object library that is never
# linked, compiled by cmake/syntax-only (no code generated; ninja's dependency file still tracks the
# headers, so it runs again only when one of them changes).
function(_kemora_batch_check target whole_file)
  set(check ${target}_batch_check)
  add_library(${check} OBJECT EXCLUDE_FROM_ALL "${whole_file}")
  set_target_properties(${check} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
                        POSITION_INDEPENDENT_CODE ON
                        CXX_COMPILER_LAUNCHER "${CMAKE_SOURCE_DIR}/cmake/syntax-only")
  foreach(property CXX_STANDARD CXX_STANDARD_REQUIRED CXX_EXTENSIONS)
    get_target_property(value ${target} ${property})
    if(NOT value STREQUAL "value-NOTFOUND")
      set_target_properties(${check} PROPERTIES ${property} "${value}")
    endif()
  endforeach()
  # The target's flags with those its libraries pass on, read through generator expressions: linking
  # the libraries would make the check wait for them to be built.
  target_include_directories(${check} SYSTEM PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${check} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  target_compile_options(${check} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>)
  # Test files include the moc output of their own classes.
  get_target_property(automoc ${target} AUTOMOC)
  if(automoc)
    get_target_property(binary_dir ${target} BINARY_DIR)
    target_include_directories(${check} PRIVATE "${binary_dir}/${target}_autogen/include")
    add_dependencies(${check} ${target}_autogen)
  endif()
  add_dependencies(kemora_batch_check ${check})
endfunction()
