#pragma once

#include <QString>

// The user's private temporary folder for this program (mode 0700, owned by
// the user), created when missing. The result always ends in '/'.
// Throws EVwaError when no such folder can be made.
QString GetTempDir();
