// CAutoRichEditCtrl: RTF in and out, character and paragraph formats, fonts and positions.
#include <Trevix/AutoRichEditCtrl.h>
#include <string>

namespace
{
const DWORD kFormatMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_SIZE | CFM_COLOR | CFM_FACE;  // 0xE0000007
const DWORD kParaMask = PFM_ALIGNMENT | PFM_NUMBERING;                                               // 0x28

// Appends each chunk to the std::string behind the cookie. Reporting all cb bytes as taken and
// returning 0 keeps the stream going; another return value would stop it.
DWORD CALLBACK StreamOutToString(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    std::string* pBytes = reinterpret_cast<std::string*>(dwCookie);
    pBytes->append(reinterpret_cast<const char*>(pbBuff), static_cast<size_t>(cb));
    *pcb = cb;
    return 0;
}

// A read position in bytes owned by the caller, which have to stay alive until StreamIn returns.
struct ByteSource
{
    const char* pData;
    size_t nLeft;
};

// Hands out at most cb bytes per call and moves the position on. With 10,000 bytes and a cb of
// 4096 the calls give 4096, 4096, 1808 and then 0, and the 0 ends the stream.
DWORD CALLBACK StreamInFromBytes(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    ByteSource* pSource = reinterpret_cast<ByteSource*>(dwCookie);
    const size_t nCount = pSource->nLeft < static_cast<size_t>(cb) ? pSource->nLeft : static_cast<size_t>(cb);
    memcpy(pbBuff, pSource->pData, nCount);
    pSource->pData += nCount;
    pSource->nLeft -= nCount;
    *pcb = static_cast<LONG>(nCount);
    return 0;
}

int CALLBACK CollectTrueType(const LOGFONTW* pFont, const TEXTMETRICW*, DWORD dwType, LPARAM lParam)
{
    if (dwType == TRUETYPE_FONTTYPE)
        reinterpret_cast<CStringArray*>(lParam)->Add(pFont->lfFaceName);
    // Any value but 0 continues the enumeration, so skipped fonts do not end it.
    return 1;
}
} // namespace

BEGIN_MESSAGE_MAP(CAutoRichEditCtrl, CRichEditCtrl)
    ON_WM_CREATE()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

CAutoRichEditCtrl::CAutoRichEditCtrl()
{
}

CAutoRichEditCtrl::~CAutoRichEditCtrl()
{
}

int CAutoRichEditCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CRichEditCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    return 0;
}

void CAutoRichEditCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    CRichEditCtrl::OnRButtonUp(nFlags, point);
}

CString CAutoRichEditCtrl::GetRTF()
{
    std::string bytes;
    EDITSTREAM es = {reinterpret_cast<DWORD_PTR>(&bytes), 0, StreamOutToString};
    StreamOut(SF_RTF, es);
    // The chunks are joined first, so that no double-byte character is cut between two.
    return CString(CStringA(bytes.c_str()));
}

void CAutoRichEditCtrl::SetRTF(CString StrRTF)
{
    // A named copy, because the callback reads from its buffer during the whole StreamIn call.
    // Without SFF_SELECTION the stream replaces the whole text.
    const CStringA StrBytes(StrRTF);
    ByteSource source = {StrBytes.GetString(), static_cast<size_t>(StrBytes.GetLength())};
    EDITSTREAM es = {reinterpret_cast<DWORD_PTR>(&source), 0, StreamInFromBytes};
    StreamIn(SF_RTF, es);
}

// Reads the format of the selection. The control rewrites dwMask in its answer, so a caller can
// see there which attributes are the same over the whole selection; ToggleEffect depends on this.
CHARFORMATW CAutoRichEditCtrl::GetCharFormat(DWORD dwMask)
{
    CHARFORMATW cf;
    memset(&cf, 0, sizeof(cf));
    cf.cbSize = sizeof(cf);
    cf.dwMask = dwMask;
    SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    return cf;
}

bool CAutoRichEditCtrl::SelectionIsBold()
{
    return (GetCharFormat(kFormatMask).dwEffects & CFE_BOLD) != 0;
}

bool CAutoRichEditCtrl::SelectionIsItalic()
{
    return (GetCharFormat(kFormatMask).dwEffects & CFE_ITALIC) != 0;
}

bool CAutoRichEditCtrl::SelectionIsUnderlined()
{
    return (GetCharFormat(kFormatMask).dwEffects & CFE_UNDERLINE) != 0;
}

// Switches one effect for the whole selection. If only half of it is bold, the bold bit is missing
// from the mask and everything becomes bold; a second call finds the bit set and clears bold
// everywhere.
void CAutoRichEditCtrl::ToggleEffect(DWORD dwEffect)
{
    CHARFORMATW cf = GetCharFormat(kFormatMask);
    // The mask keeps an effect's bit only where the whole selection agrees on it.
    if ((cf.dwMask & dwEffect) != 0)
        cf.dwEffects ^= dwEffect;
    else
        cf.dwEffects |= dwEffect;
    // The CFE_ and CFM_ values of bold, italic and underline are the same bits, so the effect also
    // serves as its mask. The other attributes read above stay out of the change.
    cf.dwMask = dwEffect;
    SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
}

void CAutoRichEditCtrl::SetSelectionBold()
{
    ToggleEffect(CFE_BOLD);
}

void CAutoRichEditCtrl::SetSelectionItalic()
{
    ToggleEffect(CFE_ITALIC);
}

void CAutoRichEditCtrl::SetSelectionUnderlined()
{
    ToggleEffect(CFE_UNDERLINE);
}

// As with GetCharFormat, the returned dwMask tells which attributes all selected paragraphs share.
// The values themselves are those of the first selected paragraph, and so are the answers of the
// ParagraphIs methods.
PARAFORMAT CAutoRichEditCtrl::GetParagraphFormat()
{
    PARAFORMAT pf;
    memset(&pf, 0, sizeof(pf));
    pf.cbSize = sizeof(pf);
    pf.dwMask = kParaMask;
    GetParaFormat(pf);
    return pf;
}

void CAutoRichEditCtrl::SetAlignment(WORD wAlignment)
{
    PARAFORMAT pf;
    memset(&pf, 0, sizeof(pf));
    pf.cbSize = sizeof(pf);
    // Only the alignment is named as valid, so the zeroed indents and numbering of the structure
    // are not applied.
    pf.dwMask = PFM_ALIGNMENT;
    pf.wAlignment = wAlignment;
    SetParaFormat(pf);
}

void CAutoRichEditCtrl::SetParagraphLeft()
{
    SetAlignment(PFA_LEFT);
}

void CAutoRichEditCtrl::SetParagraphCenter()
{
    SetAlignment(PFA_CENTER);
}

void CAutoRichEditCtrl::SetParagraphRight()
{
    SetAlignment(PFA_RIGHT);
}

bool CAutoRichEditCtrl::ParagraphIsLeft()
{
    return GetParagraphFormat().wAlignment == PFA_LEFT;
}

bool CAutoRichEditCtrl::ParagraphIsCentered()
{
    return GetParagraphFormat().wAlignment == PFA_CENTER;
}

bool CAutoRichEditCtrl::ParagraphIsRight()
{
    return GetParagraphFormat().wAlignment == PFA_RIGHT;
}

bool CAutoRichEditCtrl::ParagraphIsBulleted()
{
    return GetParagraphFormat().wNumbering == PFN_BULLET;
}

void CAutoRichEditCtrl::SetParagraphBulleted()
{
    PARAFORMAT pf = GetParagraphFormat();
    // Bullets are switched off only if all selected paragraphs have them; a mixed selection gets
    // bullets throughout.
    if ((pf.dwMask & PFM_NUMBERING) != 0 && pf.wNumbering == PFN_BULLET)
    {
        // The indents are reset together with the bullet, so that the text does not stay shifted.
        pf.wNumbering = 0;
        pf.dxOffset = 0;
        pf.dxStartIndent = 0;
        pf.dwMask = PFM_NUMBERING | PFM_STARTINDENT | PFM_OFFSET;
    }
    else
    {
        pf.wNumbering = PFN_BULLET;
        pf.dwMask = PFM_NUMBERING;
        // With no hanging offset yet, one is set and the mask is widened, since the control
        // ignores fields that the mask does not name. An existing offset is left alone.
        if (pf.dxOffset == 0)
        {
            pf.dxOffset = 4;
            pf.dwMask = PFM_NUMBERING | PFM_STARTINDENT | PFM_OFFSET;
        }
    }
    SetParaFormat(pf);
}

void CAutoRichEditCtrl::ApplyColor(COLORREF clr, bool bDefault)
{
    CHARFORMATW cf = GetCharFormat(kFormatMask);
    // With CFE_AUTOCOLOR set the control would use the system text colour and ignore crTextColor.
    cf.dwEffects &= ~CFE_AUTOCOLOR;
    cf.crTextColor = clr;
    cf.dwMask = CFM_COLOR;
    SendMessage(EM_SETCHARFORMAT, bDefault ? SCF_DEFAULT : SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
}

void CAutoRichEditCtrl::SelectColor()
{
    CColorDialog dlg;
    // The colour of the selection is the starting value, so Cancel applies that same colour again.
    COLORREF clr = GetCharFormat(kFormatMask).crTextColor;
    if (dlg.DoModal() == IDOK)
        clr = dlg.GetColor();
    ApplyColor(clr, false);
}

void CAutoRichEditCtrl::SetSelectColor(COLORREF& clr)
{
    ApplyColor(clr, false);
}

void CAutoRichEditCtrl::SetDefaultTextColor(COLORREF clr)
{
    ApplyColor(clr, true);
}

void CAutoRichEditCtrl::SetFontName(CString StrFace)
{
    CHARFORMATW cf = GetCharFormat(kFormatMask);
    memset(cf.szFaceName, 0, sizeof(cf.szFaceName));
    // Copies at most 31 characters into the 32 of szFaceName; the cleared buffer supplies the
    // final zero, and a longer name is cut.
    wcsncpy(cf.szFaceName, StrFace.GetString(), LF_FACESIZE - 1);
    cf.dwMask = CFM_FACE;
    SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
}

void CAutoRichEditCtrl::SetFontSize(int nPoints)
{
    CHARFORMATW cf = GetCharFormat(kFormatMask);
    // yHeight is in twips, 20 to the point: 12 points give 240.
    cf.yHeight = nPoints * 20;
    cf.dwMask = CFM_SIZE;
    SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
}

CString CAutoRichEditCtrl::GetSelectionFontName()
{
    return CString(GetCharFormat(kFormatMask).szFaceName);
}

long CAutoRichEditCtrl::GetSelectionFontSize()
{
    // The division drops half points: 210 twips (10.5 points) give 10.
    return GetCharFormat(kFormatMask).yHeight / 20;
}

// Adds the TrueType face names to the end of saFonts; entries already there are kept.
void CAutoRichEditCtrl::GetSystemFonts(CStringArray& saFonts)
{
    CClientDC dc(this);
    if (dc.GetSafeHdc() == NULL)
        return;
    ::EnumFontsW(dc.GetSafeHdc(), NULL, CollectTrueType, reinterpret_cast<LPARAM>(&saFonts));
}

int CAutoRichEditCtrl::GetCharFormPos(CPoint pt)
{
    // Rich edit controls expect a pointer to a POINTL in client coordinates here, not the packed x
    // and y of a plain edit control.
    POINTL ptl = {pt.x, pt.y};
    // The whole answer: texts past 65,535 characters have indexes beyond 16 bits.
    return static_cast<int>(SendMessage(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&ptl)));
}

void CAutoRichEditCtrl::GetPosFormChar(CPoint& pt, int nIndex)
{
    // Rich Edit 2.0 and later take the point to fill in wParam and the index in lParam.
    POINTL ptl = {pt.x, pt.y};
    SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&ptl), nIndex);
    pt.x = ptl.x;
    pt.y = ptl.y;
}

BOOL CAutoRichEditCtrl::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Other codes, such as the ones that update menu items, go on to the base class.
    if (nCode == CN_COMMAND)
    {
        switch (nID)
        {
        case ID_EDIT_COPY:
            SendMessage(WM_COPY);
            return TRUE;
        case ID_EDIT_CUT:
            SendMessage(WM_CUT);
            return TRUE;
        case ID_EDIT_PASTE:
            // TRUE is returned even when nothing can be pasted, so the command counts as handled
            // and is not routed to another target.
            if (CanPaste(0))
                SendMessage(WM_PASTE);
            return TRUE;
        default:
            break;
        }
    }
    return CRichEditCtrl::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
