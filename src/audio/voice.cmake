# The voice before encoding: the check of a WAV or MP3 file and the conversion
# of the WAV forms the encoder cannot take.
target_sources(vwa_core PRIVATE VoiceFile.h VoiceFile.cpp)
