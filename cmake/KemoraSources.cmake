# Sources are found by folder, so that adding a file never means editing a list shared by everyone.
#
# kemora_core: app/platform, app/data, app/helpers and the second-generation template engine;
#              QtCore, QtGui and QtNetwork only.
# kemora_ui:   app/widgets, app/routes, app/modules (the engine excepted), and every `ui/` folder
#              below the core folders (a helper's dialog lives in app/helpers/ui/).
function(kemora_collect out_var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
    list(APPEND result ${found})
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()
