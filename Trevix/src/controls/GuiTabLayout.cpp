/*
 * Works out where each tab starts and ends along one axis, without touching a window or DC. Place
 * picks a rule by nStyle: shared room, fixed lengths or fitted text widths. Tabs before nBegin are
 * skipped, and the others pass through Clamped, which keeps them inside nStart to nEnd.
 */
#include <Trevix/GuiTabLayout.h>
#include <algorithm>

namespace
{
// A tab's span clamped into the rectangle; never ends before it starts.
CGuiTabLayout::Span Clamped(int nStart, int nEnd, const CGuiTabLayout::Input& in)
{
    CGuiTabLayout::Span span;
    // A tab wholly past the end becomes empty but still counts as placed: in 0 to 100, a tab at
    // 120 to 150 becomes 100 to 100.
    span.nStart = std::min(std::max(nStart, in.nStart), in.nEnd);
    span.nEnd = std::max(span.nStart, std::min(nEnd, in.nEnd));
    span.bPlaced = true;
    return span;
}
}

std::vector<CGuiTabLayout::Span> CGuiTabLayout::Place(const Input& in)
{
    std::vector<Span> spans(in.nCount > 0 ? in.nCount : 0);
    if (in.nCount <= 0 || in.nBegin >= in.nCount)
        return spans;
    switch (in.nStyle)
    {
    case 1:
        // Here each tab is one image long and nSpace is not used.
        PlaceFixed(in, std::vector<int>(in.nCount, in.nImageExtent), 0, spans);
        break;
    case 2:
        PlaceShared(in, true, spans);
        break;
    case 3:
        PlaceFitted(in, spans);
        break;
    default:
        if (in.nTabLength != 0)
            PlaceFixed(in, std::vector<int>(in.nCount, in.nTabLength), in.nSpace, spans);
        else
            PlaceShared(in, false, spans);
        break;
    }
    return spans;
}

void CGuiTabLayout::PlaceShared(const Input& in, bool bWish, std::vector<Span>& spans)
{
    const int nBegin = std::max(in.nBegin, 0);
    const int nShown = in.nCount - nBegin;
    if (nShown <= 0)
        return;
    const int nAvailable = (in.nEnd - in.nStart) - in.nSpace * in.nCount;
    float fCurrent = 0.0f;
    float fOthers = 0.0f;
    int nLeftover = 0;
    // The wish width applies only when it leaves room to spare: without gaps, three tabs of 120 in
    // 400 stay 120 each and 40 remain empty.
    if (bWish && static_cast<float>(nAvailable) > in.nCount * in.fWishWidth)
    {
        fCurrent = fOthers = in.fWishWidth;
    }
    else
    {
        fCurrent = fOthers = static_cast<float>(nAvailable) / nShown;
        if (in.nTextHeight + 2 > fOthers)
        {
            // Too narrow for text in every tab: the current tab keeps one line's room.
            fCurrent = static_cast<float>(std::min(in.nTextHeight + 2, nAvailable));
            const int nRest = in.nCount - 1 - nBegin;
            fOthers = nRest > 0 ? (nAvailable - fCurrent) / nRest : 0.0f;
        }
        // Pixels lost by cutting to int go one each to the first tabs. Three tabs sharing 100
        // without gaps get 33 each with 1 left over, giving 34, 33 and 33.
        nLeftover = nAvailable - static_cast<int>(fCurrent) - (in.nCount - 1) * static_cast<int>(fOthers);
    }

    int nPos = in.nStart;
    for (int i = nBegin; i < in.nCount; ++i)
    {
        if (i != nBegin)
            nPos += in.nSpace;
        int nEnd = nPos + static_cast<int>(i == in.nCurrent ? fCurrent : fOthers);
        if (nLeftover > 0)
        {
            ++nEnd;
            --nLeftover;
        }
        spans[i] = Clamped(nPos, nEnd, in);
        if (!bWish && in.bLastToEnd && i == in.nCount - 1)
            spans[i].nEnd = std::max(spans[i].nStart, in.nEnd);
        nPos = nEnd;
    }
}

void CGuiTabLayout::PlaceFixed(const Input& in, const std::vector<int>& lengths, int nGap, std::vector<Span>& spans)
{
    const int nBegin = std::max(in.nBegin, 0);
    int nPos = in.nStart;
    for (int i = nBegin; i < in.nCount; ++i)
    {
        if (i != nBegin)
            nPos += nGap;
        const int nLength = i < static_cast<int>(lengths.size()) ? lengths[i] : 0;
        spans[i] = Clamped(nPos, nPos + nLength, in);
        nPos += nLength;
    }
}

void CGuiTabLayout::PlaceFitted(const Input& in, std::vector<Span>& spans)
{
    const int nBegin = std::max(in.nBegin, 0);
    const int nShown = in.nCount - nBegin;
    if (nShown <= 0)
        return;
    std::vector<int> widths(in.nCount, 0);
    int nSum = (nShown - 1) * in.nSpace;
    for (int i = nBegin; i < in.nCount; ++i)
    {
        widths[i] = i < static_cast<int>(in.vTextWidths.size()) ? in.vTextWidths[i] : 0;
        nSum += widths[i];
    }
    // Example with nStart 0, a fit length of 300, texts of 40, 60 and 50 and gaps of 5: the sum is
    // 160, each tab grows by 140 / 3 = 46, and the row ends at 298. The last tab is then stretched
    // to 300.
    const int nGrow = (in.nFitLength - nSum) / nShown;
    for (int i = nBegin; i < in.nCount; ++i)
        widths[i] += nGrow;
    PlaceFixed(in, widths, in.nSpace, spans);

    // The last tab takes what the integer share left over.
    Span& last = spans[in.nCount - 1];
    const int nFitEnd = in.nStart + in.nFitLength;
    if (nFitEnd > last.nEnd)
        last.nEnd = std::max(last.nStart, std::min(nFitEnd, in.nEnd));
}
