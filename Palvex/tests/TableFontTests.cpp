// The font of the fund-condition and settlement-bill tables, as the dialogs create it: the texts
// line up by counting a Chinese character as two columns and every other character as one, so
// the font must measure them so (under Wine the face asked for is a substitute of the prefix).
#include "dialogs/FundConditionText.h"
#include "dialogs/TableFont.h"

#include <fwtest/Canvas.h>
#include <fwtest/Text.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using fwtest::Utf8;

namespace
{
// A white memory canvas with the tables' font selected.
class CTableFontDC
{
public:
    CTableFontDC() : m_canvas(200, 40)
    {
        MakeFixedWidthTableFont(m_font);
        m_old = SelectObject(Dc(), m_font.GetSafeHandle());
    }
    ~CTableFontDC() { SelectObject(Dc(), m_old); }

    int Width(const std::wstring& text)
    {
        SIZE size = {};
        GetTextExtentPoint32W(Dc(), text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }
    std::wstring FaceName()
    {
        wchar_t face[LF_FACESIZE] = L"";
        GetTextFaceW(Dc(), LF_FACESIZE, face);
        return face;
    }
    // Where the text, drawn in black at the top-left, left marks.
    CRect Inked(const std::wstring& text)
    {
        SetTextColor(Dc(), RGB(0, 0, 0));
        SetBkMode(Dc(), TRANSPARENT);
        TextOutW(Dc(), 0, 0, text.c_str(), static_cast<int>(text.size()));
        return m_canvas.BoundsOfOther(RGB(255, 255, 255));
    }

private:
    HDC Dc() { return m_canvas.DC().GetSafeHdc(); }

    fwtest::Canvas m_canvas;
    CFont m_font;
    HGDIOBJ m_old = nullptr;
};

struct T_ColumnCase
{
    const wchar_t* text;
    int columns;
};

// What the tables hold: Chinese titles, currency and exchange names, figures, bars, blanks and
// the separator line's character.
const T_ColumnCase ColumnCases[] = {
    {L"ab", 2},
    {L"汇率", 4},
    {L"abcd", 4},
    {L"冻结保证金", 10},
    {L"人民币", 6},
    {L"上海期货", 8},
    {L"买卖平仓", 8},
    {L"共   1条", 8},
    {L"-1234.50", 8},
    {L"10:20:55", 8},
    {L"au2408", 6},
    {L"USD", 3},
    {L"|", 1},
    {L" ", 1},
    {L"\x2500\x2500", 4},
};

// The x of every "|" of a line, from the line's start.
std::vector<int> BarOffsets(CTableFontDC& dc, const std::wstring& line)
{
    std::vector<int> offsets;
    for (size_t at = line.find(L'|'); at != std::wstring::npos; at = line.find(L'|', at + 1))
        offsets.push_back(dc.Width(line.substr(0, at)));
    return offsets;
}

std::string Describe(const std::vector<int>& offsets)
{
    std::ostringstream text;
    for (int x : offsets)
        text << x << ' ';
    return text.str();
}

T_FundConditionInfo Currency(const wchar_t* name, double value)
{
    T_FundConditionInfo row;
    row.currencyName = name;
    row.rate = 1;
    row.currentEquity = value;
    row.margin = -value / 3;
    row.riskLevel = 0.5;
    return row;
}
} // namespace

TEST(TableFont, AChineseCharacterIsTwoColumnsAndEveryOtherCharacterOne)
{
    CTableFontDC dc;
    const int column = dc.Width(L" ");
    ASSERT_GT(column, 0);
    for (const T_ColumnCase& c : ColumnCases)
        EXPECT_EQ(c.columns * column, dc.Width(c.text))
            << "\"" << Utf8(c.text) << "\" should be " << c.columns << " columns of " << column << " pixels in face \""
            << Utf8(dc.FaceName()) << "\"";
}

TEST(TableFont, TheSeparatorLineIsDrawnAcrossItsColumns)
{
    CTableFontDC dc;
    const std::wstring separator(4, static_cast<wchar_t>(0x2500));
    const CRect inked = dc.Inked(separator);
    const int width = dc.Width(separator);
    EXPECT_GE(inked.Width(), width * 3 / 4) << "ink of \"" << Utf8(separator) << "\" in face \"" << Utf8(dc.FaceName())
                                            << "\": " << inked.left << ".." << inked.right << " of " << width
                                            << " pixels";
}

TEST(TableFont, TheFundConditionTablesBarsLineUp)
{
    CTableFontDC dc;
    const CString text = FormatFundCondition({Currency(L"人民币", 1234567.5), Currency(L"美元", -8.25),
                                              Currency(L"港币", 0)});
    std::wistringstream lines{std::wstring(static_cast<const wchar_t*>(text))};
    std::vector<int> header;
    int rows = 0;
    for (std::wstring line; std::getline(lines, line);)
    {
        const std::vector<int> bars = BarOffsets(dc, line);
        if (bars.empty())
            continue;
        if (header.empty())
        {
            header = bars;
            continue;
        }
        ++rows;
        EXPECT_EQ(Describe(header), Describe(bars)) << "bars of \"" << Utf8(line) << "\" against the header's";
    }
    EXPECT_EQ(3u, header.size()) << "expected a header of three currency columns";
    EXPECT_EQ(15, rows) << "expected fifteen lines of figures";
}
