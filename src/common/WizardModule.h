#pragma once

// The wizard lives in a module of its own ("libvwa_wizard.so"), loaded by the
// program only when it starts the window: the command line then starts
// without the widget and sound libraries, a fraction of the time.
inline constexpr const char *kWizardModuleName = "libvwa_wizard.so";
inline constexpr const char *kRunWizardSymbol = "VwaRunWizard";
using TRunWizardFn = int(int argc, char **argv);
