#pragma once

// Web addresses that packages carry. Their hosts are settings of the build
// (CMake cache variables VWA_PRODUCT_HOST, VWA_FLASH_CABINET_HOST and
// VWA_FLASH_DOWNLOAD_HOST); their paths are fixed. The two plug-in
// addresses are also part of the built-in "HTML" template, made from the
// same settings.

// The product's web site, linked from every sample page.
inline constexpr const char *kProductWebSite = VWA_PRODUCT_HOST "/";

// Where a browser without the plug-in fetches its cabinet (the object
// element's codebase) and the plug-in's download page (the embed element's
// pluginspage).
inline constexpr const char *kFlashCabinetAddress =
    VWA_FLASH_CABINET_HOST "/pub/shockwave/cabs/flash/swflash.cab#3,0,0,0";
inline constexpr const char *kFlashDownloadPage = VWA_FLASH_DOWNLOAD_HOST "/shockwave/download/";
