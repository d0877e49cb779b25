# Background loop catalogue: titles, sounds and playing times of the built-in loops.
target_sources(vwa_core PRIVATE LoopCatalogue.h LoopCatalogue.cpp)
