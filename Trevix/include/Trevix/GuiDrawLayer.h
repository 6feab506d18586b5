#pragma once
// GuiDrawLayer: colour, icon and text functions of the tab strip. The colours are derived from
// the system colours by fixed recipes; text is measured and drawn horizontally or vertically (one
// character under the other). The tab strip keeps an instance as a member and uses the static
// functions.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>
#include <fw/Gdi.h>

class TREVIX_API GuiDrawLayer
{
public:
    GuiDrawLayer();
    virtual ~GuiDrawLayer();

    // Colours ----------------------------------------------------------------------------------
    static unsigned long GetRGBColorWhite();
    static unsigned long GetRGBColorBTNHigh();
    static unsigned long GetRGBColorGrayText();
    static unsigned long GetRGBCaptionXP();
    static unsigned long GetRGBColorXP();
    static unsigned long GetRGBColorTabs();
    static unsigned long GetRGBSkinMenu();
    static unsigned long GetRGBPressBXP();
    static unsigned long GetRGBMenu();
    static unsigned long GetRGBTitleMenu();
    static unsigned long GetRGBFondoXP();
    static unsigned long GetRGBColorFace(unsigned long nStyle);
    static unsigned long GetRGBColorShadow(unsigned long nStyle);
    static unsigned long DarkenColor(long nAmount, unsigned long clr);
    static int IsGrayed();
    static int IsThemeXP() { return 1; }
    static int verSO();
    // First: white; second: the tab colour of the index (above 10 taken modulo 10).
    static void GetNextColor(int nIndex, unsigned long& clrFirst, unsigned long& clrSecond);
    // Step nStep (1 to nCount) of nCount from clrFrom to clrTo.
    static void GetSmoothColor(unsigned long clrFrom, unsigned long clrTo, int nStep, int nCount,
                               unsigned long& clrResult);

    // Icons and marks -------------------------------------------------------------------------------
    static HICON LoadIconW(UINT nID);
    static HICON LoadIconLib(UINT nID);
    static CSize GetSizeIcon(HICON hIcon);
    static void DrawIcon(CDC* pDC, CPoint pt, CSize size, HICON hIcon, int bEnabled);
    static void DrawCheck(CDC* pDC, CRect rc);
    // A two-pixel drop shadow along the right and bottom edges of rc, from the screen's pixels at
    // the rectangle's screen position.
    static void DrawShade(CRect rc, CPoint ptScreen, CDC* pDC);

    // Text (horizontal non-zero: one line; zero: one character under the other) -------------------
    static int GetTextWidth(CDC* pDC, const CString& StrText, int bHorizontal);
    static int GetTextHeight(CDC* pDC, const CString& StrText, int bHorizontal);
    // Alignment bits: 0x02 right, 0x10 horizontal centre, 0x08 bottom, 0x20 vertical centre.
    static void DrawTextW(CDC* pDC, const CString& StrText, CRect rc, UINT nAlign, int bHorizontal);

    HICON GetIcon(int nIndex);
    // Draws nothing.
    void DrawArrow(CDC* pDC, CRect rc, int nDirection);

    static unsigned long m_SO;
    static unsigned long m_Style;
    static int m_Theme;

private:
    GuiDrawLayer(const GuiDrawLayer&);
    GuiDrawLayer& operator=(const GuiDrawLayer&);

    CImageList m_ImageList;
    CSize m_sizeArrows;
    int m_nThumbWidth;
};
