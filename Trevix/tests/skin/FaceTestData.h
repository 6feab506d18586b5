#pragma once
// Fixtures of the face-scheme tests: four view classes registered like the program's, and face
// file texts built from the scheme's own key table.
#include <Trevix/FaceScheme.h>
#include <string>

namespace trevixtest
{
class CTestQuoteView : public CObject
{
    DECLARE_DYNAMIC(CTestQuoteView)
};
class CTestMainAccountView : public CObject
{
    DECLARE_DYNAMIC(CTestMainAccountView)
};
class CTestSubAccountView : public CObject
{
    DECLARE_DYNAMIC(CTestSubAccountView)
};
class CTestTradeView : public CObject
{
    DECLARE_DYNAMIC(CTestTradeView)
};
// A class of no registered view type.
class CTestOtherView : public CObject
{
    DECLARE_DYNAMIC(CTestOtherView)
};

// "ViewQuote", "ViewMainAccount", "ViewSubAccount", "ViewTrade" with the classes above.
const T_IoViewObject* ViewTypes();
const int ViewTypeCount = 4;

// Colour i of a test face: base + i in each channel's low byte pattern (all 66 distinct).
COLORREF TestColor(COLORREF base, int i);
// The colour as the face files write it: red, green, blue, two hex digits each.
std::string ColorText(COLORREF clr);

// The 66 colour attributes with the key suffix ("_White", "_Black" or ""), colour i being
// TestColor(base, i); nSkip leaves one key out (-1 none).
std::string ColorAttributes(const char* suffix, COLORREF base, int nSkip = -1);
// The five attributes of one font ("Normal", "Small", "Big", "Text"); a null field leaves it out.
std::string FontAttributes(const char* word, const char* suffix, const char* face, const char* height,
                           const char* weight, const char* charSet, const char* outPrecision);
// A face file: the root with its attributes and the given child elements.
std::string FaceFile(const std::string& rootAttributes, const std::string& children);
}
