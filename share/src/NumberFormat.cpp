/*
 * Turns prices and amounts into display text and supplies the tolerant float comparisons and
 * rounding that go with it. The value formatters share one path: refuse a value that BeValidFloat
 * rejects with empty text, show a dash for zero if asked, bring the decimals into range, pick a
 * unit by size, then append unit and percent sign. The limited-length forms also split the number
 * so that only fraction digits are cut to fit. The unit characters follow the global
 * g_bLanguageSimplified, read anew for each text, so SetLanguageType has to run before the texts
 * it should affect.
 */
#include <share/NumberFormat.h>
#include <share/TextCoding.h>
#include <math.h>
#include <stdlib.h>

namespace
{
const double Yi = 100000000.0;
const double Wan = 10000.0;

const wchar_t* YiText() { return g_bLanguageSimplified ? L"亿" : L"億"; }
const wchar_t* WanText() { return g_bLanguageSimplified ? L"万" : L"萬"; }

// A count outside 0 to 5 becomes 0 rather than the nearest bound: 7 gives whole numbers, not 5
// decimals.
long ClampDecimals(long decimals)
{
    return (decimals < 0 || decimals > 5) ? 0 : decimals;
}

// Thresholds tested with this see float precision: 99999999 becomes 100000000 as a float, so it
// takes the larger unit and prints as 1.00 of it.
float Magnitude(double value)
{
    return fabsf(static_cast<float>(value));
}

bool Valid(double value)
{
    return BeValidFloat(static_cast<float>(value)) != 0;
}

CString WithDecimals(double value, long decimals)
{
    CString format, text;
    // The doubled percent sign survives the first Format, so decimals 2 builds "%.2lf" for the
    // second one.
    format.Format(L"%%.%dlf", static_cast<int>(decimals));
    text.Format(format, value);
    return text;
}

// An integer text of an already whole value; values an __int64 cannot hold (NaN, infinities)
// are printed as floating text instead of through an undefined conversion.
CString WholeNumber(double whole)
{
    CString text;
    // The bound lies just under the __int64 limit of about 9.223e18, so the cast below stays
    // defined.
    if (isfinite(whole) && whole > -9.2e18 && whole < 9.2e18)
        text.Format(L"%I64d", static_cast<__int64>(whole));
    else
        text.Format(L"%.0f", whole);
    return text;
}

// Empty text counts as zeros, while a minus, unit or percent sign makes the answer false.
bool OnlyZerosAndPoints(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (text.GetAt(i) != L'0' && text.GetAt(i) != L'.')
            return false;
    return true;
}

// The integer and fraction parts of the limited-length forms.
void SplitParts(double v, long decimals, CString& integerPart, CString& fraction)
{
    // The integer part is taken from rounded text, so a carry reaches it: 9.996 with 2 decimals
    // gives "10" and ".00". Splitting the unrounded number would give 9 instead.
    integerPart.Format(L"%0.*f", static_cast<int>(decimals), v);
    const int point = integerPart.Find(L'.');
    if (point >= 0)
        integerPart = integerPart.Left(point);
    fraction.Empty();
    if (decimals > 0)
    {
        CString full = WithDecimals(v, decimals);
        const int dot = full.Find(L'.');
        if (dot >= 0)
            fraction = full.Mid(dot);
    }
}

// Drops digits without rounding again. The room includes the decimal point, so ".256" with room 3
// becomes ".25", and room below 2 removes the fraction rather than leave a bare point. With cut at
// zero the fraction stays whole and the caller's length check decides.
void CutFraction(CString& fraction, long room, unsigned long cut)
{
    if (room < fraction.GetLength() && cut)
    {
        if (room < 2)
            fraction.Empty();
        else
            fraction = fraction.Left(room);
    }
}

// The unit of the limited-length forms: the divisor, the unit text, and the limit lowered by one
// for the unit character.
double LimitUnit(double value, unsigned long units, CString& unit, long& maxLength)
{
    // maxLength is a reference: lowering it here also changes the limit the caller uses for
    // cutting and for its final length check.
    unit.Empty();
    if (!units)
        return 1;
    if (value >= Yi || value <= -Yi)
    {
        unit = YiText();
        --maxLength;
        return Yi;
    }
    // The step starts at 100000 although the divisor is 10000, so 99999 stays in full and 100000
    // becomes 10 units.
    if (value >= 100000.0 || value <= -100000.0)
    {
        unit = WanText();
        --maxLength;
        return Wan;
    }
    return 1;
}

// Parsing the text instead of testing the value catches numbers that vanish by rounding or
// cutting, and "-0.00" reads as zero too.
bool ReadsAsZero(const CString& text)
{
    return _wtof(text) == 0.0;
}

// wanThreshold and truncateWhole are what separates the two public forms. The first sets where the
// smaller unit starts, the second how a number without decimals loses its fraction: 2.7 becomes 3
// by rounding or 2 by truncation.
CString FormatCommon(double value, long decimals, unsigned long units, unsigned long dash, unsigned long percent,
                     double wanThreshold, bool truncateWhole)
{
    if (!Valid(value))
        return CString();
    if (value == 0 && dash)
        return CString(L"-");
    decimals = ClampDecimals(decimals);
    const float m = Magnitude(value);
    CString text;
    if (units && m >= Yi)
    {
        // The larger unit prints 2 decimals whatever was asked for: 250000000 shows as 2.50.
        text.Format(L"%.2f", value / Yi);
        text += YiText();
    }
    else if (units && m >= wanThreshold)
    {
        text.Format(decimals > 0 ? L"%.2f" : L"%.0f", value / Wan);
        text += WanText();
    }
    else if (decimals == 0)
    {
        // Adding a half and taking the floor sends halves upwards, so 2.5 gives 3 and -2.5 gives
        // -2.
        text = WholeNumber(truncateWhole ? trunc(value) : floor(value + 0.5));
    }
    else if (truncateWhole)
    {
        text.Format(L"%.*f", static_cast<int>(decimals), value);
    }
    else
    {
        text = WithDecimals(value, decimals);
    }
    if (percent)
        text += L"%";
    return text;
}
}

// Shortens from 100000 and rounds whole numbers, so 50000 with units on still prints in full.
CString Float2String(double value, long decimals, unsigned long units, unsigned long dashForZero, unsigned long percent)
{
    return FormatCommon(value, decimals, units, dashForZero, percent, 100000.0, false);
}

// Shortens from 10000 and truncates whole numbers, so 50000 with units on prints as 5 units, or
// 5.00 when decimals are asked for.
CString Float2String_Cn(double value, long decimals, unsigned long units, unsigned long dashForZero, unsigned long percent)
{
    return FormatCommon(value, decimals, units, dashForZero, percent, 10000.0, true);
}

CString Float2SymbolString(double value, double reference, long decimals, unsigned long units, unsigned long dashForZero,
                           unsigned long percent, unsigned long keepSign)
{
    if (!Valid(value))
        return CString();
    CString prefix, number;
    if (value == 0 && dashForZero)
    {
        prefix = L" ";
        number = L"-";
    }
    else
    {
        // The sign tells how the value compares with the reference, not whether it is negative: 12
        // against 10 gives "+12", and -3 against -5 without keepSign gives "+3". It must be
        // settled before fabs changes the value.
        prefix = value > reference ? L"+" : (value < reference ? L"-" : L" ");
        decimals = ClampDecimals(decimals);
        if (!keepSign)
            value = fabs(value);
        const float m = Magnitude(value);
        if (units && m >= Yi)
        {
            number.Format(L"%.2f", value / Yi);
            number += YiText();
        }
        else if (units && m >= 100000.0)
        {
            number.Format(L"%.1f", value / Wan);
            number += WanText();
        }
        else if (decimals > 0)
        {
            number = WithDecimals(value, decimals);
        }
        else
        {
            number = WholeNumber(trunc(value));
        }
        // The value can be negative here only with keepSign, and then the number already carries
        // its own minus, so a prefix would double it.
        if (value < 0)
            prefix.Empty();
        if (percent)
            number += L"%";
        // Catches a value that is not zero but prints as zero, such as 0.004 with 2 decimals.
        if (OnlyZerosAndPoints(number) && dashForZero)
        {
            prefix = L" ";
            number = L"-";
        }
    }
    return prefix + number;
}

// Returns 1 when the text fits the limit and 0 otherwise. A text that is too long is still left in
// out; only a refused value leaves it empty.
unsigned long Float2StringLimitMaxLength(CString& out, double value, long decimals, long maxLength, unsigned long cutDecimals,
                                         unsigned long units, unsigned long dashForZero, unsigned long percent)
{
    out.Empty();
    if (!Valid(value))
        return 0;
    if (value == 0 && dashForZero)
    {
        out = L"-";
    }
    else
    {
        decimals = ClampDecimals(decimals);
        const CString suffix = percent ? L"%" : L"";
        CString unit;
        const double divisor = LimitUnit(value, units, unit, maxLength);
        if (divisor == Yi)
            decimals = 2;
        const double v = value / divisor;
        CString integerPart, fraction;
        SplitParts(v, decimals, integerPart, fraction);
        if (v < 0 && integerPart.Find(L'-') < 0)
            integerPart = CString(L"-") + integerPart;
        // For 1234.5678 with 4 decimals and limit 7, the integer part takes 4 characters, room is
        // 3 and the result is "1234.56". The integer part is not shortened, so a long one makes
        // the function return 0.
        CutFraction(fraction, maxLength - integerPart.GetLength() - unit.GetLength() - suffix.GetLength(), cutDecimals);
        if (ReadsAsZero(integerPart + fraction) && dashForZero)
            out = L"-";
        else
            out = integerPart + fraction + unit + suffix;
    }
    return out.GetLength() <= maxLength ? 1 : 0;
}

unsigned long Float2SymbolStringLimitMaxLength(CString& out, double value, double reference, long decimals,
                                               long maxLength, unsigned long cutDecimals, unsigned long units,
                                               unsigned long dashForZero, unsigned long percent, unsigned long keepSign)
{
    out.Empty();
    if (!Valid(value))
        return 0;
    if (value == 0 && dashForZero)
    {
        out = L" -";
    }
    else
    {
        // Comparing at the requested precision keeps the sign in step with the digits: 10.001
        // against 10.002 with 2 decimals counts as equal and gets a blank. The original value is
        // needed, so this comes before fabs.
        const long compared = CompareFloat(static_cast<float>(value), static_cast<float>(reference), decimals);
        CString prefix = compared > 0 ? L"+" : (compared < 0 ? L"-" : L" ");
        if (!keepSign)
            value = fabs(value);
        decimals = ClampDecimals(decimals);
        const CString suffix = percent ? L"%" : L"";
        CString unit;
        const double divisor = LimitUnit(value, units, unit, maxLength);
        CString integerPart, fraction;
        SplitParts(value / divisor, decimals, integerPart, fraction);
        // Must precede the cut below, which counts the prefix length against the room.
        if (value < 0)
            prefix.Empty();
        CutFraction(fraction,
                    maxLength - prefix.GetLength() - integerPart.GetLength() - unit.GetLength() - suffix.GetLength(),
                    cutDecimals);
        if (ReadsAsZero(integerPart + fraction) && dashForZero)
            out = L" -";
        else
            out = prefix + integerPart + fraction + unit + suffix;
    }
    return out.GetLength() <= maxLength ? 1 : 0;
}

// Shortens in steps of a thousand with K, M and B: -1234567 with 2 decimals gives "-1.23M". The
// unit is chosen before rounding, so 999999 with no decimals prints "1000K".
CString Float2KovrinString_F(unsigned long abbreviate, double value, long decimals, unsigned long dashForZero)
{
    if (!abbreviate)
        return Float2String(value, decimals, 0, dashForZero, 0);
    if (!Valid(value))
        return CString();
    if (value == 0)
        return CString(dashForZero ? L"-" : L"0");
    // The sign is set aside so the size tests see the magnitude, and is put back in front at the
    // end.
    const bool negative = value < 0;
    if (negative)
        value = -value;
    if (decimals < 0)
        decimals = 0;  // a negative precision would make a malformed format
    const wchar_t* suffix = L"";
    double v = value;
    if (value >= 1000000000.0)
    {
        v = value / 1000000000.0;
        suffix = L"B";
    }
    else if (value >= 1000000.0)
    {
        v = value / 1000000.0;
        suffix = L"M";
    }
    else if (value >= 1000.0)
    {
        v = value / 1000.0;
        suffix = L"K";
    }
    CString format, text;
    format.Format(L"%%.%df%s", static_cast<int>(decimals), suffix);
    text.Format(format, v);
    if (negative)
        text = CString(L"-") + text;
    return text;
}

CString Float2KovrinString(unsigned long abbreviate, double value, long decimals, unsigned long dashForZero)
{
    return Float2KovrinString_F(abbreviate, value, decimals, dashForZero);
}

// Expects bare digits, because a sign or a fraction would be counted as digits. Working from the
// right keeps the remaining positions valid after each insert: 1234567 becomes 1234,567 and then
// 1,234,567.
CString GetAmountString(const CString& digits)
{
    CString result = digits;
    for (int pos = digits.GetLength() - 3; pos > 0; pos -= 3)
        result.Insert(pos, L',');
    return result;
}

namespace
{
__int64 ToWhole(double v)
{
    // The negated test also catches NaN, which fails both comparisons and ends as 0; larger values
    // stop at the integer limits.
    if (!(v > -9.2e18 && v < 9.2e18))
        return v > 0 ? 0x7FFFFFFFFFFFFFFFLL : (v < 0 ? -0x7FFFFFFFFFFFFFFFLL : 0);
    return static_cast<__int64>(v);
}
}

// The result is the difference counted in units of the last decimal, not just a sign: 1.25 against
// 1.20 with 2 decimals gives 5.
long CompareFloat(float a, float b, long decimals)
{
    __int64 scale = 1;
    // The stop at 18 keeps the power of ten inside an __int64.
    for (long i = 0; i < decimals && i < 18; ++i)
        scale *= 10;
    const float fscale = static_cast<float>(scale);
    const __int64 ia = ToWhole(static_cast<double>(a * fscale) + 0.5);
    const __int64 ib = ToWhole(static_cast<double>(b * fscale) + 0.5);
    const __int64 diff = ia - ib;
    // long has 32 bits on Windows, so a wide difference is limited here; a plain cast could flip
    // its sign.
    if (diff > 0x7FFFFFFF)
        return 0x7FFFFFFF;
    if (diff < -0x7FFFFFFF)
        return -0x7FFFFFFF;
    return static_cast<long>(diff);
}

unsigned long FloatEqual0(float value)
{
    return value > -0.000001f && value < 0.000001f;
}

// A tolerance of 0.0001 lets 10.00005 pass as not above 10. From 1024 upwards neighbouring floats
// lie further apart than that, so there it is a plain comparison.
unsigned long FloatSmallEqual(float a, float b)
{
    return a <= b || fabsf(a - b) <= 0.0001f;
}

unsigned long FloatBigEqual(float a, float b)
{
    return a >= b || fabsf(a - b) <= 0.0001f;
}

// Nonzero means the price lies within 0 to 9999999, both ends included.
unsigned long MaybeFaultPrice(float price)
{
    return price >= 0 && price <= 9999999.0f;
}

unsigned long IsTooSmall(float value)
{
    // The cast selects the double overload; without it this function would call itself endlessly.
    return IsTooSmall(static_cast<double>(value));
}

// Exact zero is not too small; the test is for tiny nonzero remnants of either sign.
unsigned long IsTooSmall(double value)
{
    return value != 0 && fabs(value) < 1e-10;
}

unsigned long IsTooBig(float value)
{
    return value > 1.7014117e38f;
}

unsigned long IsTooBig(double value)
{
    return IsTooBig(static_cast<float>(value));
}

unsigned long BeValidFloat(float value)
{
    return !IsTooBig(value) && !IsTooSmall(value);
}

// Halves go towards the larger number: 2.5 gives 3 and -2.5 gives -2. Results outside long stop at
// its limits and NaN gives 0.
long roundf_(float value)
{
    const double f = floor(value);
    const double r = (value - f >= 0.5) ? f + 1 : f;
    if (!(r > -2147483648.0 && r < 2147483648.0))
        return r > 0 ? 0x7FFFFFFF : (r < 0 ? -0x7FFFFFFF - 1 : 0);
    return static_cast<long>(r);
}

double reversef_(double value, long decimals)
{
    // Values outside int are returned unchanged, as the cast below would be undefined for them.
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return value;
    const int whole = static_cast<int>(value);
    int scale = 1;
    for (long i = 0; i < decimals && i < 9; ++i)
        scale *= 10;
    double r = (value - whole) * scale;
    // The last digit goes up once the remainder passes 0.4, not 0.5.
    if (r - static_cast<int>(r) > 0.4)
        r += 1;
    return whole + static_cast<double>(static_cast<int>(r)) / scale;
}

// The extra 0.000001 lifts halves that binary storage leaves slightly low: 1.005 times 100 is just
// under 100.5, yet still gives 1.01.
double RoundPrice(double value, int decimals)
{
    if (decimals == 0)
        return floor(value + 0.5 + 0.000001);
    const double scale = pow(10.0, decimals);
    return floor(scale * value + 0.5 + 0.000001) / scale;
}

void SetLanguageType(bool simplified)
{
    g_bLanguageSimplified = simplified;
}

// These three ask Windows for its ANSI code page, 950 for Traditional and 936 for Simplified
// Chinese, and are independent of the language flag above.
unsigned long IsTraditionalSys()
{
    return GetACP() == 950;
}

unsigned long IsSimpleSys()
{
    return GetACP() == 936;
}

// Not the same as IsTraditionalSys: a Western system with code page 1252 is also nonzero here.
unsigned long IsNotSimpleSys()
{
    return GetACP() != 936;
}
