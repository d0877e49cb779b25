#pragma once

#include <QString>

// The start-up check of the Flash runtime that plays the style step's live
// preview: the runtime's folder must be there and complete. When it is not,
// the user is told "Unable to register <folder>" and the wizard starts all
// the same (the preview then says in its area that the runtime is missing).
// Returns whether the runtime is complete.
bool RegisterFlash(const QString &runtimeFolder);
