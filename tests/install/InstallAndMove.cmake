# Installs the build into a prefix, then moves the installed tree to another
# folder (with a space in its name), as a user moving a program would:
#   cmake -DBUILD=<build folder> -DWORK=<folder> -P InstallAndMove.cmake
# leaves the tree in "<WORK>/moved prefix".
file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/first prefix"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()
file(RENAME "${WORK}/first prefix" "${WORK}/moved prefix")
