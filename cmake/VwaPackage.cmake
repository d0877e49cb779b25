# The Debian package (scripts/package-deb.sh runs CPack's DEB generator on
# the build): the installed tree under /usr, stripped, its library
# dependencies worked out by dpkg-shlibdeps from the binaries (Qt, zlib,
# libmpg123-0, which decodes MP3 voices for the encoder, libebur128-1,
# libwebrtc-audio-processing1 and libsoxr0, which level, trim, clean and resample
# them), plus the programs
# it starts and the plug-ins it loads by name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorwebaudio)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Vantor Web Audio maintainers <maintainers@vantorwebaudio.example>")
set(CPACK_PACKAGE_VENDOR "Vantor Media")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wizard that puts a spoken message with music on a web page")
# The long description below the summary; CPack indents it and marks the
# paragraph breaks.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Vantor Web Audio leads a person without web skills through seven steps:
record a voice message or take an MP3 or WAV file, choose a background
loop, a player design, colour and size, preview the result, and save a
player package with the one-line script tag to paste into a web page.

The package plays in today's browsers through an HTML5 player and, where
a Flash runtime is on the page, as a Flash movie. The command line
(VantorWebAudio make) writes the same package without a window.

VantorChecker, the update prompt, is included.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VWA_PRODUCT_HOST}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Started or loaded by name, so no binary names them: the MP3 encoder, the
# GStreamer plug-ins that play WAV and MP3 (wavparse, mpg123, the libav
# decoders, the PulseAudio sink) and the fonts the window is laid out in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "lame, gstreamer1.0-plugins-good, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, gstreamer1.0-pulseaudio, fonts-liberation")
# Qt's own words (the message boxes' buttons, the file and colour dialogs)
# in German, French and Spanish; without them they stay English. libsecret,
# which QtKeychain loads to keep the publish passwords in the desktop's
# keyring; without it they are asked for each time.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n, libsecret-1-0")
include(CPack)
