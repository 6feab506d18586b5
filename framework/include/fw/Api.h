#pragma once
// Export macro of the framework DLL: FW_API marks exported classes and functions.
#ifdef FRAMEWORK_EXPORTS
#define FW_API __declspec(dllexport)
#else
#define FW_API __declspec(dllimport)
#endif
