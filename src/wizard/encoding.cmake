# Step 1's encoding choices and the voice's encoding with progress.
target_sources(vwa_gui PRIVATE EncodingChoices.cpp)
