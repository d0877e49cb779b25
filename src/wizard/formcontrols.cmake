# Helpers that make the layout's named controls, for every step.
target_sources(vwa_gui PRIVATE FormControls.h FormControls.cpp)
