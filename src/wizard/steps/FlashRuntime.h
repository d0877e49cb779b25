#pragma once

#include <QString>

// The Flash runtime (Ruffle) that plays player movies in the wizard's
// browsers. It travels with the program's data in the folder "flash".

// Where the runtime's folder should be: "flash" in the program's data
// folder, in the build or installed (DataFile of common/ProgramFolders.h).
QString FlashRuntimePlace();

// The address of the runtime's script in `runtimeFolder`, as a page refers
// to it. Throws EVwaError naming the script when it is not there.
QString FlashRuntimeScriptUrl(const QString &runtimeFolder);

// JavaScript that configures the runtime as the wizard shows players; it
// runs before the runtime's script.
QString FlashRuntimeConfigScript();

// A JavaScript string literal holding the text.
QString JsString(const QString &text);
