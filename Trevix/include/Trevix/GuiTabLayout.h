#pragma once
// CGuiTabLayout: where the tabs of a tab strip go along the strip, as plain numbers. The strip
// (CGuiTabWnd) measures its texts and hands the figures here; the rules are kept apart from the
// window so that they can be checked without one.
//
// Positions run along the strip: x for tabs side by side, y for stacked tabs. Tabs before the
// first shown one keep their places (Span::bPlaced false). Every division is guarded: no tabs
// to share among, one tab, or the first shown tab at (or past) the end lay out without dividing
// by zero.
#include <Trevix/TrevixApi.h>
#include <vector>

class TREVIX_API CGuiTabLayout
{
public:
    struct Input
    {
        int nStyle = 0;          // 0 equal share or fixed length, 1 image size, 2 wish width, 3 fitted to text
        int nStart = 0;          // the layout rectangle's start and end along the strip
        int nEnd = 0;
        int nFitLength = 0;      // style 3: the layout rectangle's width, whatever the alignment
        int nCount = 0;          // tabs
        int nBegin = 0;          // first shown tab
        int nCurrent = 0;        // current tab (may be outside 0 .. count - 1)
        int nSpace = 0;          // gap between tabs
        int nTabLength = 0;      // style 0: a fixed length for every tab when nonzero
        float fWishWidth = 120.0f;  // style 2
        int nTextHeight = 0;     // the tab font's character height
        int nImageExtent = 0;    // style 1: one image tab's length along the strip
        bool bLastToEnd = false; // style 0 stacked tabs: the last tab ends at the rectangle's end
        std::vector<int> vTextWidths;  // style 3: each tab's text width (index = tab index)
    };

    struct Span
    {
        int nStart = 0;
        int nEnd = 0;
        bool bPlaced = false;
    };

    // One span per tab (nCount of them).
    static std::vector<Span> Place(const Input& in);

private:
    static void PlaceShared(const Input& in, bool bWish, std::vector<Span>& spans);
    static void PlaceFixed(const Input& in, const std::vector<int>& lengths, int nGap, std::vector<Span>& spans);
    static void PlaceFitted(const Input& in, std::vector<Span>& spans);
};
