# The sound recorder of step 1: WAV files and the display texts (core), the
# media device, the recorder control and its level display (windows).
target_sources(vwa_core PRIVATE WaveFile.h WaveFile.cpp RecorderDisplay.h RecorderDisplay.cpp)
if(NOT VWA_FUZZ)
  target_sources(vwa_gui PRIVATE
    MediaDevice.h MediaDevice.cpp PcmEngine.h PcmEngine.cpp SoundFiles.h SoundFiles.cpp
    SndRec.h SndRec.cpp AudioVizualizator.h AudioVizualizator.cpp)
endif()
