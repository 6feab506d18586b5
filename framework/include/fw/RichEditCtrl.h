/*
 * Controls a rich edit window almost wholly through messages, so text, selection, formats and undo
 * state live in the control and not in this class. The library must be loaded before Create, and
 * the inline methods need an existing window. Positions are character indexes from the start of
 * the text, with the EM_EX messages used where older ones would limit them to 16 bits.
 */
#pragma once
// CRichEditCtrl: the system's rich edit control, version 2 or later ("RichEdit20W"; load it
// with AfxInitRichEdit2 first). WM_GETTEXT of a rich edit gives CR LF line ends.
#include <fw/Wnd.h>
#include <richedit.h>
#include <richole.h>

class FW_API CRichEditCtrl : public CWnd
{
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    CRichEditCtrl();
    virtual ~CRichEditCtrl();
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Attributes
    BOOL CanUndo() const { return (BOOL)SendMessage(EM_CANUNDO); }
    BOOL CanRedo() const { return (BOOL)SendMessage(EM_CANREDO); }
    // Format 0 asks whether any format now on the clipboard can be pasted.
    BOOL CanPaste(UINT nFormat = 0) const { return (BOOL)SendMessage(EM_CANPASTE, (WPARAM)nFormat); }
    int GetLineCount() const { return (int)SendMessage(EM_GETLINECOUNT); }
    BOOL GetModify() const { return (BOOL)SendMessage(EM_GETMODIFY); }
    void SetModify(BOOL bModified = TRUE) { SendMessage(EM_SETMODIFY, (WPARAM)bModified); }
    void GetRect(LPRECT lpRect) const { SendMessage(EM_GETRECT, 0, (LPARAM)lpRect); }
    void SetRect(LPCRECT lpRect) { SendMessage(EM_SETRECT, 0, (LPARAM)lpRect); }
    CPoint GetCharPos(long lChar) const;
    DWORD GetOptions() const { return (DWORD)SendMessage(EM_GETOPTIONS); }
    // wOp says how dwFlags meets the current options: ECOOP_SET replaces them, while ECOOP_OR,
    // ECOOP_AND and ECOOP_XOR combine with them.
    void SetOptions(WORD wOp, DWORD dwFlags) { SendMessage(EM_SETOPTIONS, (WPARAM)wOp, (LPARAM)dwFlags); }
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return (BOOL)SendMessage(EM_SETREADONLY, (WPARAM)bReadOnly); }
    int GetFirstVisibleLine() const { return (int)SendMessage(EM_GETFIRSTVISIBLELINE); }
    void GetSel(CHARRANGE& cr) const { SendMessage(EM_EXGETSEL, 0, (LPARAM)&cr); }
    void GetSel(long& nStartChar, long& nEndChar) const;
    // cpMin 0 with cpMax -1 selects the whole text; equal values just place the caret.
    void SetSel(CHARRANGE& cr) { SendMessage(EM_EXSETSEL, 0, (LPARAM)&cr); }
    void SetSel(long nStartChar, long nEndChar);
    CString GetSelText() const;
    WORD GetSelectionType() const { return (WORD)SendMessage(EM_SELECTIONTYPE); }
    DWORD GetDefaultCharFormat(CHARFORMAT& cf) const;
    DWORD GetDefaultCharFormat(CHARFORMAT2& cf) const;
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const;
    DWORD GetSelectionCharFormat(CHARFORMAT2& cf) const;
    BOOL SetDefaultCharFormat(CHARFORMAT& cf);
    BOOL SetDefaultCharFormat(CHARFORMAT2& cf);
    BOOL SetSelectionCharFormat(CHARFORMAT& cf);
    BOOL SetSelectionCharFormat(CHARFORMAT2& cf);
    BOOL SetWordCharFormat(CHARFORMAT& cf);
    DWORD GetParaFormat(PARAFORMAT& pf) const;
    BOOL SetParaFormat(PARAFORMAT& pf);
    long GetEventMask() const { return (long)SendMessage(EM_GETEVENTMASK); }
    // Replaces the whole mask and returns the old one, so adding a notification means passing
    // GetEventMask() with the new flag or-ed in. The parent gets EN_CHANGE, for instance, only
    // while ENM_CHANGE is set.
    DWORD SetEventMask(DWORD dwEventMask) { return (DWORD)SendMessage(EM_SETEVENTMASK, 0, (LPARAM)dwEventMask); }
    long GetLimitText() const { return (long)SendMessage(EM_GETLIMITTEXT); }
    // Zero does not lift the limit: the control then falls back to its default of 64K characters.
    void LimitText(long nChars = 0) { SendMessage(EM_EXLIMITTEXT, 0, (LPARAM)nChars); }
    // May exceed the control's own character count, where a paragraph break is one character and
    // not CR LF; do not use it as a selection index.
    long GetTextLength() const { return (long)::GetWindowTextLengthW(m_hWnd); }
    long GetTextLengthEx(DWORD dwFlags = GTL_DEFAULT, UINT uCodePage = 1200) const;
    int GetTextRange(int nFirst, int nLast, CString& refString) const;
    // With bSysColor nonzero the control takes the system's window colour and ignores cr. The
    // previous colour is returned.
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr)
    {
        return (COLORREF)SendMessage(EM_SETBKGNDCOLOR, (WPARAM)bSysColor, (LPARAM)cr);
    }
    // The message answers 0 on success, so the negation turns 0 into TRUE and an error code into
    // FALSE.
    BOOL SetAutoURLDetect(BOOL bEnable = TRUE) { return !SendMessage(EM_AUTOURLDETECT, (WPARAM)bEnable); }
    UINT GetTextMode() const { return (UINT)SendMessage(EM_GETTEXTMODE); }
    // Negated for the same reason as SetAutoURLDetect. The control refuses a change between plain
    // and rich text while it holds text, so set the mode first.
    BOOL SetTextMode(UINT fMode) { return !SendMessage(EM_SETTEXTMODE, (WPARAM)fMode); }
    IRichEditOle* GetIRichEditOle() const;
    BOOL SetOLECallback(IRichEditOleCallback* pCallback) { return (BOOL)SendMessage(EM_SETOLECALLBACK, 0, (LPARAM)pCallback); }
    BOOL SetTargetDevice(HDC hDC, long lLineWidth) { return (BOOL)SendMessage(EM_SETTARGETDEVICE, (WPARAM)hDC, lLineWidth); }

    // Operations
    void EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
    int LineFromChar(long nIndex) const { return (int)SendMessage(EM_EXLINEFROMCHAR, 0, (LPARAM)nIndex); }
    // -1 stands for the line with the caret.
    int LineIndex(int nLine = -1) const { return (int)SendMessage(EM_LINEINDEX, (WPARAM)nLine); }
    int LineLength(int nLine = -1) const { return (int)SendMessage(EM_LINELENGTH, (WPARAM)nLine); }
    // The message wants the horizontal count in WPARAM and the lines in LPARAM, the reverse of the
    // parameter order: LineScroll(3) sends 0, then 3.
    void LineScroll(int nLines, int nChars = 0) { SendMessage(EM_LINESCROLL, (WPARAM)nChars, (LPARAM)nLines); }
    // With nothing selected the text is inserted at the caret. By default the change cannot be
    // undone.
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE)
    {
        SendMessage(EM_REPLACESEL, (WPARAM)bCanUndo, (LPARAM)lpszNewText);
    }
    // Returns -1 when nothing matches; otherwise the match's start, with its full range in
    // pFindText->chrgText. Without FR_DOWN the search runs backwards.
    long FindText(DWORD dwFlags, FINDTEXTEX* pFindText) const
    {
        return (long)SendMessage(EM_FINDTEXTEXW, (WPARAM)dwFlags, (LPARAM)pFindText);
    }
    // Returns the index of the first character that did not fit, which becomes cpMin for the next
    // page. After the last page, call it with NULL to free what the control cached.
    long FormatRange(FORMATRANGE* pfr, BOOL bDisplay = TRUE) { return (long)SendMessage(EM_FORMATRANGE, (WPARAM)bDisplay, (LPARAM)pfr); }
    BOOL DisplayBand(LPRECT pDisplayRect) { return (BOOL)SendMessage(EM_DISPLAYBAND, 0, (LPARAM)pDisplayRect); }
    void HideSelection(BOOL bHide, BOOL bPerm) { SendMessage(EM_HIDESELECTION, (WPARAM)bHide, (LPARAM)bPerm); }
    void PasteSpecial(UINT nClipFormat, DWORD dvAspect = 0, HMETAFILE hMF = 0);
    void RequestResize() { SendMessage(EM_REQUESTRESIZE); }
    // Calls es.pfnCallback repeatedly for the data; afterwards es.dwError tells whether it failed.
    // SFF_SELECTION in nFormat replaces the selection instead of the whole text.
    long StreamIn(int nFormat, EDITSTREAM& es) { return (long)SendMessage(EM_STREAMIN, (WPARAM)nFormat, (LPARAM)&es); }
    long StreamOut(int nFormat, EDITSTREAM& es) { return (long)SendMessage(EM_STREAMOUT, (WPARAM)nFormat, (LPARAM)&es); }
    int CharFromPos(CPoint pt) const;
    CPoint PosFromChar(UINT nChar) const;
    BOOL Undo() { return (BOOL)SendMessage(EM_UNDO); }
    BOOL Redo() { return (BOOL)SendMessage(EM_REDO); }
    void Clear() { SendMessage(WM_CLEAR); }
    void Copy() { SendMessage(WM_COPY); }
    void Cut() { SendMessage(WM_CUT); }
    void Paste() { SendMessage(WM_PASTE); }
};

// Loads the rich edit library of "RichEdit20W" once for the process; FALSE when it is missing.
FW_API BOOL AFXAPI AfxInitRichEdit2();
FW_API BOOL AFXAPI AfxInitRichEdit();
