# The programs' translations: translations/<catalogue>_<code>.ts, written by
# people (and brought up to date with the sources by `ninja vwa_lupdate`),
# compiled to .qm by lrelease at every build and carried inside a library
# as the Qt resources ":/i18n/<catalogue>_<code>.qm" (common/UiLanguage.h
# loads them).

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(VWA_TRANSLATION_CODES de es fr)
add_custom_target(vwa_lupdate)

# vwa_add_translations(<target> CATALOGUE <name> SOURCES <folders and files...>):
# compiles the catalogue's .ts files into <target>'s resources; the target
# vwa_lupdate refreshes those .ts files from the strings marked in SOURCES.
function(vwa_add_translations target)
  cmake_parse_arguments(ARG "" "CATALOGUE" "SOURCES" ${ARGN})
  set(ts_files)
  set(qm_files)
  foreach(code IN LISTS VWA_TRANSLATION_CODES)
    set(ts "${CMAKE_SOURCE_DIR}/translations/${ARG_CATALOGUE}_${code}.ts")
    set(qm "${CMAKE_CURRENT_BINARY_DIR}/i18n/${ARG_CATALOGUE}_${code}.qm")
    add_custom_command(OUTPUT "${qm}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/i18n"
      COMMAND Qt6::lrelease -silent "${ts}" -qm "${qm}"
      DEPENDS "${ts}" VERBATIM)
    set_source_files_properties("${qm}" PROPERTIES GENERATED TRUE)
    list(APPEND ts_files "${ts}")
    list(APPEND qm_files "${qm}")
  endforeach()
  qt_add_resources(${target} "${ARG_CATALOGUE}_translations" PREFIX "/i18n"
    BASE "${CMAKE_CURRENT_BINARY_DIR}/i18n" FILES ${qm_files}
    # Stored as they are, so that a translator reads them in place.
    OPTIONS --no-compress)

  set(sources)
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(abs "${source}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}")
    list(APPEND sources "${abs}")
  endforeach()
  add_custom_target(vwa_lupdate_${ARG_CATALOGUE}
    COMMAND Qt6::lupdate -silent -locations none -no-obsolete -I "${CMAKE_SOURCE_DIR}/src" -extensions cpp,h ${sources} -ts ${ts_files}
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" VERBATIM)
  add_dependencies(vwa_lupdate vwa_lupdate_${ARG_CATALOGUE})
endfunction()
