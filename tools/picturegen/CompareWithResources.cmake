# Runs picturegen into a scratch folder and compares every file it writes
# with the committed one under resources/: a picture (PNG, JPEG) with
# picturecompare (COMPARE), the same within rounding, since drawing and alpha
# arithmetic round differently on other processors; anything else byte for
# byte.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${GENERATOR}" "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "picturegen failed with ${status}")
endif()
file(GLOB_RECURSE made RELATIVE "${OUT}" "${OUT}/*")
list(LENGTH made count)
if(count EQUAL 0)
  message(FATAL_ERROR "picturegen wrote nothing")
endif()
foreach(file IN LISTS made)
  if(file MATCHES "\\.(png|jpg)$")
    execute_process(COMMAND "${COMPARE}" "${OUT}/${file}" "${RESOURCES}/${file}"
                    RESULT_VARIABLE differs)
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/${file}"
                            "${RESOURCES}/${file}" RESULT_VARIABLE differs)
  endif()
  if(differs)
    message(FATAL_ERROR "resources/${file} is not what picturegen makes now: "
                        "run build/tools/picturegen/picturegen resources and commit")
  endif()
endforeach()
