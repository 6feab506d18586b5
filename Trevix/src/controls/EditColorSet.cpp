/*
 * Keeps the colours of an edit control and the brush for its background. The constructor starts
 * from fixed defaults and lets the skin override them; the setters replace values later, and Apply
 * puts the pair for the current state into a DC.
 */
#include <Trevix/EditColorSet.h>
#include <Trevix/SkinManager.h>

namespace
{
// The skin's colour of the key; clr keeps its value when the skin has none.
void ReadSkinColor(E_SkinOneColor eKey, COLORREF& clr)
{
    unsigned long clrSkin = clr;
    if (CSkinManager::Ins()->GetOneColor(eKey, clrSkin))
        clr = clrSkin;
}
}

CEditColorSet::CEditColorSet()
    : m_clrBk(RGB(255, 255, 255)), m_clrText(0), m_clrBkDisabled(RGB(240, 240, 240)), m_clrTextDisabled(RGB(128, 128, 128)),
      m_clrTextFocused(0), m_clrFrameFocused(0), m_clrFrame(0)
{
    ReadSkinColor(ESOCEditBk, m_clrBk);
    ReadSkinColor(ESOCEditText, m_clrText);
    ReadSkinColor(ESOCEditBkDisabled, m_clrBkDisabled);
    ReadSkinColor(ESOCEditTextDisabled, m_clrTextDisabled);
    // Copied after the skin has been read, so focused text starts out in the skin's text colour.
    m_clrTextFocused = m_clrText;
    ReadSkinColor(ESOCEditFrameFocus, m_clrFrameFocused);
    ReadSkinColor(ESOCEditFrame, m_clrFrame);
    m_brushBk.CreateSolidBrush(m_clrBk);
}

HBRUSH CEditColorSet::Apply(CDC* pDC, BOOL bEnabled, BOOL bFocused)
{
    // The old brush goes first because a CBrush holds one handle. The returned brush stays owned
    // here and is valid until the next Apply or destruction.
    m_brushBk.DeleteObject();
    if (bEnabled)
    {
        m_brushBk.CreateSolidBrush(m_clrBk);
        pDC->SetTextColor(bFocused ? m_clrTextFocused : m_clrText);
        pDC->SetBkColor(m_clrBk);
    }
    else
    {
        m_brushBk.CreateSolidBrush(m_clrBkDisabled);
        pDC->SetTextColor(m_clrTextDisabled);
        pDC->SetBkColor(m_clrBkDisabled);
    }
    return static_cast<HBRUSH>(m_brushBk.GetSafeHandle());
}

void CEditColorSet::SetTextColors(COLORREF clrText, COLORREF clrTextDisabled, COLORREF clrTextFocused)
{
    m_clrText = clrText;
    m_clrTextDisabled = clrTextDisabled;
    m_clrTextFocused = clrTextFocused;
}

void CEditColorSet::SetFrameColors(COLORREF clrFocused, COLORREF clrNormal)
{
    m_clrFrameFocused = clrFocused;
    m_clrFrame = clrNormal;
}
