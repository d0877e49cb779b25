# Exit-time deletion list: plain file handling, so it lives in the core.
target_sources(vwa_core PRIVATE TempFiles.h TempFiles.cpp)
