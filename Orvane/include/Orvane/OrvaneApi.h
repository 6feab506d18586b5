#pragma once
// Export macro of Orvane.dll: ORVANE_API marks exported classes and functions.
#ifdef ORVANE_EXPORTS
#define ORVANE_API __declspec(dllexport)
#else
#define ORVANE_API __declspec(dllimport)
#endif
