#pragma once
// CEditColorSet: the colours of a skinned edit (CCustomEdit, SingleFrameEdit) for its enabled,
// disabled and focused states, read from the skin manager when made, and the background brush
// it answers the edit's colour request with.
#include <Trevix/TrevixApi.h>
#include <fw/Gdi.h>

class TREVIX_API CEditColorSet
{
public:
    CEditColorSet();

    // Colours the DC for the state and answers the background brush (made again each time).
    HBRUSH Apply(CDC* pDC, BOOL bEnabled, BOOL bFocused);
    // The edits' SetTextColor and SetFrameColor.
    void SetTextColors(COLORREF clrText, COLORREF clrTextDisabled, COLORREF clrTextFocused);
    void SetFrameColors(COLORREF clrFocused, COLORREF clrNormal);
    // The frame's colour for the focus state.
    COLORREF FrameColor(BOOL bFocused) const { return bFocused ? m_clrFrameFocused : m_clrFrame; }

    COLORREF m_clrBk;
    COLORREF m_clrText;
    COLORREF m_clrBkDisabled;
    COLORREF m_clrTextDisabled;
    COLORREF m_clrTextFocused;
    COLORREF m_clrFrameFocused;
    COLORREF m_clrFrame;
    CBrush m_brushBk;

private:
    CEditColorSet(const CEditColorSet&);
    CEditColorSet& operator=(const CEditColorSet&);
};
