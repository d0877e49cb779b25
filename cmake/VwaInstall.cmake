# What `cmake --install` lays out under the prefix P, the way Debian lays
# out a program (scripts/package-deb.sh packs the same tree with P = /usr):
#
#   P/bin/VantorWebAudio, P/bin/VantorChecker
#   P/lib/vantorwebaudio/         the core, the wizard, the sound and browser modules
#   P/share/vantorwebaudio/       read-only data (vwa_add_data): the Flash runtime
#   P/share/applications/, P/share/icons/hicolor/, P/share/metainfo/
#   P/share/man/man1/, P/share/doc/vantorwebaudio/
#
# The programs find their libraries through a run path relative to
# themselves and their data through src/common/ProgramFolders, so the tree
# works under any prefix and after being moved.

# Libraries and modules are not programs: no execute bit.
set(library_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(TARGETS VantorWebAudio VantorChecker RUNTIME DESTINATION "${VWA_INSTALL_BINDIR}")
install(TARGETS vwa_core vwa_wizard vwa_media vwa_webengine vantorchecker_browser
  LIBRARY DESTINATION "${VWA_INSTALL_LIBDIR}" PERMISSIONS ${library_permissions})
# Only what links the core looks for it: the program beside bin/, the wizard
# and the sound module beside themselves. The browser modules and
# VantorChecker link Qt alone.
set_target_properties(VantorWebAudio PROPERTIES INSTALL_RPATH "$ORIGIN/../${VWA_INSTALL_LIBDIR}")
set_target_properties(vwa_wizard vwa_media PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(vwa_core vwa_webengine vantorchecker_browser VantorChecker
  PROPERTIES INSTALL_RPATH "")

# The menu entry, its icon in the hicolor theme and the software centre's
# description, all under the application's id.
set(desktop "${CMAKE_SOURCE_DIR}/resources/desktop")
set(icons "${CMAKE_SOURCE_DIR}/resources/icons")
configure_file("${desktop}/VantorWebAudio.desktop.in"
  "${CMAKE_BINARY_DIR}/share/${VWA_APP_ID}.desktop" @ONLY)
# The metainfo's screenshot: resources/screenshots/wizard.png, published on
# the product's web site; its size read from the picture's header.
set(VWA_SCREENSHOT_URL "${VWA_PRODUCT_HOST}/screenshots/wizard.png" CACHE STRING
    "Web address of resources/screenshots/wizard.png, named in the AppStream metainfo")
file(READ "${CMAKE_SOURCE_DIR}/resources/screenshots/wizard.png" png_size OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${png_size}" 0 8 width_hex)
string(SUBSTRING "${png_size}" 8 8 height_hex)
math(EXPR VWA_SCREENSHOT_WIDTH "0x${width_hex}")
math(EXPR VWA_SCREENSHOT_HEIGHT "0x${height_hex}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/resources/screenshots/wizard.png")
configure_file("${desktop}/VantorWebAudio.metainfo.xml.in"
  "${CMAKE_BINARY_DIR}/share/${VWA_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/share/${VWA_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${CMAKE_BINARY_DIR}/share/${VWA_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${icons}/VantorWebAudio.svg"
  DESTINATION share/icons/hicolor/scalable/apps RENAME "${VWA_APP_ID}.svg")
foreach(size 48 128)
  install(FILES "${icons}/VantorWebAudio-${size}.png"
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME "${VWA_APP_ID}.png")
endforeach()

# Manual pages and the package's documents, compressed as Debian keeps them
# (gzip -n: the same bytes at every build).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed)
foreach(source IN ITEMS
    "${CMAKE_SOURCE_DIR}/resources/man/VantorWebAudio.1"
    "${CMAKE_SOURCE_DIR}/resources/man/VantorChecker.1"
    "${CMAKE_SOURCE_DIR}/resources/debian/changelog")
  get_filename_component(name "${source}" NAME)
  set(output "${CMAKE_BINARY_DIR}/share/${name}.gz")
  add_custom_command(OUTPUT "${output}"
    COMMAND ${GZIP_PROGRAM} -9nc "${source}" > "${output}"
    DEPENDS "${source}")
  list(APPEND compressed "${output}")
endforeach()
add_custom_target(vwa_install_documents ALL DEPENDS ${compressed})
install(FILES "${CMAKE_BINARY_DIR}/share/VantorWebAudio.1.gz"
  "${CMAKE_BINARY_DIR}/share/VantorChecker.1.gz" DESTINATION share/man/man1)
install(FILES "${CMAKE_SOURCE_DIR}/resources/debian/copyright"
  DESTINATION share/doc/vantorwebaudio)
install(FILES "${CMAKE_BINARY_DIR}/share/changelog.gz" DESTINATION share/doc/vantorwebaudio)

# The changelog's newest entry is this version.
file(STRINGS "${CMAKE_SOURCE_DIR}/resources/debian/changelog" changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^vantorwebaudio \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "resources/debian/changelog does not begin with version "
                      "${PROJECT_VERSION}: ${changelog_top}")
endif()

include(VwaPackage)
