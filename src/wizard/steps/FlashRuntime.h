#pragma once

#include <QString>

// The Flash runtime (Ruffle) that plays player movies in the wizard's
// browsers. It travels with the program's data in the folder "flash".

// Where the runtime's folder should be: "flash" in the program's data
// folder, in the build or installed (DataFile of common/ProgramFolders.h).
QString FlashRuntimePlace();

// The runtime's folder. Throws EVwaError naming the folder when ruffle.js
// is not there.
QString FlashRuntimeFolder();
QString FlashRuntimeFolder(const QString &place);

// JavaScript for a browser view that makes the pages under `pageFolder`
// play their Flash movies as a browser with the plug-in did: it loads the
// runtime into each such page, which then turns the page's object and embed
// elements into players.
QString FlashRuntimeInjection(const QString &pageFolder);

// The address of the runtime's script, as a page refers to it. Throws
// EVwaError like FlashRuntimeFolder when the script is not there.
QString FlashRuntimeScriptUrl();
QString FlashRuntimeScriptUrl(const QString &runtimeFolder);

// JavaScript that configures the runtime as the wizard shows players; it
// runs before the runtime's script.
QString FlashRuntimeConfigScript();

// A JavaScript string literal holding the text.
QString JsString(const QString &text);
