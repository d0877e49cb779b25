# Shared build helpers.

function(vwa_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
endfunction()

# vwa_core_part(<name> <sources...>): one folder of the core, an object
# library that the core library (src/CMakeLists.txt) is made of. Qt Core
# and zlib; the audio part adds libmpg123.
function(vwa_core_part name)
  add_library(${name} OBJECT ${ARGN})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC Qt6::Core ZLIB::ZLIB)
  vwa_warnings(${name})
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

# Adds every subfolder that holds a CMakeLists.txt: tests/, tools/ and
# bench/ grow by a folder without editing their parent.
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

# vwa_add_data(<target> [DESTINATION <subfolder>] FILES <files...>): read-only
# files that the programs read at run time (DataFile() of
# src/common/ProgramFolders.h finds them). Each is copied beside the programs
# in the build folder whenever it changes, before <target> is built, and is
# installed into share/vantorwebaudio, under <subfolder> when one is given.
function(vwa_add_data target)
  cmake_parse_arguments(ARG "" "DESTINATION" "FILES" ${ARGN})
  set(build_dir "${CMAKE_BINARY_DIR}")
  set(install_dir "${VWA_INSTALL_DATADIR}")
  if(ARG_DESTINATION)
    string(APPEND build_dir "/${ARG_DESTINATION}")
    string(APPEND install_dir "/${ARG_DESTINATION}")
  endif()
  set(outputs)
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(abs "${file}" ABSOLUTE)
    get_filename_component(name "${file}" NAME)
    add_custom_command(OUTPUT "${build_dir}/${name}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${build_dir}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${abs}" "${build_dir}/${name}"
      DEPENDS "${abs}" VERBATIM)
    list(APPEND outputs "${build_dir}/${name}")
  endforeach()
  get_property(count GLOBAL PROPERTY vwa_data_count)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR next "${count} + 1")
  set_property(GLOBAL PROPERTY vwa_data_count ${next})
  add_custom_target(vwa_data_${count} DEPENDS ${outputs})
  add_dependencies(${target} vwa_data_${count})
  install(FILES ${ARG_FILES} DESTINATION "${install_dir}")
endfunction()

# vwa_module(<target>): a module loaded with dlopen that links Qt alone. It
# calls nothing of the C library itself, so the linker would leave libc out
# of its needs; a library on a Debian system names it (lintian).
function(vwa_module target)
  target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
endfunction()
