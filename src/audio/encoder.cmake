# The external MP3 encoder's driver (core) and its progress window (GUI).
target_sources(vwa_core PRIVATE MP3Encoder.h MP3Encoder.cpp)
if(TARGET vwa_gui)
  target_sources(vwa_gui PRIVATE EncodeProgress.h EncodeProgress.cpp)
endif()
