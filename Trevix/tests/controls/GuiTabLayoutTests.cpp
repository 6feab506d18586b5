// Where a tab strip's tabs go, as plain numbers: the four layout styles, the squeeze that keeps
// the current tab one line of text wide, the leftover pixels and the guarded divisions.
#include <gtest/gtest.h>
#include <Trevix/GuiTabLayout.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// "0-100 101-201 -" : each tab's span, "-" for a tab that was not placed.
std::string Describe(const std::vector<CGuiTabLayout::Span>& spans)
{
    // Puts a whole layout in one string, so a failed comparison shows all the tabs at once. No
    // tabs give an empty string.
    std::ostringstream text;
    for (size_t i = 0; i < spans.size(); ++i)
    {
        if (i != 0)
            text << " ";
        if (spans[i].bPlaced)
            text << spans[i].nStart << "-" << spans[i].nEnd;
        else
            text << "-";
    }
    return text.str();
}

// Common start for the cases: the strip begins at 0 and text is 16 pixels high. Fields not set
// here keep the defaults of Input, and each case changes just what it is about.
CGuiTabLayout::Input Strip(int nStyle, int nLength, int nCount)
{
    CGuiTabLayout::Input in;
    in.nStyle = nStyle;
    in.nStart = 0;
    in.nEnd = nLength;
    in.nFitLength = nLength;
    in.nCount = nCount;
    in.nTextHeight = 16;
    return in;
}
}

TEST(GuiTabLayout, PlacesTabsByStyle)
{
    struct Case
    {
        const char* label;
        CGuiTabLayout::Input in;
        const char* expected;
    };
    std::vector<Case> cases;

    // The gap is taken off for all five tabs, the last included: (505 - 5) / 5 = 100, so the last
    // tab ends at 504 and one pixel stays free.
    CGuiTabLayout::Input in = Strip(0, 505, 5);
    in.nSpace = 1;
    cases.push_back({"five tabs share 505 pixels with one-pixel gaps", in, "0-100 101-201 202-302 303-403 404-504"});

    in = Strip(0, 103, 3);
    cases.push_back({"leftover pixels go one each to the first tabs", in, "0-35 35-69 69-103"});

    in = Strip(0, 40, 3);
    in.nCurrent = 1;
    cases.push_back({"a narrow strip keeps the current tab one text line wide", in, "0-11 11-29 29-40"});

    in = Strip(0, 10, 1);
    cases.push_back({"one tab narrower than a text line", in, "0-10"});

    in = Strip(0, 0, 2);
    cases.push_back({"an empty strip", in, "0-0 0-0"});

    in = Strip(0, 300, 3);
    in.nBegin = 2;
    in.nCurrent = 2;
    cases.push_back({"first shown tab is the last", in, "- - 0-300"});

    in = Strip(0, 10, 3);
    in.nBegin = 2;
    in.nCurrent = 0;
    cases.push_back({"first shown tab is the last, squeezed", in, "- - 0-0"});

    in = Strip(0, 300, 3);
    in.nBegin = 3;
    cases.push_back({"first shown tab past the end", in, "- - -"});

    in = Strip(0, 300, 3);
    in.nTabLength = 50;
    in.nSpace = 3;
    cases.push_back({"a fixed tab length", in, "0-50 53-103 106-156"});

    in = Strip(0, 101, 3);
    in.bLastToEnd = true;
    in.nSpace = 1;
    cases.push_back({"stacked tabs: the last one ends at the bottom", in, "0-33 34-67 68-101"});

    in = Strip(0, 80, 3);
    in.nTabLength = 50;
    cases.push_back({"tabs are clamped into the strip", in, "0-50 50-80 80-80"});

    in = Strip(1, 300, 3);
    in.nImageExtent = 40;
    in.nBegin = 1;
    in.nSpace = 5;
    cases.push_back({"image tabs have their image's size and no gaps", in, "- 0-40 40-80"});

    in = Strip(2, 1000, 3);
    in.nSpace = 5;
    cases.push_back({"wish width when there is room", in, "0-120 125-245 250-370"});

    in = Strip(2, 300, 3);
    cases.push_back({"wish width shares a strip that is too short", in, "0-100 100-200 200-300"});

    in = Strip(3, 200, 2);
    in.nSpace = 2;
    in.vTextWidths = {30, 50};
    cases.push_back({"fitted to text", in, "0-89 91-200"});

    in = Strip(3, 201, 2);
    in.nSpace = 2;
    in.vTextWidths = {30, 50};
    cases.push_back({"fitted to text: the last tab takes the rest", in, "0-89 91-201"});

    in = Strip(3, 100, 2);
    in.vTextWidths = {80, 80};
    cases.push_back({"fitted to text wider than the strip shrinks every tab", in, "0-50 50-100"});

    in = Strip(3, 200, 1);
    in.vTextWidths = {30};
    cases.push_back({"fitted to text, one tab", in, "0-200"});

    in = Strip(3, 200, 2);
    in.nBegin = 2;
    in.vTextWidths = {30, 50};
    cases.push_back({"fitted to text, first shown tab past the end", in, "- -"});

    in = Strip(0, 300, 0);
    cases.push_back({"no tabs", in, ""});

    // The description is a std::string, so the comparison is by content.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Describe(CGuiTabLayout::Place(c.in))) << c.label;
}

TEST(GuiTabLayout, StripOffsetStartsAtItsRectangle)
{
    // The fit length stays 0 here, so this style must take its length from nEnd - nStart: 100
    // pixels, 50 for each tab, counted from 10.
    CGuiTabLayout::Input in = Strip(0, 0, 2);
    in.nStart = 10;
    in.nEnd = 110;
    EXPECT_EQ("10-60 60-110", Describe(CGuiTabLayout::Place(in)));
}
