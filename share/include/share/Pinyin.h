#pragma once
// Pinyin initials of GB2312 Chinese text: matching typed letters against a text and the initials
// of a whole text. MatchPy's text form and InitPy are for one thread at a time.
#include <share/ShareApi.h>
#include <fw/Core.h>

// True when keys (letters, digits, '.' for any) match a run of text's units: letters match
// Chinese characters by their pinyin initial (and, after InitPy, by the exception table).
SHARE_API bool MatchPy(const CString& text, const CString& keys);
SHARE_API bool MatchPy(char* text, char* keys, int keyLength);
// Loads the exception characters (second-level characters and second readings) for MatchPy.
SHARE_API void InitPy();
// The exception characters of an upper-case letter, or "".
SHARE_API CString GetPyValue(const CString& letter);
SHARE_API bool _is_alpha(char c);
// The upper-case pinyin initials of the whole text (blanks removed).
SHARE_API CString ConvertHZToPY(const CString& text);
