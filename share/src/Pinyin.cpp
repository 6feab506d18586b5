/*
 * Finds text by typed pinyin initials and reduces Chinese text to such initials. Both jobs rest on
 * the GB2312 order, where the common characters are sorted by reading, so a range of two-byte
 * codes stands for one initial. MatchPy splits the text into letter, digit and character units and
 * slides the key over them; characters with a further reading match through a grid that InitPy has
 * to fill beforehand. ConvertHZToPY maps traditional characters to simplified ones, then passes
 * the text to one of two table lookups, chosen by IsSimpleSys.
 */
#include <share/Pinyin.h>
#include <share/NumberFormat.h>
#include <share/TextCoding.h>
#include <string.h>
#include <string>
#include <vector>

namespace
{
// InitialsOnOtherSystem keeps the last row whose code is not above the character's, so the rows
// must ascend by code.
struct PinyinSyllable
{
    const char* syllable;
    int code;  // the two-byte code of the first character with this reading, minus 65536
};

#include "PinyinTables.inc"

// Letter v (A is 0) owns the codes from Boundaries[v] up to, but not including, Boundaries[v + 1];
// the 27th entry closes Z. Equal neighbours make an empty range, as for I, U and V, which begin no
// pinyin syllable.
const unsigned short Boundaries[27] = {
    0xB0A1, 0xB0C5, 0xB2C1, 0xB4EE, 0xB6EA, 0xB7A2, 0xB8C1, 0xB9FE, 0xBBF7, 0xBBF7, 0xBFA6, 0xC0AC, 0xC2E8, 0xC4C3,
    0xC5B6, 0xC5BE, 0xC6DA, 0xC8BB, 0xC8F6, 0xCBFA, 0xCDDA, 0xCDDA, 0xCDDA, 0xCEF4, 0xD1B9, 0xD4D1, 0xD7F9,
};

// area is the lowest position of a letter: (lead byte - 160) * 100 + (trail byte - 160). 0xB0C5
// gives 16 * 100 + 37 = 1637, where b begins. Rows must ascend, since the lookup takes the last
// one not above the position.
struct AreaRow
{
    int area;
    char letter;
};
const AreaRow AreaTable[23] = {
    {1601, 'a'}, {1637, 'b'}, {1833, 'c'}, {2078, 'd'}, {2274, 'e'}, {2302, 'f'}, {2433, 'g'}, {2594, 'h'},
    {2787, 'j'}, {3106, 'k'}, {3212, 'l'}, {3472, 'm'}, {3635, 'n'}, {3722, 'o'}, {3730, 'p'}, {3858, 'q'},
    {4027, 'r'}, {4086, 's'}, {4390, 't'}, {4558, 'w'}, {4684, 'x'}, {4925, 'y'}, {5249, 'z'},
};

// Characters a letter matches in addition to its Boundaries range. 行 is 0xD0D0, inside the range
// of X; its entry here makes it match H too.
struct Exception
{
    const wchar_t* letter;
    const wchar_t* characters;
};
const Exception Exceptions[15] = {
    {L"C", L"重宸"}, {L"F", L"孚"},     {L"G", L"轧辊"},   {L"H", L"隍寰桦晖行"}, {L"J", L"骥窖琚"},
    {L"K", L"坤"},   {L"L", L"漯泸浏"}, {L"M", L"岷茉钼"}, {L"Q", L"琦琪"},       {L"R", L"榕"},
    {L"S", L"汕"},   {L"T", L"沱钛钽"}, {L"X", L"鑫籼"},   {L"Y", L"甬兖钰"},     {L"Z", L"藏圳酯"},
};

unsigned char g_exceptionGrid[26][16][2];
// False until InitPy has stored a character; while it is false, MatchPy goes without the grid.
bool g_exceptionsLoaded = false;

const int MatchBytes = 100;

bool IsLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

unsigned char Upper(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// GBK bytes of text, at most limit bytes, never cut inside a character.
std::string GbkCut(const CString& text, size_t limit)
{
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        int units = 1;
        if (IS_HIGH_SURROGATE(text.GetAt(i)) && i + 1 < text.GetLength())
            units = 2;
        char bytes[8];
        const int got = WideCharToMultiByte(936, 0, static_cast<const wchar_t*>(text) + i, units, bytes, sizeof(bytes), nullptr, nullptr);
        // With a limit of 99 and 98 bytes collected, a two-byte character would make 100, so the
        // result ends at 98.
        if (got <= 0 || out.size() + static_cast<size_t>(got) > limit)
            break;
        out.append(bytes, static_cast<size_t>(got));
        i += units - 1;
    }
    return out;
}
}

bool _is_alpha(char c)
{
    return IsLetter(static_cast<unsigned char>(c));
}

CString GetPyValue(const CString& letter)
{
    for (const Exception& row : Exceptions)
        if (letter == row.letter)
            return CString(row.characters);
    return CString();
}

void InitPy()
{
    // Slots left at zero can't match, because MatchPy compares them only with characters whose
    // lead byte is at least 0xA0.
    memset(g_exceptionGrid, 0, sizeof(g_exceptionGrid));
    for (int v = 0; v < 26; ++v)
    {
        const wchar_t letter[2] = {static_cast<wchar_t>(L'A' + v), 0};
        CString characters = GetPyValue(letter);
        if (characters.IsEmpty())
            continue;
        std::string gbk = GbkCut(characters, 512);
        int slot = 0;
        for (size_t i = 0; i + 1 < gbk.size() && slot < 16; i += 2)
        {
            const unsigned char b1 = static_cast<unsigned char>(gbk[i]), b2 = static_cast<unsigned char>(gbk[i + 1]);
            if (b1 >= 0xA0 && b2 >= 0xA0)
            {
                g_exceptionGrid[v][slot][0] = b1;
                g_exceptionGrid[v][slot][1] = b2;
                ++slot;
                g_exceptionsLoaded = true;
            }
        }
    }
}

// Cuts both strings to 99 GBK bytes. An empty one still yields a valid pointer, to its terminating
// zero, and the byte form then returns false.
bool MatchPy(const CString& text, const CString& keys)
{
    std::string textBytes = GbkCut(text, MatchBytes - 1);
    std::string keyBytes = GbkCut(keys, MatchBytes - 1);
    return MatchPy(&textBytes[0], &keyBytes[0], static_cast<int>(keyBytes.size()));
}

bool MatchPy(char* text, char* keys, int keyLength)
{
    if (!text || !*text || !keys || keyLength <= 0)
        return false;
    bool anyLetter = false;
    for (int k = 0; k < keyLength; ++k)
    {
        const unsigned char c = static_cast<unsigned char>(keys[k]);
        // A key is plain ASCII with at least one letter: "12" or ".." finds nothing.
        if (c & 0x80)
            return false;
        if (IsLetter(c))
            anyLetter = true;
    }
    if (!anyLetter)
        return false;

    struct Unit
    {
        unsigned char b1, b2;
        bool wide;
    };
    // The byte form takes texts of any length; only the text form cuts them.
    std::vector<Unit> units;
    const size_t length = strlen(text);
    units.reserve(length);
    for (size_t i = 0; i < length; ++i)
    {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0xA0)
        {
            // Other bytes below 0xA0 are dropped, so the key "A1" finds "A-1", while a key that
            // contains '-' finds nothing.
            if (IsLetter(b))
                units.push_back(Unit{Upper(b), 0, false});
            else if (b >= '0' && b <= '9')
                units.push_back(Unit{b, 0, false});
        }
        else
        {
            const unsigned char next = i + 1 < length ? static_cast<unsigned char>(text[i + 1]) : 0;
            units.push_back(Unit{b, next, true});
            ++i;
        }
    }
    const int count = static_cast<int>(units.size());

    auto matches = [](unsigned char key, const Unit& unit) {
        if (key == '.')
            return true;
        if (IsLetter(key) && unit.wide)
        {
            const int v = Upper(key) - 'A';
            const unsigned short code = static_cast<unsigned short>(unit.b1 << 8 | unit.b2);
            if (code >= Boundaries[v] && code < Boundaries[v + 1])
                return true;
            // Full-width capitals run from 0xA3C1 for A to 0xA3DA for Z.
            if (unit.b1 == 0xA3 && unit.b2 == 0xC1 + v)
                return true;
            if (g_exceptionsLoaded)
                for (int slot = 0; slot < 16; ++slot)
                    if (g_exceptionGrid[v][slot][0] == unit.b1 && g_exceptionGrid[v][slot][1] == unit.b2)
                        return true;
            return false;
        }
        return unit.b1 == Upper(key);
    };

    for (int s = 0; s + keyLength <= count; ++s)
    {
        int k = 0;
        while (k < keyLength && matches(static_cast<unsigned char>(keys[k]), units[s + k]))
            ++k;
        if (k == keyLength)
            return true;
    }
    return false;
}

namespace
{
CString InitialsOnSimplifiedSystem(const CString& text)
{
    // _W2A returns a per-thread area that the next conversion overwrites, hence the copy; it holds
    // at most 2047 bytes.
    std::string bytes = _W2A(text, CP_ACP);
    std::string cleaned;
    for (char c : bytes)
        if (c != ' ' && c != '-' && c != '*')
            cleaned += c;
    // The replacement is lower case so that the search can't find it again: "SSS" becomes "sS" and
    // the loop ends. MakeUpper restores the case at the end.
    for (size_t pos; (pos = cleaned.find("SS")) != std::string::npos;)
        cleaned.replace(pos, 2, "s");

    std::string out;
    const size_t length = cleaned.size();
    for (size_t i = 0; i < length;)
    {
        const unsigned char b1 = static_cast<unsigned char>(cleaned[i]);
        const unsigned char b2 = i + 1 < length ? static_cast<unsigned char>(cleaned[i + 1]) : 0;
        if (b1 < 161 || b2 < 161)
        {
            out += cleaned[i];
            ++i;
            continue;
        }
        i += 2;
        // Same position as in AreaTable. Full-width 0 is 0xA3B0: 16300 + 176 - 16160 = 316, and
        // 316 - 268 = 48 is '0'.
        const int t = b1 * 100 + b2 - 16160;
        if (t >= 316 && t <= 325)
            out += static_cast<char>(t - 268);
        else if (t >= 333 && t <= 358)
            out += static_cast<char>(t - 236);
        else if (t >= 1601 && t <= 5589)
        {
            char letter = 'a';
            for (const AreaRow& row : AreaTable)
                if (row.area <= t)
                    letter = row.letter;
            out += letter;
        }
        else
        {
            // Characters after the pronunciation-sorted part need one entry each, 94 per lead
            // byte: 0xD8A1 gives index 0, 0xF7FE gives 3007.
            const int index = b1 * 94 + b2 - 20465;
            if (index >= 0 && index < 3008)
                out += SecondLevelInitials[index];
            else
            {
                out += static_cast<char>(b1);
                out += static_cast<char>(b2);
            }
        }
    }
    CString result(_MultiChar2Unicode(out.c_str(), CP_ACP).c_str());
    result.MakeUpper();
    return result;
}

CString InitialsOnOtherSystem(const CString& text)
{
    std::string bytes = _Unicode2MultiChar(text, 936);
    std::string out;
    const size_t length = bytes.size();
    for (size_t i = 0; i < length;)
    {
        const unsigned char b1 = static_cast<unsigned char>(bytes[i]);
        if (b1 < 0x80)
        {
            out += static_cast<char>(Upper(b1));
            ++i;
            continue;
        }
        if (i + 1 >= length)
            break;  // ends inside a two-byte character
        // Signed bytes give the code minus 65536, as the table stores it: 0xB0A1 is -80 * 256 - 95
        // + 256 = -20319, which equals 45217 - 65536.
        const int c = static_cast<signed char>(bytes[i]) * 256 + static_cast<signed char>(bytes[i + 1]) + 256;
        if (c >= 1 && c <= 159)
        {
            out += static_cast<char>(Upper(b1));
            ++i;
            continue;
        }
        const PinyinSyllable* found = nullptr;
        for (const PinyinSyllable& row : SyllableTable)
            if (row.code <= c)
                found = &row;
        // A character below the first row has no match and leaves nothing in the result.
        if (found)
            out += static_cast<char>(Upper(static_cast<unsigned char>(found->syllable[0])));
        i += 2;
    }
    return CString(_MultiChar2Unicode(out.c_str(), 936).c_str());
}
}

CString ConvertHZToPY(const CString& text)
{
    std::wstring compact = trim_all(std::wstring(static_cast<const wchar_t*>(text)), L" ");
    // Stays in use when the mapping below fails, so the text goes on unmapped instead of getting
    // lost.
    CString mapped(compact.c_str());
    const LCID chineseSimplified = 133124;
    const int needed = LCMapStringW(chineseSimplified, LCMAP_SIMPLIFIED_CHINESE, compact.c_str(),
                                    static_cast<int>(compact.size()), nullptr, 0);
    if (needed > 0)
    {
        std::wstring buffer(static_cast<size_t>(needed) + 1, L'\0');
        const int got = LCMapStringW(chineseSimplified, LCMAP_SIMPLIFIED_CHINESE, compact.c_str(),
                                     static_cast<int>(compact.size()), &buffer[0], needed);
        if (got > 0)
            mapped = CString(buffer.c_str(), got);
    }
    if (IsSimpleSys())
        return InitialsOnSimplifiedSystem(mapped);
    return InitialsOnOtherSystem(mapped);
}
