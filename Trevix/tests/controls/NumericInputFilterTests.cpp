// The numeric edits' keyboard filter as a table: what each typed character meets, given the
// text the edit holds and whether a sign is allowed; and the late minus sign taken back.
#include <gtest/gtest.h>
#include <Trevix/NumericInputFilter.h>

namespace
{
// Turns a verdict into text so that a failed comparison prints a word. Whatever is neither pass
// nor drop reads as "beep".
const char* Name(CNumericInputFilter::E_Verdict eVerdict)
{
    switch (eVerdict)
    {
    case CNumericInputFilter::EVPass:
        return "pass";
    case CNumericInputFilter::EVDrop:
        return "drop";
    default:
        return "beep";
    }
}
}

TEST(NumericInputFilter, JudgesTypedCharacters)
{
    // Digits pass as ASCII 0 to 9 only; digits of other scripts and the superscript beep. Where a
    // sign is allowed, a second minus is dropped silently instead of beeping. Backspace passes,
    // while the control characters for Ctrl+C and Ctrl+V beep.
    const struct
    {
        const char* label;
        UINT nChar;
        const wchar_t* text;
        bool bMinusAllowed;
        const char* expected;
    } cases[] = {
        {"ASCII digit 0", L'0', L"", false, "pass"},
        {"ASCII digit 9", L'9', L"12.5", false, "pass"},
        {"full-width digit", 0xFF11, L"", false, "beep"},
        {"Arabic-Indic digit", 0x0663, L"", false, "beep"},
        {"Devanagari digit", 0x0967, L"1", true, "beep"},
        {"superscript two", 0x00B2, L"", true, "beep"},
        {"first minus where allowed", L'-', L"12", true, "pass"},
        {"second minus where allowed", L'-', L"-12", true, "drop"},
        {"minus where not allowed", L'-', L"12", false, "beep"},
        {"first point", L'.', L"12", false, "pass"},
        {"second point", L'.', L"1.5", true, "beep"},
        {"backspace", VK_BACK, L"1.5", false, "pass"},
        {"letter", L'a', L"", true, "beep"},
        {"space", L' ', L"1", true, "beep"},
        {"Ctrl+C", 0x03, L"1", true, "beep"},
        {"Ctrl+V", 0x16, L"1", true, "beep"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.expected, Name(CNumericInputFilter::Judge(c.nChar, c.text, c.bMinusAllowed))) << c.label;
}

TEST(NumericInputFilter, TakesBackAMinusAfterTheFirstPosition)
{
    // The first minus decides. In "1-2-" it stands at index 1 and is removed, while the later one
    // stays, so one call takes back one sign. In "--1" it stands at index 0, so the text is left
    // as it is, second minus included.
    const struct
    {
        const wchar_t* text;
        const wchar_t* expected;
        bool bChanged;
    } cases[] = {
        {L"12-", L"12", true}, {L"-12", L"-12", false}, {L"1-2-", L"12-", true},
        {L"", L"", false},     {L"-", L"-", false},     {L"--1", L"--1", false},
    };
    for (const auto& c : cases)
    {
        // The filter edits the string in place and returns whether it changed, so both are checked
        // on a copy.
        CString strText = c.text;
        EXPECT_EQ(c.bChanged, CNumericInputFilter::TakeBackLateMinus(strText)) << CStringA(c.text).GetString();
        EXPECT_EQ(CString(c.expected), strText);
    }
}
