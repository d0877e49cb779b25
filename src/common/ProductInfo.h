#pragma once

// Names the program shows for itself.
inline constexpr const char *kProductTitle = "Vantor Web Audio";
inline constexpr const char *kProgramName = "VantorWebAudio";
inline constexpr const char *kProductVersion = VWA_VERSION;
