// The small text tools: simplified/traditional mapping, splitting, trimming, escaping,
// colour texts, flag words and the overlap-safe byte copy.
#include <share/TextCoding.h>

#include <cstdio>
#include <memory>
#include <new>

namespace {
// Chinese (PRC) with sort order 2, the locale the mapping has always used.
const LCID kChineseMappingLocale = 133124;
} // namespace

// Every failure gives an empty string, the same result as for empty input, so a caller cannot tell
// them apart.
CString ConvertText(const CString& text)
{
    const int length = text.GetLength();
    if (length == 0)
        return CString();
    const DWORD flags =
        g_bLanguageSimplified ? LCMAP_SIMPLIFIED_CHINESE : LCMAP_TRADITIONAL_CHINESE;
    // The first call has no buffer and only returns the number of characters needed. The length is
    // passed explicitly, so that number holds no terminator.
    int size = LCMapStringW(kChineseMappingLocale, flags, text.GetString(), length, nullptr, 0);
    if (size <= 0)
        return CString();
    // The extra, zeroed element is the terminator that the mapping call does not write and that
    // the CString built below needs.
    std::unique_ptr<wchar_t[]> buffer(new (std::nothrow) wchar_t[size + 1]());
    if (!buffer)
        return CString();
    if (LCMapStringW(kChineseMappingLocale, flags, text.GetString(), length, buffer.get(), size) <= 0)
        return CString();
    return CString(buffer.get());
}

// Cuts at any single character of the set and appends to out without clearing it. Empty pieces
// between delimiters are kept, but a trailing delimiter adds none: "a,,b," gives "a", "" and "b".
// Empty text still adds one empty piece, because the loop body runs before the test.
void DivideStr(CString text, CStringArray& out, const CString& delimiters)
{
    std::wstring rest = text.GetString();
    const std::wstring set = delimiters.GetString();
    do
    {
        // An empty set makes the whole text one piece.
        size_t span = set.empty() ? rest.size() : rest.find_first_of(set);
        if (span == std::wstring::npos)
            span = rest.size();
        out.Add(CString(rest.substr(0, span).c_str()));
        rest.erase(0, span < rest.size() ? span + 1 : span);
    } while (!rest.empty());
}

// Unlike DivideStr, this clears out first and drops empty pieces: ",a,,b" gives "a" and "b".
void SplitString(const CString& text, wchar_t separator, CStringArray& out)
{
    out.RemoveAll();
    const std::wstring whole = text.GetString();
    if (whole.empty())
        return;
    size_t pos = 0;
    for (;;)
    {
        size_t hit = whole.find(separator, pos);
        std::wstring piece = whole.substr(pos, hit == std::wstring::npos ? std::wstring::npos : hit - pos);
        if (!piece.empty())
            out.Add(CString(piece.c_str()));
        if (hit == std::wstring::npos)
            break;
        // After a trailing separator pos equals the size. The search then finds nothing and substr
        // returns an empty piece, which is valid at that position.
        pos = hit + 1;
    }
}

namespace {
// Keeps every piece, empty ones too: "a,,b," gives "a", "", "b" and "". Empty text gives one empty
// piece, a null pointer none at all.
template <class Char>
void SplitInto(std::deque<std::basic_string<Char>>& out, const Char* text, Char separator)
{
    out.clear();
    if (text == nullptr)
        return;
    const std::basic_string<Char> whole(text);
    size_t pos = 0;
    for (;;)
    {
        size_t hit = whole.find(separator, pos);
        if (hit == std::basic_string<Char>::npos)
        {
            out.push_back(whole.substr(pos));
            return;
        }
        out.push_back(whole.substr(pos, hit - pos));
        pos = hit + 1;
    }
}
} // namespace

void split_string(std::deque<std::string>& out, const char* text, int separator)
{
    SplitInto<char>(out, text, static_cast<char>(separator));
}

void split_string(std::deque<std::wstring>& out, const wchar_t* text, int separator)
{
    SplitInto<wchar_t>(out, text, static_cast<wchar_t>(separator));
}

// Text made up only of the given characters becomes empty; an empty character set changes nothing.
std::wstring trim_left(const std::wstring& text, const std::wstring& characters)
{
    size_t first = text.find_first_not_of(characters);
    return first == std::wstring::npos ? std::wstring() : text.substr(first);
}

std::wstring trim_right(const std::wstring& text, const std::wstring& characters)
{
    // The last kept character is at index last, hence the length last + 1 below.
    size_t last = text.find_last_not_of(characters);
    return last == std::wstring::npos ? std::wstring() : text.substr(0, last + 1);
}

std::wstring trim(const std::wstring& text, const std::wstring& characters)
{
    return trim_left(trim_right(text, characters), characters);
}

// Removes one character per match, not the whole pattern. With a pattern of two spaces, a run of
// three shrinks to two and then to one, so runs collapse to a single space. A pattern of one
// character is removed wherever it occurs.
std::wstring trim_all(const std::wstring& text, const std::wstring& pattern)
{
    std::wstring result = text;
    if (pattern.empty())
        return result;
    size_t pos = result.find(pattern);
    while (pos != std::wstring::npos)
    {
        result.erase(pos, 1);
        // The search resumes at the same position because the shortened text may match there
        // again.
        pos = result.find(pattern, pos);
    }
    return result;
}

void string_replace(std::wstring& text, const std::wstring& from, const std::wstring& to)
{
    // An empty pattern matches at every position, so the loop below would not end.
    if (from.empty())
        return;
    size_t pos = text.find(from);
    while (pos != std::wstring::npos)
    {
        text.replace(pos, from.size(), to);
        // Continues behind the inserted text. Replacing "&" with "&amp;" would otherwise find its
        // own result again and never finish.
        pos = text.find(from, pos + to.size());
    }
}

std::wstring GetPathOrURLShortName(std::wstring path)
{
    if (path.empty())
        return path;
    for (wchar_t& c : path)
    {
        if (c == L'/')
            c = L'\\';
    }
    size_t last = path.rfind(L'\\');
    return last == std::wstring::npos ? path : path.substr(last + 1);
}

// Escapes the content only; the enclosing quotes are left to the caller. The forward slash is
// escaped too, so "a/b" becomes "a\/b".
CString ToJsonString(const CString& text)
{
    std::wstring out;
    const int length = text.GetLength();
    const wchar_t* p = text.GetString();
    out.reserve(length + 8);
    for (int i = 0; i < length; ++i)
    {
        switch (p[i])
        {
        case L'\b': out += L"\\b"; break;
        case L'\t': out += L"\\t"; break;
        case L'\n': out += L"\\n"; break;
        case L'\f': out += L"\\f"; break;
        case L'\r': out += L"\\r"; break;
        case L'"': out += L"\\\""; break;
        case L'/': out += L"\\/"; break;
        case L'\\': out += L"\\\\"; break;
        default: out += p[i]; break;
        }
    }
    return CString(out.c_str());
}

namespace {
// One table serves both directions, so an entity added here is both written by ToXmlString and
// read by XmlStringToString.
struct XmlEntity
{
    wchar_t character;
    const wchar_t* entity;
};
// "&" first, so that the other entities are not escaped twice.
const XmlEntity kXmlEntities[] = {
    {L'&', L"&amp;"}, {L'<', L"&lt;"}, {L'>', L"&gt;"}, {L'\'', L"&apos;"}, {L'"', L"&quot;"},
};
} // namespace

CString ToXmlString(const CString& text)
{
    std::wstring out = text.GetString();
    for (const XmlEntity& e : kXmlEntities)
        string_replace(out, std::wstring(1, e.character), e.entity);
    return CString(out.c_str());
}

// One pass from left to right, each entity turned back once: the text that ToXmlString gave
// "&amp;lt;" comes back as "&lt;", never as "<".
CString XmlStringToString(const CString& text)
{
    const std::wstring in = text.GetString();
    std::wstring out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size())
    {
        bool replaced = false;
        if (in[i] == L'&')
        {
            for (const XmlEntity& e : kXmlEntities)
            {
                const size_t n = wcslen(e.entity);
                // compare shortens the range at the end of the text, so a cut-off entity such as
                // "&am" simply does not match.
                if (in.compare(i, n, e.entity) == 0)
                {
                    out += e.character;
                    i += n;
                    replaced = true;
                    break;
                }
            }
        }
        // An ampersand that starts no entity of the table is copied as it stands, so "&nbsp;"
        // passes through unchanged.
        if (!replaced)
            out += in[i++];
    }
    return CString(out.c_str());
}

// The lowest byte is red and is written first: 0x00FF8000 gives "0080FF". The top byte is ignored.
CString ColorRefToStr(unsigned long colour)
{
    CString text;
    text.Format(L"%02X%02X%02X", static_cast<unsigned>(colour & 0xFF),
                static_cast<unsigned>((colour >> 8) & 0xFF), static_cast<unsigned>((colour >> 16) & 0xFF));
    return text;
}

unsigned long StrToColorRef(const char* text)
{
    if (text == nullptr)
        return 0;
    // The zeros matter because sscanf leaves unmatched values alone: "FF80" gives red 255, green
    // 128 and blue 0. Text with a leading "#" matches nothing and gives 0.
    unsigned int red = 0, green = 0, blue = 0;
    std::sscanf(text, "%2X%2X%2X", &red, &green, &blue);
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}

void AddFlag(unsigned long& flags, unsigned long bits)
{
    flags |= bits;
}

void RemoveFlag(unsigned long& flags, unsigned long bits)
{
    flags &= ~bits;
}

// One common bit is enough: flags 4 with bits 6 gives 1. The result is 0 or 1, not the masked
// value.
unsigned long CheckFlag(unsigned long flags, unsigned long bits)
{
    return (flags & bits) != 0 ? 1 : 0;
}

void ClearFlag(unsigned long& flags)
{
    flags = 0;
}

namespace {
// Accepts only the characters 0 to 9, so a sign, a decimal point or a space fails, and so does
// empty text.
template <class Char>
bool AllDigits(const Char* p, size_t length)
{
    if (length == 0)
        return false;
    for (size_t i = 0; i < length; ++i)
    {
        if (p[i] < '0' || p[i] > '9')
            return false;
    }
    return true;
}
} // namespace

bool IsAllNumbers(CString text)
{
    return AllDigits(text.GetString(), static_cast<size_t>(text.GetLength()));
}

bool IsCombineByNum(std::string text)
{
    return AllDigits(text.data(), text.size());
}

void* memcpyex(void* destination, const void* source, unsigned int count)
{
    if (destination == nullptr || source == nullptr || count == 0)
        return destination;
    unsigned char* d = static_cast<unsigned char*>(destination);
    const unsigned char* s = static_cast<const unsigned char*>(source);
    // When the destination starts inside the source, a forward copy would overwrite bytes not yet
    // read. With the destination 2 bytes after the source and a count of 5, byte 2 would be lost
    // before its turn, so the copy runs from the end.
    if (s < d && d < s + count)
    {
        // The counter stays one above the index, since an unsigned index could not fall below 0 to
        // end the loop.
        for (unsigned int i = count; i > 0; --i)
            d[i - 1] = s[i - 1];
    }
    else
    {
        for (unsigned int i = 0; i < count; ++i)
            d[i] = s[i];
    }
    return destination;
}
