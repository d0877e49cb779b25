# Step 2: the background loop list, its settings and the audition.
target_sources(vwa_gui PRIVATE LoopStep.cpp)

# The page that offers more loops: a setting of the build, on the product's
# web site.
set(VWA_MORE_LOOPS_ADDRESS "https://www.vantorwebaudio.example/more.php" CACHE STRING
    "Web address the loop step's \"Add More Loops...\" button opens")
set_source_files_properties(LoopStep.cpp TARGET_DIRECTORY vwa_gui PROPERTIES
  COMPILE_DEFINITIONS "VWA_MORE_LOOPS_ADDRESS=\"${VWA_MORE_LOOPS_ADDRESS}\"")
