# Player packages: the settings value, setup.xml, the embed code and sample
# page, the package writer and the project-name rule.
target_sources(vwa_core PRIVATE
  PlayerSettings.h DesignTable.h DesignTable.cpp ColorText.h ColorText.cpp
  PackageWriter.h PackageWriter.cpp
  TemplateText.h TemplateText.cpp PackageFile.h PackageFile.cpp
  SetupXml.h SetupXml.cpp EmbedCode.h EmbedCode.cpp WebAddresses.h
  ProjectName.h ProjectName.cpp)

# Hosts of the web addresses that packages carry (the paths are fixed).
set(VWA_PRODUCT_HOST "https://www.vantorwebaudio.example" CACHE STRING
    "Product web site, linked from every sample page")
set(VWA_FLASH_CABINET_HOST "https://download.vantor-media.example" CACHE STRING
    "Host of the Flash plug-in cabinet named in the embed code")
set(VWA_FLASH_DOWNLOAD_HOST "https://www.vantor-media.example" CACHE STRING
    "Host of the Flash player download page named in the embed code")
target_compile_definitions(vwa_core PUBLIC
  VWA_PRODUCT_HOST="${VWA_PRODUCT_HOST}"
  VWA_FLASH_CABINET_HOST="${VWA_FLASH_CABINET_HOST}"
  VWA_FLASH_DOWNLOAD_HOST="${VWA_FLASH_DOWNLOAD_HOST}")
