#pragma once
// Export macro of Dornik.dll: DORNIK_API marks exported classes and functions.
#ifdef DORNIK_EXPORTS
#define DORNIK_API __declspec(dllexport)
#else
#define DORNIK_API __declspec(dllimport)
#endif
