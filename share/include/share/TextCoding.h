#pragma once
// Text between the system's wide strings (UTF-16) and byte encodings: GBK (936) for the trading
// service, UTF-8 (65001) for XML files and the quote protocol, Big5 (950) and the ANSI code
// page (0); and the small text tools the modules share. None throws; failures are the false,
// empty or 0 results documented per function. All may run on any thread at once.
#include <share/ShareApi.h>
#include <fw/Core.h>

#include <atomic>
#include <deque>
#include <string>

// Values are Windows code-page numbers, passed straight to the system conversions.
enum E_MultiCharCoding
{
    EMCC_ANSI = 0,
    EMCC_GBK = 936,
    EMCC_BIG5 = 950,
    EMCC_UTF8 = 65001,
};

// The process-wide language flag: false (traditional characters) at start; written only by
// the number formatting's SetLanguageType. It chooses the direction of ConvertText and the
// unit characters of the number texts.
extern SHARE_API std::atomic<bool> g_bLanguageSimplified;

// ---- Conversions with an owned result -------------------------------------------------------
// The bool forms return false for a null input or a failed conversion and then leave the
// output unchanged (Gbk32ToUnicode into a CString empties it instead). An empty input gives
// true and an empty result.
SHARE_API bool Unicode2MultiChar(int codePage, const wchar_t* text, std::string& out);
SHARE_API bool MultiChar2Unicode(int codePage, const char* text, std::wstring& out);
SHARE_API bool UnicodeToGbk32(const wchar_t* text, std::string& out);
SHARE_API bool Gbk32ToUnicode(const char* text, std::wstring& out);
SHARE_API bool Gbk32ToUnicode(const char* text, CString& out);
SHARE_API bool UnicodeToUtf8(const wchar_t* text, std::string& out);
SHARE_API bool Utf8ToUnicode(const char* text, std::wstring& out);
SHARE_API bool Utf8ToUnicode(const char* text, CString& out);
SHARE_API bool Gbk32ToUtf8(const char* gbkText, std::string& out);
SHARE_API bool Utf8ToGbk32(const char* utf8Text, std::string& out);

// These return an empty string for a null input or a failed conversion.
SHARE_API std::string _Unicode2MultiChar(const wchar_t* text, int codePage);
SHARE_API std::wstring _MultiChar2Unicode(const char* text, int codePage);
SHARE_API std::string _UnicodeToUtf8(const wchar_t* text);
SHARE_API std::wstring _Utf8ToUnicode(const char* text);
// Code page 950 when traditional is non-zero, else 936.
SHARE_API std::string UnicodeToChinesA(const wchar_t* text, int traditional);
// Reads UTF-8 (not the ANSI code page): the face files are stored in UTF-8.
SHARE_API CString _A2W(const char* text);
// The result points into an output area of 2,048 bytes owned by the calling thread, valid
// until that thread's next call: copy it at once. At most 2,047 bytes are written, always
// terminated; a longer text is cut at the last whole character that fits.
SHARE_API char* _W2A(CString text, long codePage);
// Allocated with new[]; the caller frees it with delete[]. Null for a null input or a failed
// conversion.
SHARE_API char* UTF8_TO_ANSI(const char* text);
SHARE_API char* ANSI_TO_UTF8(const char* text);

// Thin pass-throughs of the system conversions: length -1 means NUL-terminated (the count then
// includes the terminator), an out size of 0 asks for the size needed; the result is the
// number of bytes or characters written, 0 on failure. No terminator of their own.
SHARE_API int Unicode2MultiCharCoding(E_MultiCharCoding codePage, const wchar_t* text, int length,
                                      char* out, int outSize);
SHARE_API int MultiCharCoding2Unicode(E_MultiCharCoding codePage, const char* text, int length,
                                      wchar_t* out, int outChars);

// ---- Text tools -----------------------------------------------------------------------------
// Simplified to traditional characters while the language flag is false, else the reverse.
SHARE_API CString ConvertText(const CString& text);
// Appends the pieces between any of the delimiter characters: empty pieces between two
// delimiters are kept, a trailing delimiter adds none, an empty text gives one empty piece.
// The array is not emptied first.
SHARE_API void DivideStr(CString text, CStringArray& out, const CString& delimiters);
// Empties out, then adds the non-empty pieces.
SHARE_API void SplitString(const CString& text, wchar_t separator, CStringArray& out);
// Replaces the deque's contents with all pieces, empty ones included (a text ending with the
// separator gives an empty last piece, an empty text one empty piece, a null text none).
SHARE_API void split_string(std::deque<std::string>& out, const char* text, int separator);
SHARE_API void split_string(std::deque<std::wstring>& out, const wchar_t* text, int separator);
SHARE_API std::wstring trim_left(const std::wstring& text, const std::wstring& characters);
SHARE_API std::wstring trim_right(const std::wstring& text, const std::wstring& characters);
SHARE_API std::wstring trim(const std::wstring& text, const std::wstring& characters);
// Erases the first character of every occurrence of pattern (all of a one-character pattern).
SHARE_API std::wstring trim_all(const std::wstring& text, const std::wstring& pattern);
SHARE_API void string_replace(std::wstring& text, const std::wstring& from, const std::wstring& to);
// The last component of a path or URL ('/' and '\' both separate).
SHARE_API std::wstring GetPathOrURLShortName(std::wstring path);
SHARE_API CString ToJsonString(const CString& text);
SHARE_API CString ToXmlString(const CString& text);
// Exactly undoes ToXmlString (each entity once, left to right).
SHARE_API CString XmlStringToString(const CString& text);
// Six upper-case hex digits, red (the lowest byte) first; the high byte is ignored.
SHARE_API CString ColorRefToStr(unsigned long colour);
// Reads "%2X%2X%2X" as red, green, blue; an unreadable field counts as 0, a null text is 0.
SHARE_API unsigned long StrToColorRef(const char* text);
SHARE_API void AddFlag(unsigned long& flags, unsigned long bits);
SHARE_API void RemoveFlag(unsigned long& flags, unsigned long bits);
SHARE_API unsigned long CheckFlag(unsigned long flags, unsigned long bits);
SHARE_API void ClearFlag(unsigned long& flags);
SHARE_API bool IsAllNumbers(CString text);
SHARE_API bool IsCombineByNum(std::string text);
// Overlap-safe byte copy; nothing for a null pointer or a count of 0. Returns destination.
SHARE_API void* memcpyex(void* destination, const void* source, unsigned int count);
