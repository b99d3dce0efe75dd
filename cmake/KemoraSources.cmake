# Sources are found by folder, so that adding a file never means editing a list shared by everyone.
#
# kemora_core: app/platform, app/data, app/helpers, the second-generation template engine and
#              app/session (the session's observable state);
#              QtCore, QtGui and QtNetwork only.
# kemora_ui:   app/widgets, app/routes, app/modules (the engine excepted), and every `ui/` folder
#              below the core folders (the platform's widgets live in app/platform/ui/).
function(kemora_collect out_var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
    list(APPEND result ${found})
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# Keeps (INCLUDE) or drops (EXCLUDE) the files of the list that lie in a `ui/` folder of the tree,
# judged by their path below the source folder: the source folder's own path may hold "/ui/" too.
function(kemora_filter_ui list_var mode)
  set(result)
  foreach(file IN LISTS ${list_var})
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${file}")
    if(rel MATCHES "(^|/)ui/")
      set(in_ui TRUE)
    else()
      set(in_ui FALSE)
    endif()
    if((mode STREQUAL "INCLUDE" AND in_ui) OR (mode STREQUAL "EXCLUDE" AND NOT in_ui))
      list(APPEND result "${file}")
    endif()
  endforeach()
  set(${list_var} ${result} PARENT_SCOPE)
endfunction()
