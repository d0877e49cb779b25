# Step 1's voice source: record or load, with the recorder and level display.
target_sources(vwa_gui PRIVATE VoiceSource.cpp)
