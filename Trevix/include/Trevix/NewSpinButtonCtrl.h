#pragma once
// CNewSpinButtonCtrl: an up-down control whose halves are PNG pictures of the library (15 x 33:
// normal, pressed and disabled frames of 11 rows from the top), drawn 1:1 into the upper and
// lower half of the control. The native control still counts and sends UDN_DELTAPOS to its
// parent. Created with the up-down control's own Create. GDI+ must be running.
// User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>
#include <objidl.h>
#include <gdiplus.h>

class TREVIX_API CNewSpinButtonCtrl : public CSpinButtonCtrl
{
public:
    // Picture choices: the current skin's, the white skin's (1) or the black skin's (2); any
    // other value leaves both pictures empty.
    enum { PicturesBySkin = 0, PicturesWhite = 1, PicturesBlack = 2 };

    CNewSpinButtonCtrl();
    virtual ~CNewSpinButtonCtrl();

    void ChangeCtrlRes(int nChoice);

    bool IsUpPressed() const { return m_bUpPressed; }
    bool IsDownPressed() const { return m_bDownPressed; }
    Gdiplus::Image* GetUpImage() const { return m_pUpImage; }
    Gdiplus::Image* GetDownImage() const { return m_pDownImage; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void InitImageRes();
    void FreeImages();

    bool m_bUpPressed;
    bool m_bDownPressed;
    CRect m_rcUp;
    CRect m_rcDown;
    Gdiplus::Image* m_pUpImage;
    Gdiplus::Image* m_pDownImage;
    int m_nChoice;
};
