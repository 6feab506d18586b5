// CNewSpinButtonCtrl: the up-down control painted with the library's pictures.
#include <Trevix/NewSpinButtonCtrl.h>
#include <Trevix/SkinManager.h>
#include <share/ImageFuncs.h>

BEGIN_MESSAGE_MAP(CNewSpinButtonCtrl, CSpinButtonCtrl)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CNewSpinButtonCtrl::CNewSpinButtonCtrl()
    : m_bUpPressed(false), m_bDownPressed(false), m_pUpImage(NULL), m_pDownImage(NULL), m_nChoice(PicturesBySkin)
{
    // InitImageRes reads m_nChoice and deletes the old pictures, so the initialiser list must have
    // set all three members before this call.
    InitImageRes();
}

CNewSpinButtonCtrl::~CNewSpinButtonCtrl()
{
    FreeImages();
}

// The pointers are cleared after the delete, so a repeated call or the destructor does not free a
// picture twice.
void CNewSpinButtonCtrl::FreeImages()
{
    delete m_pUpImage;
    delete m_pDownImage;
    m_pUpImage = NULL;
    m_pDownImage = NULL;
}

// Swaps the pictures only. Nothing is invalidated, so the new ones appear at the next paint.
void CNewSpinButtonCtrl::ChangeCtrlRes(int nChoice)
{
    m_nChoice = nChoice;
    InitImageRes();
}

void CNewSpinButtonCtrl::InitImageRes()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Ids start at 0 (no resource): a choice the skin manager does not know leaves them so.
    int nUpId = 0;
    int nDownId = 0;
    CSkinManager* pSkin = CSkinManager::Ins();
    if (m_nChoice == PicturesBySkin)
    {
        pSkin->GetImageID(ESIISpinUp, nUpId);
        pSkin->GetImageID(ESIISpinDown, nDownId);
    }
    else
    {
        pSkin->GetTradeImageID(ESIISpinUp, nUpId, m_nChoice);
        pSkin->GetTradeImageID(ESIISpinDown, nDownId, m_nChoice);
    }
    // Both pointers are NULL from here on, so a half whose id stayed 0 has no picture and OnPaint
    // skips it.
    FreeImages();
    // A result of 0 counts as failure, and the pointer is reset so that FreeImages never deletes a
    // leftover value.
    if (nUpId != 0 && ImageFromIDResource(AfxGetResourceHandle(), nUpId, L"PNG", m_pUpImage) == 0)
        m_pUpImage = NULL;
    if (nDownId != 0 && ImageFromIDResource(AfxGetResourceHandle(), nDownId, L"PNG", m_pDownImage) == 0)
        m_pDownImage = NULL;
}

void CNewSpinButtonCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(rcClient);
    // With an odd height the lower half takes the spare row: 21 gives 10 rows above and 11 below.
    const int nHalf = rcClient.Height() / 2;
    // OnLButtonDown hit-tests the rectangles stored here, so a new size counts for clicks only
    // after a paint.
    m_rcUp.SetRect(rcClient.left, rcClient.top, rcClient.right, rcClient.top + nHalf);
    m_rcDown.SetRect(rcClient.left, rcClient.top + nHalf, rcClient.right, rcClient.bottom);
    const bool bDisabled = !IsWindowEnabled();

    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    struct Half
    {
        Gdiplus::Image* pImage;
        const CRect& rect;
        bool bPressed;
    };
    const Half halves[] = {{m_pUpImage, m_rcUp, m_bUpPressed}, {m_pDownImage, m_rcDown, m_bDownPressed}};
    for (const Half& half : halves)
    {
        if (half.pImage == NULL)
            continue;
        const int nHeight = half.rect.Height();
        // Each picture is a vertical strip of states, one half-height apart and drawn unscaled.
        // For a half 10 high, normal starts at row 0, pressed at 10 and disabled at 20, and
        // disabled wins over pressed.
        int nSourceY = 0;
        if (bDisabled)
            nSourceY = 2 * nHeight;
        else if (half.bPressed)
            nSourceY = nHeight;
        graphics.DrawImage(half.pImage, Gdiplus::Rect(0, half.rect.top, half.rect.Width(), nHeight), 0, nSourceY,
                           half.rect.Width(), nHeight, Gdiplus::UnitPixel);
    }
}

void CNewSpinButtonCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_rcUp.PtInRect(point))
    {
        m_bUpPressed = true;
        m_bDownPressed = false;
    }
    else if (m_rcDown.PtInRect(point))
    {
        m_bDownPressed = true;
        m_bUpPressed = false;
    }
    // The flags are set before the base class runs, so a repaint it causes already shows the
    // pressed half.
    CSpinButtonCtrl::OnLButtonDown(nFlags, point);
}

void CNewSpinButtonCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Both flags are cleared, whichever half the button is released over.
    m_bUpPressed = false;
    m_bDownPressed = false;
    CSpinButtonCtrl::OnLButtonUp(nFlags, point);
}
