#pragma once
// Export macro of Zephan.dll: ZEPHAN_API marks exported classes and functions.
#ifdef ZEPHAN_EXPORTS
#define ZEPHAN_API __declspec(dllexport)
#else
#define ZEPHAN_API __declspec(dllimport)
#endif
