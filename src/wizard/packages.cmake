# Player packages in the wizard: the preview of step 5, the save of step 7,
# and the Flash runtime the preview plays the movie with.
target_sources(vwa_gui PRIVATE PackageSteps.cpp FlashRuntime.h FlashRuntime.cpp)
