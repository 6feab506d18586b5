#pragma once
// CAutoRichEditCtrl: a formatting layer over the rich edit: the whole content in and out as
// RTF, bold, italic and underline toggled on the selection, paragraph alignment and bullets,
// face, size and colour of the selection (the colour also from the system colour dialog), the
// installed TrueType faces, points and character positions, and the edit commands copy, cut
// and paste from the frame's command routing. Load the rich edit first (AfxInitRichEdit2).
// User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API CAutoRichEditCtrl : public CRichEditCtrl
{
public:
    CAutoRichEditCtrl();
    virtual ~CAutoRichEditCtrl();

    // The whole content as RTF (bytes of the system's ANSI code page).
    CString GetRTF();
    // Replaces the content with RTF (converted to the system's ANSI code page).
    void SetRTF(CString StrRTF);

    CHARFORMATW GetCharFormat(DWORD dwMask = CFM_COLOR | CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE);
    bool SelectionIsBold();
    bool SelectionIsItalic();
    bool SelectionIsUnderlined();
    // Toggles one effect: flipped where the whole selection agrees on it, else set.
    void SetSelectionBold();
    void SetSelectionItalic();
    void SetSelectionUnderlined();

    void SetParagraphLeft();
    void SetParagraphCenter();
    void SetParagraphRight();
    bool ParagraphIsLeft();
    bool ParagraphIsCentered();
    bool ParagraphIsRight();
    PARAFORMAT GetParagraphFormat();
    // Toggles bullets; taking them off also clears the indents.
    void SetParagraphBulleted();
    bool ParagraphIsBulleted();

    // The system colour dialog; the selection takes the chosen colour, or keeps its own when
    // the user cancels. Automatic colour is switched off either way.
    void SelectColor();
    void SetSelectColor(COLORREF& clr);
    void SetDefaultTextColor(COLORREF clr);
    // At most 31 characters of the face are kept.
    void SetFontName(CString StrFace);
    void SetFontSize(int nPoints);
    CString GetSelectionFontName();
    long GetSelectionFontSize();
    // Face names of the installed TrueType fonts.
    void GetSystemFonts(CStringArray& saFonts);

    // The character index at a client point; -1 when the query fails.
    int GetCharFormPos(CPoint pt);
    // The client point of a character; the point is left unchanged when the query fails.
    void GetPosFormChar(CPoint& pt, int nIndex);

    // ID_EDIT_COPY, ID_EDIT_CUT and ID_EDIT_PASTE (when something can be pasted) are carried
    // out and consumed; other commands go the usual way.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void ToggleEffect(DWORD dwEffect);
    void SetAlignment(WORD wAlignment);
    // The selection's (or the default) format takes the colour, automatic colour off.
    void ApplyColor(COLORREF clr, bool bDefault);
};
