# Shared build helpers. Every folder that holds a CMakeLists.txt below a
# parent that calls vwa_add_subdirectories() joins the build by itself, so a
# new part of the program is one new folder.

function(vwa_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
endfunction()

function(vwa_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
       CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}"
       AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# vwa_add_resources(<target> <name> FILES f1 f2 ... ALIASES a1 a2 ...): each
# file becomes the Qt resource ":/<alias>", the name the program looks it up by.
function(vwa_add_resources target name)
  cmake_parse_arguments(ARG "" "" "FILES;ALIASES" ${ARGN})
  set(files)
  foreach(file alias IN ZIP_LISTS ARG_FILES ARG_ALIASES)
    get_filename_component(abs "${file}" ABSOLUTE)
    set_source_files_properties("${abs}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
    list(APPEND files "${abs}")
  endforeach()
  qt_add_resources(${target} "${name}" PREFIX "/" BASE "${CMAKE_CURRENT_SOURCE_DIR}" FILES ${files})
endfunction()

# Folders shared by several subjects (src/audio, src/wizard) keep each
# subject's build lines in its own <subject>.cmake file beside its sources.
macro(vwa_include_fragments)
  file(GLOB _vwa_fragments CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cmake")
  list(SORT _vwa_fragments)
  foreach(_vwa_fragment IN LISTS _vwa_fragments)
    include("${_vwa_fragment}")
  endforeach()
endmacro()
