# Automoc through cmake/moc_project_includes.sh.in: moc without the system include folders, which
# made automoc cost as much as compiling the whole library. Call after every target is defined.
get_target_property(KEMORA_REAL_MOC Qt6::moc IMPORTED_LOCATION)
if(NOT KEMORA_REAL_MOC)
  return()
endif()
set(kemora_moc_wrapper "${CMAKE_BINARY_DIR}/moc_project_includes")
configure_file("${CMAKE_SOURCE_DIR}/cmake/moc_project_includes.sh.in" "${kemora_moc_wrapper}" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)

function(kemora_moc_in_directory dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${kemora_moc_wrapper}")
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    kemora_moc_in_directory("${subdir}")
  endforeach()
endfunction()
kemora_moc_in_directory("${CMAKE_SOURCE_DIR}")
