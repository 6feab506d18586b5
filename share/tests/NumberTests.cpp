/*
 * Fixes the exact text and rounding of the number formatting functions, together with the limits
 * of the float helpers beneath them. The formatting tests are mostly tables: a row holds the
 * arguments and the expected text, and one loop makes the call and compares both sides as UTF-8.
 * Unit characters follow a process-wide language flag, which is traditional unless a guard object
 * switches it. The last test depends on the code page of the system.
 */
#include <gtest/gtest.h>
#include <share/NumberFormat.h>
#include <share/TextCoding.h>
#include <math.h>
#include <string>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// Restores the language flag whatever a test sets.
class LanguageScope
{
public:
    // The destructor sets the flag to false, not to its former value, so a nested scope would also
    // end the simplified setting of the outer one.
    explicit LanguageScope(bool simplified) { SetLanguageType(simplified); }
    ~LanguageScope() { SetLanguageType(false); }
};
}

TEST(Float2String, Table)
{
    // 123456 / 10000 = 12.3456 gives 12.35 with the 10^4 unit, while 99999 is still written out.
    // The 10^8 unit has two decimals whatever is asked. The dash for zero wins over the percent
    // sign. Halves go upward, so 2.5 gives 3 and -2.5 gives -2. Values too small or too big give
    // empty text.
    struct { double value; long decimals; unsigned long units, dash, percent; const wchar_t* expected; } cases[] = {
        {123456, 2, 1, 0, 0, L"12.35萬"},
        {123456, 0, 1, 0, 0, L"12萬"},
        {99999, 2, 1, 0, 0, L"99999.00"},
        {250000000, 0, 1, 0, 0, L"2.50億"},
        {250000000, 4, 1, 0, 0, L"2.50億"},
        {-250000000, 2, 1, 0, 0, L"-2.50億"},
        {0, 2, 0, 1, 1, L"-"},
        {0, 2, 0, 0, 1, L"0.00%"},
        {1e-11, 2, 0, 0, 0, L""},
        {1e39, 2, 0, 0, 0, L""},
        {-1, 0, 0, 0, 0, L"-1"},
        {2.5, 0, 0, 0, 0, L"3"},
        {-2.5, 0, 0, 0, 0, L"-2"},
        {3.14159, 2, 0, 0, 1, L"3.14%"},
        {3.14159, 7, 0, 0, 0, L"3"},  // decimals out of range count as 0
        {1.5, -1, 0, 0, 0, L"2"},
    };
    for (auto& c : cases)
        EXPECT_EQ(Utf8(c.expected), Utf8(Float2String(c.value, c.decimals, c.units, c.dash, c.percent)))
            << c.value << " decimals " << c.decimals;
}

TEST(Float2String, LanguageFlagChoosesSimplifiedUnits)
{
    // The guard needs a name: an unnamed temporary would reset the flag before the first call.
    LanguageScope simplified(true);
    EXPECT_EQ("2.50亿", Utf8(Float2String(250000000, 2, 1, 0, 0)));
    EXPECT_EQ("12.35万", Utf8(Float2String(123456, 2, 1, 0, 0)));
}

// Non-finite values that pass the validity test are printed as numbers of the runtime's own
// spelling, never through an undefined integer conversion.
TEST(Float2String, NegativeInfinityAndNaNAreFormattedWithoutGarbage)
{
    const double nan = std::nan("");
    const double minusInf = -HUGE_VAL;
    // Both precisions are tried because rounding to a whole number is where an integer conversion
    // could come in. The digits searched for are 2^63, the size of the lowest 64-bit integer.
    for (long decimals : {0L, 2L})
    {
        const std::string a = Utf8(Float2String(nan, decimals, 0, 0, 0));
        const std::string b = Utf8(Float2String(minusInf, decimals, 0, 0, 0));
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(std::string::npos, a.find("9223372036854775808")) << a;
        EXPECT_EQ(std::string::npos, b.find("9223372036854775808")) << b;
    }
    EXPECT_EQ("", Utf8(Float2String(HUGE_VAL, 2, 0, 0, 0)));  // too big for a float
}

// This variant uses the 10^4 unit from 10000 on, so 99999 becomes 9.9999 and prints as 10.00.
// Without decimals it cuts toward zero, 2.9 to 2 and -2.9 to -2, but with two decimals 9.9999 is
// rounded.
TEST(Float2String_Cn, ThresholdAndTruncation)
{
    EXPECT_EQ("10.00萬", Utf8(Float2String_Cn(99999, 2, 1, 0, 0)));
    EXPECT_EQ("1萬", Utf8(Float2String_Cn(10000, 0, 1, 0, 0)));
    EXPECT_EQ("2", Utf8(Float2String_Cn(2.9, 0, 0, 0, 0)));
    EXPECT_EQ("-2", Utf8(Float2String_Cn(-2.9, 0, 0, 0, 0)));
    EXPECT_EQ("2.90", Utf8(Float2String_Cn(2.9, 2, 0, 0, 0)));
}

TEST(Float2SymbolString, Table)
{
    // The sign comes from comparing value with reference, not from the value: 10.5 against 10
    // gives a plus, and equal values give a space. A dash also gets a space, even for 0 against 1.
    // The 10^4 unit shows one decimal here although two are asked.
    struct { double value, reference; long decimals; unsigned long units, dash, percent, keep; const wchar_t* expected; } cases[] = {
        {10.5, 10, 1, 0, 0, 0, 0, L"+10.5"},
        {-3, 0, 0, 0, 0, 0, 0, L"-3"},
        {-3, 0, 0, 0, 0, 0, 1, L"-3"},
        {-3.7, 0, 0, 0, 0, 0, 1, L"-3"},
        {5, 5, 2, 0, 0, 0, 0, L" 5.00"},
        {0.004, 0, 2, 0, 1, 0, 0, L" -"},
        {0, 1, 2, 0, 1, 0, 0, L" -"},
        {0.004, 0, 2, 0, 1, 1, 0, L"+0.00%"},   // the percent sign keeps the zero text
        {123456, 0, 2, 1, 0, 0, 0, L"+12.3萬"},
        {-250000000, 0, 2, 1, 0, 0, 0, L"-2.50億"},
        {1e-11, 0, 2, 0, 0, 0, 0, L""},
    };
    for (auto& c : cases)
        EXPECT_EQ(Utf8(c.expected), Utf8(Float2SymbolString(c.value, c.reference, c.decimals, c.units, c.dash, c.percent, c.keep)))
            << c.value << " against " << c.reference;
}

TEST(Float2StringLimitMaxLength, Table)
{
    // With cut set, decimals are dropped until the text fits: 3.14159 in 4 characters becomes
    // 3.14. Without cut the full 3.1416 comes back, and only the result 0 tells that it is too
    // long. A value too small to print gives empty text and 0 as well.
    struct { double value; long decimals, maxLength; unsigned long cut, units, dash, percent; const wchar_t* out; unsigned long fits; } cases[] = {
        {123456789, 2, 6, 1, 1, 0, 0, L"1.23億", 1},
        {123456789, 2, 6, 0, 1, 0, 0, L"1.23億", 1},
        {123456789, 4, 12, 1, 1, 0, 0, L"1.23億", 1},   // the 10^8 unit always has two decimals
        {3.14159, 4, 4, 1, 0, 0, 0, L"3.14", 1},
        {3.14159, 4, 4, 0, 0, 0, 0, L"3.1416", 0},
        {3.14159, 4, 2, 1, 0, 0, 0, L"3", 1},         // room below 2: no fraction
        {123456, 2, 8, 1, 1, 0, 1, L"12.35萬%", 1},  // the unit counts against the limit twice
        {0, 2, 5, 1, 0, 1, 0, L"-", 1},
        {0.001, 2, 5, 1, 0, 1, 0, L"-", 1},
        {-12.26, 1, 9, 1, 0, 0, 0, L"-12.3", 1},
        {1e-11, 2, 5, 1, 0, 0, 0, L"", 0},
    };
    for (auto& c : cases)
    {
        // The old content shows that the function overwrites its output even when it returns 0
        // with empty text.
        CString out = L"stale";
        EXPECT_EQ(c.fits, Float2StringLimitMaxLength(out, c.value, c.decimals, c.maxLength, c.cut, c.units, c.dash, c.percent))
            << c.value;
        EXPECT_EQ(Utf8(c.out), Utf8(out)) << c.value;
    }
}

TEST(Float2SymbolStringLimitMaxLength, Table)
{
    // The sign takes up room: -10.5 needs 5 characters, so a limit of 4 leaves -10. Without cut
    // the six characters of +1.23億 are returned whole with 0.
    struct { double value, reference; long decimals, maxLength; unsigned long cut, units, dash, percent, keep; const wchar_t* out; unsigned long fits; } cases[] = {
        {10.5, 10, 2, 8, 1, 0, 0, 0, 0, L"+10.50", 1},
        {-10.5, 0, 2, 4, 1, 0, 0, 0, 0, L"-10", 1},
        {-10.5, 0, 2, 8, 1, 0, 0, 0, 1, L"-10.50", 1},
        {0, 0, 2, 5, 1, 0, 1, 0, 0, L" -", 1},
        {0.001, 0, 2, 5, 1, 0, 1, 0, 0, L" -", 1},
        {123456789, 0, 2, 4, 0, 1, 0, 0, 0, L"+1.23億", 0},
        {123456789, 0, 4, 12, 1, 1, 0, 0, 0, L"+1.2346億", 1},  // the decimals as given, also with 10^8
        {-123456, 0, 1, 12, 1, 1, 0, 0, 1, L"-12.3萬", 1},
    };
    for (auto& c : cases)
    {
        CString out;
        EXPECT_EQ(c.fits, Float2SymbolStringLimitMaxLength(out, c.value, c.reference, c.decimals, c.maxLength, c.cut,
                                                           c.units, c.dash, c.percent, c.keep))
            << c.value;
        EXPECT_EQ(Utf8(c.out), Utf8(out)) << c.value;
    }
}

TEST(Float2KovrinString, Abbreviations)
{
    // Below 1000 in size no letter is used, so -999 keeps its digits and its decimal. Zero without
    // the dash is a bare 0, whatever decimals are asked.
    struct { unsigned long abbreviate; double value; long decimals; unsigned long dash; const wchar_t* expected; } cases[] = {
        {1, 1234567, 2, 0, L"1.23M"},
        {1, -999, 1, 0, L"-999.0"},
        {1, 1500, 1, 0, L"1.5K"},
        {1, 2500000000.0, 2, 0, L"2.50B"},
        {1, 0, 2, 1, L"-"},
        {1, 0, 2, 0, L"0"},
        {1, 1e-11, 2, 0, L""},
        {0, 1234567, 2, 0, L"1234567.00"},
    };
    for (auto& c : cases)
    {
        // Both variants have to agree on every row.
        EXPECT_EQ(Utf8(c.expected), Utf8(Float2KovrinString_F(c.abbreviate, c.value, c.decimals, c.dash))) << c.value;
        EXPECT_EQ(Utf8(c.expected), Utf8(Float2KovrinString(c.abbreviate, c.value, c.decimals, c.dash))) << c.value;
    }
}

TEST(GetAmountString, GroupsOfThree)
{
    EXPECT_EQ("1,234,567", Utf8(GetAmountString(L"1234567")));
    EXPECT_EQ("123", Utf8(GetAmountString(L"123")));
    EXPECT_EQ("1,234", Utf8(GetAmountString(L"1234")));
    // Groups are counted from the right, and a length that divides by three must not produce a
    // leading comma.
    EXPECT_EQ("123,456", Utf8(GetAmountString(L"123456")));
    EXPECT_EQ("", Utf8(GetAmountString(L"")));
}

TEST(FloatHelpers, ComparisonsAndTests)
{
    // Both values are rounded before they are compared: at two decimals 1.004 becomes 1.00 and is
    // equal, 1.006 becomes 1.01 and is greater. A negative number of decimals acts like 0.
    EXPECT_EQ(0, CompareFloat(1.004f, 1.0f, 2));
    EXPECT_EQ(1, CompareFloat(1.006f, 1.0f, 2));
    EXPECT_EQ(-1, CompareFloat(1.0f, 1.006f, 2));
    EXPECT_EQ(0, CompareFloat(1.4f, 1.0f, 0));
    EXPECT_EQ(0, CompareFloat(1.4f, 1.0f, -3));

    EXPECT_EQ(1u, FloatEqual0(0.0000009f));
    EXPECT_EQ(0u, FloatEqual0(0.000002f));
    EXPECT_EQ(1u, FloatSmallEqual(1.0f, 2.0f));
    // The comparison has a tolerance: 1.00005 still passes as not above 1.0, but 1.001 does not.
    EXPECT_EQ(1u, FloatSmallEqual(1.00005f, 1.0f));
    EXPECT_EQ(0u, FloatSmallEqual(1.001f, 1.0f));
    EXPECT_EQ(1u, FloatBigEqual(2.0f, 1.0f));
    EXPECT_EQ(0u, FloatBigEqual(1.0f, 1.001f));
    EXPECT_EQ(1u, MaybeFaultPrice(0.0f));
    EXPECT_EQ(1u, MaybeFaultPrice(9999999.0f));
    EXPECT_EQ(0u, MaybeFaultPrice(-0.5f));
    EXPECT_EQ(0u, MaybeFaultPrice(10000000.0f));

    EXPECT_EQ(1u, IsTooSmall(1e-11));
    // Zero is not too small, so it is formatted as a number and not as empty text.
    EXPECT_EQ(0u, IsTooSmall(0.0));
    EXPECT_EQ(1u, IsTooSmall(1e-11f));
    EXPECT_EQ(1u, IsTooBig(1e39));
    // Only the positive side has an upper limit, which is why negative infinity reaches the
    // formatting above. The float overload already refuses 1.8e38, although a float can hold it.
    EXPECT_EQ(0u, IsTooBig(-1e39));
    EXPECT_EQ(1u, IsTooBig(1.8e38f));
    EXPECT_EQ(1u, BeValidFloat(-1e38f));
    EXPECT_EQ(1u, BeValidFloat(std::nanf("")));
    EXPECT_EQ(0u, BeValidFloat(1e-12f));
}

TEST(FloatHelpers, Rounding)
{
    // Halves go toward positive infinity on both sides of zero, so -2.5 gives -2 and only -2.51
    // reaches -3.
    EXPECT_EQ(3, roundf_(2.5f));
    EXPECT_EQ(2, roundf_(2.49f));
    EXPECT_EQ(-2, roundf_(-2.5f));
    EXPECT_EQ(-3, roundf_(-2.51f));
    // 2.344 * 100 = 234.4 has a fraction of .4 and stays at 234, while 234.41 goes up to 235. For
    // -234.6 the fraction is dropped, which leaves -234.
    EXPECT_DOUBLE_EQ(2.34, reversef_(2.344, 2));
    EXPECT_DOUBLE_EQ(2.35, reversef_(2.3441, 2));  // above .4 rounds up
    EXPECT_DOUBLE_EQ(-2.34, reversef_(-2.346, 2));  // the fraction of a negative value is cut
    EXPECT_DOUBLE_EQ(2.35, RoundPrice(2.345, 2));
    EXPECT_DOUBLE_EQ(3.0, RoundPrice(2.5, 0));
    EXPECT_DOUBLE_EQ(-2.0, RoundPrice(-2.5, 0));
}

TEST(CodePageTests, ChineseSimplifiedSystem)
{
    // The three answers below hold only for code page 936, so another system stops here.
    ASSERT_EQ(936u, GetACP());
    EXPECT_EQ(1u, IsSimpleSys());
    EXPECT_EQ(0u, IsNotSimpleSys());
    EXPECT_EQ(0u, IsTraditionalSys());
}
