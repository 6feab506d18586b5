#pragma once
// Short texts of prices, volumes, amounts and ratios for quote and trade tables, float tests and
// rounding, the language flag's setter and the code-page tests.
//
// Shared options: decimals 0 to 5 (other values count as 0, except in the abbreviating form),
// units (shorten from 10^8 with 億 and from 10^5 with 萬; 亿 and 万 while the language flag is
// set), a dash for zero, a percent sign. A value whose float form is too big or too small
// (BeValidFloat) gives an empty text; NaN and large negative values count as valid.
#include <share/ShareApi.h>
#include <fw/Core.h>

SHARE_API CString Float2String(double value, long decimals, unsigned long units, unsigned long dashForZero,
                               unsigned long percent);
SHARE_API CString Float2String_Cn(double value, long decimals, unsigned long units, unsigned long dashForZero,
                                  unsigned long percent);
// A sign prefix ("+", "-" or " " against the reference) and the number text.
SHARE_API CString Float2SymbolString(double value, double reference, long decimals, unsigned long units,
                                     unsigned long dashForZero, unsigned long percent, unsigned long keepSign);
// Fit into a maximum length; 1 when the result fits.
SHARE_API unsigned long Float2StringLimitMaxLength(CString& out, double value, long decimals, long maxLength,
                                                   unsigned long cutDecimals, unsigned long units,
                                                   unsigned long dashForZero, unsigned long percent);
SHARE_API unsigned long Float2SymbolStringLimitMaxLength(CString& out, double value, double reference, long decimals,
                                                         long maxLength, unsigned long cutDecimals, unsigned long units,
                                                         unsigned long dashForZero, unsigned long percent,
                                                         unsigned long keepSign);
// K, M and B abbreviations when abbreviate is set.
SHARE_API CString Float2KovrinString_F(unsigned long abbreviate, double value, long decimals, unsigned long dashForZero);
SHARE_API CString Float2KovrinString(unsigned long abbreviate, double value, long decimals, unsigned long dashForZero);
// Inserts ',' before every group of three characters counted from the end.
SHARE_API CString GetAmountString(const CString& digits);

// Positive when a is larger at that precision, 0 when equal.
SHARE_API long CompareFloat(float a, float b, long decimals);
SHARE_API unsigned long FloatEqual0(float value);
SHARE_API unsigned long FloatSmallEqual(float a, float b);
SHARE_API unsigned long FloatBigEqual(float a, float b);
SHARE_API unsigned long MaybeFaultPrice(float price);
SHARE_API unsigned long IsTooSmall(float value);
SHARE_API unsigned long IsTooSmall(double value);
SHARE_API unsigned long IsTooBig(float value);
SHARE_API unsigned long IsTooBig(double value);
SHARE_API unsigned long BeValidFloat(float value);

SHARE_API long roundf_(float value);
SHARE_API double reversef_(double value, long decimals);
SHARE_API double RoundPrice(double value, int decimals);

// The only writer of the language flag: true selects simplified characters.
SHARE_API void SetLanguageType(bool simplified);
SHARE_API unsigned long IsTraditionalSys();  // ANSI code page 950
SHARE_API unsigned long IsSimpleSys();       // ANSI code page 936
SHARE_API unsigned long IsNotSimpleSys();
