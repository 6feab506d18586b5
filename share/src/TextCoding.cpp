// Code-page conversions between UTF-16 and byte encodings.
#include <share/TextCoding.h>

#include <cstring>
#include <memory>
#include <new>

std::atomic<bool> g_bLanguageSimplified{false};

namespace {

const UINT kGbk = 936;
const UINT kBig5 = 950;
const UINT kUtf8 = CP_UTF8;

// Whole NUL-terminated text; the result is assigned only when both system calls succeed.
bool WideToBytes(UINT codePage, const wchar_t* text, std::string& out)
{
    if (text == nullptr)
        return false;
    if (*text == L'\0')
    {
        out.clear();
        return true;
    }
    // The length -1 makes the system count the terminating zero: "abc" gives 4, and the assignment
    // below takes 4 - 1 = 3 bytes.
    int size = WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return false;
    // Running out of memory becomes a false result instead of an exception.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
    if (!buffer)
        return false;
    int written = WideCharToMultiByte(codePage, 0, text, -1, buffer.get(), size, nullptr, nullptr);
    if (written <= 0)
        return false;
    out.assign(buffer.get(), written - 1);
    return true;
}

// Counterpart of WideToBytes with the same contract: null fails, empty text succeeds with an empty
// result, and out keeps its value on failure.
bool BytesToWide(UINT codePage, const char* text, std::wstring& out)
{
    if (text == nullptr)
        return false;
    if (*text == '\0')
    {
        out.clear();
        return true;
    }
    int size = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    if (size <= 0)
        return false;
    std::unique_ptr<wchar_t[]> buffer(new (std::nothrow) wchar_t[size + 1]());
    if (!buffer)
        return false;
    int written = MultiByteToWideChar(codePage, 0, text, -1, buffer.get(), size);
    if (written <= 0)
        return false;
    out.assign(buffer.get(), written - 1);
    return true;
}

// Length of the longest prefix of bytes[0..limit) that ends on a character boundary of the
// code page, so a cut never leaves half a character behind.
size_t WholeCharacterPrefix(UINT codePage, const char* bytes, size_t length, size_t limit)
{
    if (length <= limit)
        return length;
    if (codePage == CP_UTF8)
    {
        size_t cut = limit;
        // Bytes of the form 10xxxxxx continue a character. With three-byte characters and a limit
        // of 4, byte 4 is such a byte and byte 3 starts a character, so the cut is 3.
        while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        return cut;
    }
    // In double-byte pages a second byte can look like a lead byte, so boundaries are found only
    // by walking from the start. With two-byte characters and a limit of 5, the walk stops at 4.
    size_t pos = 0;
    while (pos < limit)
    {
        size_t step = IsDBCSLeadByteEx(codePage == CP_ACP ? GetACP() : codePage,
                                       static_cast<BYTE>(bytes[pos]))
                          ? 2
                          : 1;
        if (pos + step > limit)
            break;
        pos += step;
    }
    return pos;
}

} // namespace

bool Unicode2MultiChar(int codePage, const wchar_t* text, std::string& out)
{
    return WideToBytes(static_cast<UINT>(codePage), text, out);
}

bool MultiChar2Unicode(int codePage, const char* text, std::wstring& out)
{
    return BytesToWide(static_cast<UINT>(codePage), text, out);
}

bool UnicodeToGbk32(const wchar_t* text, std::string& out)
{
    return WideToBytes(kGbk, text, out);
}

bool Gbk32ToUnicode(const char* text, std::wstring& out)
{
    return BytesToWide(kGbk, text, out);
}

bool Gbk32ToUnicode(const char* text, CString& out)
{
    std::wstring wide;
    bool ok = BytesToWide(kGbk, text, wide);
    // Assigned even on failure, so out becomes empty then; the UTF-8 overload with a CString
    // leaves it unchanged.
    out = wide.c_str();
    return ok;
}

bool UnicodeToUtf8(const wchar_t* text, std::string& out)
{
    return WideToBytes(kUtf8, text, out);
}

bool Utf8ToUnicode(const char* text, std::wstring& out)
{
    return BytesToWide(kUtf8, text, out);
}

bool Utf8ToUnicode(const char* text, CString& out)
{
    std::wstring wide;
    if (!BytesToWide(kUtf8, text, wide))
        return false;
    out = wide.c_str();
    return true;
}

bool Gbk32ToUtf8(const char* gbkText, std::string& out)
{
    std::wstring wide;
    // UTF-16 is the bridge between the two encodings. If the first step fails, the second is not
    // tried and out keeps its value.
    return BytesToWide(kGbk, gbkText, wide) && WideToBytes(kUtf8, wide.c_str(), out);
}

bool Utf8ToGbk32(const char* utf8Text, std::string& out)
{
    std::wstring wide;
    return BytesToWide(kUtf8, utf8Text, wide) && WideToBytes(kGbk, wide.c_str(), out);
}

// Failure gives an empty string, the same as empty input; callers who must tell them apart need
// Unicode2MultiChar, which takes its arguments in another order.
std::string _Unicode2MultiChar(const wchar_t* text, int codePage)
{
    std::string out;
    WideToBytes(static_cast<UINT>(codePage), text, out);
    return out;
}

std::wstring _MultiChar2Unicode(const char* text, int codePage)
{
    std::wstring out;
    BytesToWide(static_cast<UINT>(codePage), text, out);
    return out;
}

std::string _UnicodeToUtf8(const wchar_t* text)
{
    return _Unicode2MultiChar(text, kUtf8);
}

std::wstring _Utf8ToUnicode(const char* text)
{
    return _MultiChar2Unicode(text, kUtf8);
}

// Any non-zero value of traditional selects Big5, zero selects GBK.
std::string UnicodeToChinesA(const wchar_t* text, int traditional)
{
    return _Unicode2MultiChar(text, traditional != 0 ? kBig5 : kGbk);
}

// Reads the text as UTF-8, not in the system's ANSI page. Null or a failed conversion gives an
// empty string.
CString _A2W(const char* text)
{
    if (text == nullptr)
        return CString();
    const size_t n = std::strlen(text);
    // UTF-8 never yields more UTF-16 units than it has bytes, so n + 2 leaves room for the
    // terminating zero.
    std::unique_ptr<wchar_t[]> buffer(new (std::nothrow) wchar_t[n + 2]());
    if (!buffer)
        return CString();
    if (MultiByteToWideChar(kUtf8, 0, text, -1, buffer.get(), static_cast<int>(n + 2)) <= 0)
        return CString();
    return CString(buffer.get());
}

// One area per thread: the result stays valid until the same thread converts again, and no
// other thread can overwrite it in between.
char* _W2A(CString text, long codePage)
{
    const int kAreaSize = 2048;
    thread_local char area[kAreaSize];
    // An explicit length is passed to the conversion below, which then writes no terminating zero;
    // the cleared area provides it, and at most 2047 bytes are filled.
    std::memset(area, 0, sizeof(area));

    const int length = text.GetLength();
    if (length <= 0)
        return area;
    const UINT cp = static_cast<UINT>(codePage);
    const wchar_t* wide = text.GetString();
    int needed = WideCharToMultiByte(cp, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return area;
    if (needed < kAreaSize)
    {
        WideCharToMultiByte(cp, 0, wide, length, area, kAreaSize - 1, nullptr, nullptr);
        return area;
    }
    // Text that doesn't fit is converted in full on the heap first, since the system call would
    // fail on a short buffer instead of cutting at a character.
    std::unique_ptr<char[]> whole(new (std::nothrow) char[needed]);
    if (!whole || WideCharToMultiByte(cp, 0, wide, length, whole.get(), needed, nullptr, nullptr) <= 0)
        return area;
    size_t keep = WholeCharacterPrefix(cp, whole.get(), static_cast<size_t>(needed), kAreaSize - 1);
    std::memcpy(area, whole.get(), keep);
    return area;
}

namespace {
// Returns a new zero-terminated array that the caller must release with delete[], or null if the
// text is null, a conversion fails or memory runs out.
char* ConvertBetweenCodePages(UINT from, UINT to, const char* text)
{
    std::wstring wide;
    std::string bytes;
    if (!BytesToWide(from, text, wide) || !WideToBytes(to, wide.c_str(), bytes))
        return nullptr;
    char* result = new (std::nothrow) char[bytes.size() + 1];
    if (result != nullptr)
        std::memcpy(result, bytes.c_str(), bytes.size() + 1);
    return result;
}
} // namespace

char* UTF8_TO_ANSI(const char* text)
{
    return ConvertBetweenCodePages(kUtf8, CP_ACP, text);
}

char* ANSI_TO_UTF8(const char* text)
{
    return ConvertBetweenCodePages(CP_ACP, kUtf8, text);
}

// Passes straight through to the system: an outSize of 0 only returns the size needed, and a
// terminating zero is written only if length covers it, as -1 does. The result 0 means failure.
int Unicode2MultiCharCoding(E_MultiCharCoding codePage, const wchar_t* text, int length, char* out,
                            int outSize)
{
    return WideCharToMultiByte(static_cast<UINT>(codePage), 0, text, length, out, outSize, nullptr,
                               nullptr);
}

// Works the same way in the other direction; outChars counts wide characters, not bytes.
int MultiCharCoding2Unicode(E_MultiCharCoding codePage, const char* text, int length, wchar_t* out,
                            int outChars)
{
    return MultiByteToWideChar(static_cast<UINT>(codePage), 0, text, length, out, outChars);
}
