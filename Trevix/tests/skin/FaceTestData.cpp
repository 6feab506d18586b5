/*
 * Builds the input of the face-scheme tests: a table of view types bound to runtime classes, and
 * the text of face files. TestColor picks a colour per index, ColorText spells it in hex, and
 * ColorAttributes joins both with key names read from CFaceScheme, so the text follows the
 * scheme's own table. FaceFile then wraps the joined colour and font attributes in one root
 * element.
 */
#include "FaceTestData.h"
#include <share/TextCoding.h>
#include <stdio.h>

namespace trevixtest
{
IMPLEMENT_DYNAMIC(CTestQuoteView, CObject)
IMPLEMENT_DYNAMIC(CTestMainAccountView, CObject)
IMPLEMENT_DYNAMIC(CTestSubAccountView, CObject)
IMPLEMENT_DYNAMIC(CTestTradeView, CObject)
IMPLEMENT_DYNAMIC(CTestOtherView, CObject)

const T_IoViewObject* ViewTypes()
{
    // Static, so the returned pointer outlives the call; a fifth entry would not compile until
    // ViewTypeCount grows.
    static const T_IoViewObject s_types[ViewTypeCount] = {
        {1, 0, 0, L"行情试图", L"行情试图", L"行情试图", L"行", L"", L"ViewQuote", 4, RUNTIME_CLASS(CTestQuoteView), 0, -1},
        {2, 0, 0, L"主账号视图", L"主账号视图", L"主账号视图", L"主", L"", L"ViewMainAccount", 4,
         RUNTIME_CLASS(CTestMainAccountView), 0, -1},
        {3, 0, 0, L"子账号视图", L"子账号视图", L"子账号视图", L"子", L"", L"ViewSubAccount", 4,
         RUNTIME_CLASS(CTestSubAccountView), 0, -1},
        {4, 0, 0, L"交易视图", L"交易视图", L"交易视图", L"交", L"", L"ViewTrade", 4, RUNTIME_CLASS(CTestTradeView), 0, -1},
    };
    return s_types;
}

COLORREF TestColor(COLORREF base, int i)
{
    // Each channel wraps at 256 without a carry into its neighbour: base RGB(250, 0, 0) with i =
    // 10 gives red 4, green 20, blue 30.
    return RGB((GetRValue(base) + i) & 0xFF, (GetGValue(base) + 2 * i) & 0xFF, (GetBValue(base) + 3 * i) & 0xFF);
}

std::string ColorText(COLORREF clr)
{
    char text[8];
    snprintf(text, sizeof(text), "%02X%02X%02X", GetRValue(clr), GetGValue(clr), GetBValue(clr));
    return text;
}

std::string ColorAttributes(const char* suffix, COLORREF base, int nSkip)
{
    std::string text;
    for (int i = 0; i < CFaceScheme::GetSysColorObjectCount(); ++i)
    {
        // A skipped key still uses up its index, so the later keys keep the colours they have in a
        // full file.
        if (i == nSkip)
            continue;
        text += " " + _UnicodeToUtf8(CFaceScheme::GetSysColorObject(i)->m_StrBaseKey) + suffix + "=\"" +
                ColorText(TestColor(base, i)) + "\"";
    }
    return text;
}

std::string FontAttributes(const char* word, const char* suffix, const char* face, const char* height,
                           const char* weight, const char* charSet, const char* outPrecision)
{
    std::string text;
    const char* const fields[5] = {"FontName", "FontHeight", "FontWeigth", "FontCharSet", "FontOutPrecision"};
    const char* const values[5] = {face, height, weight, charSet, outPrecision};
    for (int i = 0; i < 5; ++i)
    {
        // Null drops the whole attribute, while an empty string still writes it with an empty
        // value.
        if (values[i] != nullptr)
            text += std::string(" ") + word + fields[i] + suffix + "=\"" + values[i] + "\"";
    }
    return text;
}

std::string FaceFile(const std::string& rootAttributes, const std::string& children)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<XMLDATA version=\"1.0\" app=\"Tamsel\" data=\"IoViewFace\" " +
           rootAttributes + ">\n" + children + "</XMLDATA>\n";
}
}
