#pragma once
// Export macro of Trevix.dll: TREVIX_API marks exported classes and functions.
#ifdef TREVIX_EXPORTS
#define TREVIX_API __declspec(dllexport)
#else
#define TREVIX_API __declspec(dllimport)
#endif
