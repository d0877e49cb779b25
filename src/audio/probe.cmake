# MP3 probe: playing time of MPEG audio from its frame headers.
target_sources(vwa_core PRIVATE MP3Probe.h MP3Probe.cpp)
