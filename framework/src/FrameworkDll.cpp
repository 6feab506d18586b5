// The framework DLL's entry: nothing to set up yet beyond the C++ runtime.
#include <windows.h>
