#pragma once
// CInPlaceEdit: the single-line edit a grid cell opens over itself to edit its text. It is made
// on the heap by the cell (CGridCell::Edit) as a child of the grid with id IDC_INPLACE_CONTROL,
// takes the keyboard focus, grows to the right with its text (up to the grid's client edge),
// and ends on Tab, Enter, Esc (the starting text back), losing the focus, or an arrow or page
// key (when opened by typing, or with Ctrl held).
//
//     CInPlaceEdit* pEdit = CInPlaceEdit::Open(this, GetGrid(), rect, nRow, nCol, nID, nChar);
//
// What callers may rely on:
// - Notifications: WM_NOTIFY with a GV_DISPINFO (item row and column, mask GVIF_TEXT |
//   GVIF_PARAM, the text, lParam the key that ended the edit) goes to the owner:
//   GRIDN_EDITING after every typed character, GRIDN_ENDLABELEDIT once when the edit ends.
// - Ownership: the object deletes itself when its window is destroyed (PostNcDestroy). An edit
//   whose window could not be made is not deleted by itself: Open deletes it and answers null.
//   When the window goes, the cell that opened it (Open) is told to forget it unless it already
//   has, also when the window is destroyed without an end (its grid destroyed first), so that no
//   cell keeps a pointer to a freed edit. A cell deleted while its edit is open deletes the edit.
// - Threads: user-interface thread only; one end runs at a time in the process (s_bEnding).
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class CGridCellBase;
class CGridCtrl;

class TREVIX_API CInPlaceEdit : public CEdit
{
public:
    // Creates and shows the edit (WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL added to
    // dwStyle) over rect of pParent, in the face scheme's normal font, with strInitText and the
    // keyboard focus. nFirstChar is the key or character that started the edit (VK_LBUTTON for
    // a click): it chooses where the caret goes and is posted on to the edit when it is text.
    CInPlaceEdit(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString strInitText,
                 UINT nFirstChar);
    virtual ~CInPlaceEdit();

    // Opens the editor of pCell over rect of the grid, aligned as the cell's format says (ES_RIGHT
    // for DT_RIGHT, else ES_CENTER for DT_CENTER), with the cell's text; null when the window
    // could not be made.
    static CInPlaceEdit* Open(CGridCellBase* pCell, CGridCtrl* pGrid, CRect rect, int nRow, int nColumn, UINT nID,
                              UINT nFirstChar);
    // The edit style for a cell's DrawText format.
    static DWORD StyleForFormat(DWORD nFormat);

    // Sends the final text to the owner and closes the window (the object goes with it).
    void EndEdit();

    int GetRow() const { return m_nEditRow; }
    int GetColumn() const { return m_nEditCol; }
    UINT GetEndKey() const { return m_nEndKey; }
    const CRect& GetEditRect() const { return m_rcEdit; }

    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    virtual void PostNcDestroy();

    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    CInPlaceEdit(const CInPlaceEdit&);
    CInPlaceEdit& operator=(const CInPlaceEdit&);

    // Sends WM_NOTIFY with the text to the owner, when there is one.
    void NotifyOwner(int nCode, const CString& strText);
    // Ends the edit with the key: the focus goes to the parent, whose focus loss ends it.
    void EndWithKey(UINT nKey);
    // Widens the window to hold its text and two spaces, not past the parent's client edge.
    void FitToText();
    // The grid the edit was opened on; null for another parent.
    CGridCtrl* GetGrid() const;

    int m_nEditRow;
    int m_nEditCol;
    CString m_strInitial;
    UINT m_nEndKey;
    BOOL m_bArrowsEnd;
    CRect m_rcEdit;
    CWnd* m_pParentWnd;
    CGridCellBase* m_pCell;  // the cell that opened the edit through Open; not owned
    // Set once the window exists: only then does the object delete itself.
    bool m_bSelfDelete;

    static BOOL s_bEnding;
};
