#pragma once
// CGridCellBase: the interface of every cell of a CGridCtrl, and the data all cells share.
//
// The grid creates cells by run-time class, keeps one pointer per cell and reaches them only
// through the virtual operations below (declared in the order the cell classes rely on). The
// base keeps the state bits, the blink (text-change animation) counters, the sort key, the
// draw mark, the tip, the own cursor, the separator and IoView flags, the text padding and the
// merge data; the concrete cells (CGridCell and its descendants) keep text, colours and font.
//
// Ownership: a cell owns its tip font copy and its own cursor (destroyed with the cell or when
// replaced); it does not own its grid. User-interface thread only.
#include <Trevix/CellRange.h>
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>
#include <fw/Gdi.h>

class CGridCtrl;
class CWnd;

// State bits of a cell. The grid sets 0x01 to 0x80; 0x100 asks for the blink; the grid's owner
// sets 0x800 to allow a title tip.
#define CELL_STATE_FOCUSED 0x0001
#define CELL_STATE_SELECTED 0x0002
#define CELL_STATE_DROPHILITED 0x0004
#define CELL_STATE_READONLY 0x0008
#define CELL_STATE_FIXED 0x0010
#define CELL_STATE_FIXEDROW 0x0020
#define CELL_STATE_FIXEDCOL 0x0040
#define CELL_STATE_MODIFIED 0x0080
#define CELL_STATE_CHANGED 0x0100
#define CELL_STATE_TIP 0x0800

// A small text drawn beside the cell's own text (kind 0: none; the cell classes decide where
// the other kinds go).
struct _GV_DRAWMARK_ITEM
{
    int nMarkType = 0;
    COLORREF clrMark = CLR_DEFAULT;
    CString strMark;
};

class TREVIX_API CGridCellBase : public CObject
{
    DECLARE_DYNAMIC(CGridCellBase)
    // The grid calls the protected mouse, cursor and end-of-edit hooks; an in-place edit whose
    // window goes without an end tells its cell to forget it.
    friend class CGridCtrl;
    friend class CInPlaceEdit;

public:
    CGridCellBase();
    virtual ~CGridCellBase();

    // Setters (slots 5 to 27) -------------------------------------------------------------------
    virtual void SetText(const wchar_t* pszText) = 0;
    virtual void SetBlinkStep(long nStep) = 0;
    // Text that animates when it changes: state bit 0x100 and blink step 3, unless the text is
    // unchanged and bOnlyIfChanged is non-zero.
    virtual void SetBlinkText(const wchar_t* pszText, unsigned long bOnlyIfChanged) = 0;
    virtual void SetImage(int nImage) = 0;
    virtual void SetData(LPARAM lParam) = 0;
    virtual void SetState(DWORD nState);
    virtual void SetFormat(DWORD nFormat) = 0;
    virtual void SetTextClr(COLORREF clr) = 0;
    virtual void SetBackClr(COLORREF clr) = 0;
    virtual void SetFlickerClr(COLORREF clr) = 0;
    virtual void SetFont(const LOGFONTW* plf) = 0;
    virtual void SetMargin(UINT nMargin) = 0;
    virtual void SetGrid(CGridCtrl* pGrid) = 0;
    virtual void SetCoords(int nRow, int nCol) = 0;
    virtual void SetDrawMarkItem(const _GV_DRAWMARK_ITEM& item);
    virtual void SetTipText(const wchar_t* pszTip);
    virtual void SetTipTitle(const wchar_t* pszTitle);
    virtual void SetUnderLine(int bUnderLine);
    virtual void SetTextPadding(CRect rcPadding);
    virtual void SetTipShowPos(CPoint pt);
    virtual CPoint GetTipShowPos();
    // Copies the description into a block the cell owns; null frees it.
    virtual void SetTipFont(LOGFONTW* plf);
    virtual LOGFONTW* GetTipFont();

    // Getters (slots 28 to 49) ----------------------------------------------------------------
    virtual const wchar_t* GetText() const = 0;
    virtual long GetBlinkStep() const = 0;
    // The text a title tip shows: the cell's own text here (what SetTipText stored is kept for
    // the cells that override this, and copied by operator=).
    virtual const wchar_t* GetTipText() const;
    virtual const wchar_t* GetTipTitle() const;
    virtual int GetImage() const = 0;
    virtual LPARAM GetData() const = 0;
    virtual DWORD GetState() const;
    virtual DWORD GetFormat() const = 0;
    virtual COLORREF GetTextClr() const = 0;
    virtual COLORREF GetBackClr() const = 0;
    virtual COLORREF GetFlickerClr() const = 0;
    virtual LOGFONTW* GetFont() const = 0;
    virtual CFont* GetFontObject() const = 0;
    virtual CGridCtrl* GetGrid() const = 0;
    virtual CWnd* GetEditWnd() const = 0;
    virtual UINT GetMargin() const = 0;
    virtual CRect GetTextPadding();
    virtual const _GV_DRAWMARK_ITEM& GetDrawMarkItem() const;
    // The draw-mark font: the cell font's description in "Tahoma", two thirds of its height
    // and at least 12 pixels. FALSE without a cell font.
    virtual BOOL InitDrawMarkFont(CFont& font);
    // The grid's default cell for this cell's kind (fixed row and/or column); null without a grid.
    virtual CGridCellBase* GetDefaultCell() const;
    virtual BOOL IsDefaultFont() const = 0;
    virtual BOOL IsEditing() const = 0;
    // Each answers the masked state bit (non-zero = true), not 0 or 1.
    virtual BOOL IsFocused() const { return (BOOL)(GetState() & CELL_STATE_FOCUSED); }
    virtual BOOL IsFixed() const { return (BOOL)(GetState() & CELL_STATE_FIXED); }
    virtual BOOL IsFixedCol() const { return (BOOL)(GetState() & CELL_STATE_FIXEDCOL); }
    virtual BOOL IsFixedRow() const { return (BOOL)(GetState() & CELL_STATE_FIXEDROW); }
    virtual BOOL IsSelected() const { return (BOOL)(GetState() & CELL_STATE_SELECTED); }
    virtual BOOL IsReadOnly() const { return (BOOL)(GetState() & CELL_STATE_READONLY); }
    virtual BOOL IsModified() const { return (BOOL)(GetState() & CELL_STATE_MODIFIED); }
    virtual BOOL IsDropHighlighted() const { return (BOOL)(GetState() & CELL_STATE_DROPHILITED); }

    // Copy and reset (slots 58, 59) --------------------------------------------------------------
    // Copies another cell's values through the virtual setters and getters (used when the grid
    // replaces a cell by one of another class). Not the cursor: each cell owns its own.
    virtual void operator=(CGridCellBase& source);
    virtual void Reset();

    // Painting and measuring (slots 60 to 65) -----------------------------------------------------
    // TRUE when painted or hidden; FALSE without a grid, a DC, a default cell or a usable rectangle.
    virtual BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE);
    virtual BOOL GetTextRect(LPRECT pRect);
    virtual BOOL GetTipTextRect(LPRECT pRect);
    virtual CSize GetTextExtent(const wchar_t* pszText, CDC* pDC = NULL);
    virtual CSize GetCellExtent(CDC* pDC);
    virtual CSize GetDrawMarkTextExtent(CDC* pDC);

    // Editing and printing (slots 66 to 69) ----------------------------------------------------
    virtual BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar);
    virtual BOOL ValidateEdit(const wchar_t* pszText);
    virtual void EndEdit();
    virtual BOOL PrintCell(CDC* pDC, int nRow, int nCol, CRect rect);

    // Merging (slots 70 to 74) -------------------------------------------------------------------
    virtual bool IsShow() { return !m_bHide; }
    virtual CCellRange GetMergeRange() { return m_MergeRange; }
    // True while another cell's merged block covers this cell.
    virtual bool IsMergeWithOthers() { return m_bMergeWithOthers; }
    virtual CCellID GetMergeCellID() { return m_MergeCellID; }
    // The covering cell; a row other than -1 marks this cell as covered.
    virtual void SetMergeCellID(CCellID cell);

protected:
    // Hooks the grid calls (slots 75 to 83) ------------------------------------------------------
    virtual void OnEndEdit();
    virtual void OnMouseEnter();
    virtual void OnMouseOver();
    virtual void OnMouseLeave();
    virtual void OnClick(CPoint pointCellRelative);
    virtual void OnClickDown(CPoint pointCellRelative);
    virtual void OnRClick(CPoint pointCellRelative);
    virtual void OnDblClick(CPoint pointCellRelative);
    // Shows the own cursor (TRUE) or the arrow (FALSE).
    virtual BOOL OnSetCursor();

public:
    // Blink colour arithmetic ----------------------------------------------------------------------
    // Step nStep of nSteps from clrFrom to clrTo: clrFrom at step 1 (and for any step outside
    // 2 to nSteps), clrTo at step nSteps, channels advanced by whole increments in between.
    static void GetSmoothColor(COLORREF clrFrom, COLORREF clrTo, int nStep, int nSteps, COLORREF& clrOut);
    // Fades from 0xFBE3E6 towards clrTo by the blink step (the first argument is not used).
    COLORREF GetAniMovingColor(COLORREF clrUnused, COLORREF clrTo);
    // clrA while the blink step is above 3, else clrB.
    COLORREF GetAniMovingColor2(COLORREF clrA, COLORREF clrB);

    // Other members ---------------------------------------------------------------------------------
    // Takes ownership of the cursor; a different previous one is destroyed.
    void SetOwnCursor(HICON hCursor);
    HCURSOR GetOwnCursor() const { return m_hOwnCursor; }
    // The grid's SendMessageToParent (row, column, code, 0, 0); 0 without a grid.
    LRESULT SendMessageToParent(int nRow, int nCol, int nMessage);

    bool IsMerged() { return m_MergeRange.Count() > 1; }
    void Show(bool bShow) { m_bHide = !bShow; }
    bool IsHide() { return m_bHide; }
    void SetMergeRange(CCellRange range) { m_MergeRange = range; }
    void UnMerge();

    void SetVSeparatoLine(bool bSet) { m_bVSeparatorLine = bSet; }
    bool IsVSeparatoLine() const { return m_bVSeparatorLine; }
    void SetHSeparatoLine(bool bSet) { m_bHSeparatorLine = bSet; }
    bool IsHSeparatoLine() const { return m_bHSeparatorLine; }
    void SetIoViewRelative(bool bSet) { m_bIoViewRelative = bSet; }
    bool IsIoViewRelative() const { return m_bIoViewRelative; }
    void SetIgnoreHideTextFlag(bool bSet) { m_bIgnoreHideText = bSet; }
    bool GetIgnoreHideTextFlag() const { return m_bIgnoreHideText; }
    void SetCompareFloat(float fKey) { m_fCompare = fKey; }
    float GetCompareFloat() const { return m_fCompare; }
    int GetUnderLine() const { return m_bUnderLine; }
    // Written by CGridCtrl::ChangeSelItemClrRes, read by the system cells' painting.
    void SetSelItemClrRes(int n) { m_nSelItemClrRes = n; }
    int GetSelItemClrRes() const { return m_nSelItemClrRes; }
    int GetBlinkType() const { return m_nBlinkType; }
    // Set by the grid's blink tick from the process-wide blink type; the cell never sets it.
    void SetBlinkType(int nType) { m_nBlinkType = nType; }

protected:
    // The blink colours of Draw: background (type 1) and text (type 2), when state bit 0x100
    // is set and the blink step is above 0. Forces the erase flag for type 1.
    void ApplyBlink(COLORREF& clrBack, COLORREF& clrText, BOOL& bErase);
    // Sunken edge of a fixed cell in the focus cell's row or column (when the grid tracks its
    // focus cell), else a raised frame; shrinks the rectangle by one pixel.
    void DrawFixedCellEdge(CDC* pDC, int nRow, int nCol, CRect& rect);
    void DrawSortArrow(CDC* pDC, int nCol, int nRow, CRect& rect);

    DWORD m_nState;
    long m_nBlinkStep;
    int m_nBlinkType;
    float m_fCompare;
    _GV_DRAWMARK_ITEM m_DrawMark;
    CString m_strTipText;
    CString m_strTipTitle;
    HCURSOR m_hOwnCursor;
    int m_bUnderLine;
    CFont m_font;
    bool m_bVSeparatorLine;
    bool m_bHSeparatorLine;
    bool m_bIoViewRelative;
    CRect m_rcTextPadding;
    CPoint m_ptTipShow;
    LOGFONTW* m_pTipFont;
    int m_nSelItemClrRes;
    CCellRange m_MergeRange;
    bool m_bMergeWithOthers;
    CCellID m_MergeCellID;
    bool m_bHide;
    bool m_bIgnoreHideText;

private:
    CGridCellBase(const CGridCellBase&) = delete;
};
