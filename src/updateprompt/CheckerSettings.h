#pragma once

#include <QString>
#include <QtGlobal>

// The checker's answer to the installer, handed to the system as the
// process's exit status when the program ends: 0 when it starts, 1 after
// "Download Latest Version", 0 after "Continue Without Update".
inline int ExitCode = 0;

// The product's register-and-download page. Its host is a setting of the
// build (CMake cache variable VWA_PRODUCT_HOST); its path is "/register".
inline QString RegisterPageAddress = QStringLiteral(VWA_REGISTER_PAGE_ADDRESS);

// Caption of both windows and the application's title.
inline constexpr const char *kCheckerTitle =
    QT_TRANSLATE_NOOP("TBrowserForm", "Vantor Web Audio Update");
