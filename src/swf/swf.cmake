# SWF movies: bit fields, reading and writing, stage-size rewrite.
target_sources(vwa_core PRIVATE bitsutil.h bitsutil.cpp swffmt.h swffmt.cpp)
