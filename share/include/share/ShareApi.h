#pragma once
// Export macro of share.dll: SHARE_API marks exported classes and functions.
#ifdef SHARE_EXPORTS
#define SHARE_API __declspec(dllexport)
#else
#define SHARE_API __declspec(dllimport)
#endif
