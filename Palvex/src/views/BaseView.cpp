/*
 * Registers each view with the data hub and the application's view list when its window is
 * created, and takes it out again in the destructor. It also keeps a copy of the scheme's colours
 * and fonts per view, which LoadViewFace fills and the grids read back through the GetIoView
 * methods. LoadViewFace therefore has to run before SetUpViewGrid. Font objects are shared by all
 * views through one cache, and g_core is shared state that SetCore must fill before the first view
 * is created.
 */
#include "views/BaseView.h"

#include "hub/HttpDataManager.h"
#include "views/QuoteRows.h"

#include <Trevix/FaceScheme.h>
#include <Trevix/FontFactory.h>
#include <Trevix/GridCellSys.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/XScrollBar.h>
#include <fw/DC.h>

#include <cstring>

namespace
{
// Borrowed, not owned: nothing here deletes it, so it must stay valid, or be set back to null, for
// as long as views live.
CPalvexCore* g_core = nullptr;

// One font object per font index, shared by every view, with the description it was made from
// (the face scheme substitutes faces, so the font's own description can differ); made again
// when a view asks for another description.
struct T_CachedFont
{
    CFont font;
    LOGFONTW source = {};
};

// The index is not checked here; GetIoViewFontObject brings it into range first.
T_CachedFont& CachedFont(int index)
{
    static T_CachedFont fonts[IIoViewBase::FontCount];
    return fonts[index];
}

// Face, height, weight, character set and output precision decide; the other fields are not
// compared.
bool SameFont(const LOGFONTW& a, const LOGFONTW& b)
{
    return wcscmp(a.lfFaceName, b.lfFaceName) == 0 && a.lfHeight == b.lfHeight && a.lfWeight == b.lfWeight &&
           a.lfCharSet == b.lfCharSet && a.lfOutPrecision == b.lfOutPrecision;
}
} // namespace

IMPLEMENT_DYNCREATE(CBaseView, CView)

BEGIN_MESSAGE_MAP(CBaseView, CView)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CBaseView::CBaseView()
    : m_eViewType(EVTBase)
{
    for (int& value : m_aExtValue)
        value = 0;
}

// Only a view whose OnCreate succeeded is in the lists. Hub and core are looked up again, since
// either may be null by now.
CBaseView::~CBaseView()
{
    if (m_bRegistered)
    {
        if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
            hub->RemoveListener(this);
        if (g_core != nullptr)
            g_core->m_viewList.Remove(this);
    }
}

void CBaseView::SetCore(CPalvexCore* core)
{
    g_core = core;
}

CPalvexCore* CBaseView::GetCore()
{
    return g_core;
}

CBaseView* CBaseView::FindView(int viewType)
{
    if (g_core == nullptr)
        return nullptr;
    return dynamic_cast<CBaseView*>(g_core->m_viewList.FindFirst(viewType));
}

void CBaseView::OnQuoteUpdate(CMerch*)
{
}

void CBaseView::OnQuoteUpdate(CMerch*, T_PushDetail*)
{
}

// Appends to out without clearing it, so a caller can gather the contracts of several views in one
// array.
void CBaseView::GetAttendMerchs(CArray<CSmartAttendMerch>& out)
{
    for (int i = 0; i < m_aSmartAttendMerchs.GetSize(); ++i)
        out.Add(m_aSmartAttendMerchs[i]);
}

COLORREF CBaseView::GetIoViewColor(E_SysColor eIndex)
{
    const int index = static_cast<int>(eIndex);
    return index >= 0 && index < ColorCount ? m_aIoViewColor[index] : 0;
}

// An index out of range gets font 0, not null. The pointer leads into this view's own array: it
// lives as long as the view, and LoadViewFace changes what it points to.
LOGFONTW* CBaseView::GetIoViewFont(E_SysFont eIndex)
{
    int index = static_cast<int>(eIndex);
    if (index < 0 || index >= FontCount)
        index = 0;
    return &m_aIoViewFont[index];
}

// The cache owns the font, so callers must not delete it. The CFont's address stays the same for
// an index, but its handle is replaced when a view asks with a different description.
CFont* CBaseView::GetIoViewFontObject(E_SysFont eIndex)
{
    int index = static_cast<int>(eIndex);
    if (index < 0 || index >= FontCount)
        index = 0;
    T_CachedFont& cached = CachedFont(index);
    if (cached.font.GetSafeHandle() != nullptr && SameFont(cached.source, m_aIoViewFont[index]))
        return &cached.font;
    // The old handle must go first, because a CFont can hold only one.
    cached.font.DeleteObject();
    CFaceScheme::CreateFontIndirectW(cached.font, &m_aIoViewFont[index]);
    cached.source = m_aIoViewFont[index];
    return &cached.font;
}

// Looks the face up by the owner's runtime class, so a derived view passes itself to get its own.
// Without a scheme the colours end up as 0 and the fonts stay as they were.
void CBaseView::LoadViewFace(CObject* owner)
{
    if (owner == nullptr)
        return;
    for (COLORREF& colour : m_aIoViewColor)
        colour = 0;
    CFaceScheme* scheme = CFaceScheme::Instance();
    if (scheme == nullptr)
        return;
    T_IoViewTypeFaceObject face;
    if (scheme->GetIoViewTypeFaceObject(owner->GetRuntimeClass(), face))
    {
        for (int i = 0; i < ColorCount; ++i)
            m_aIoViewColor[i] = face.m_aColors[i];
        for (int i = 0; i < FontCount; ++i)
            m_aIoViewFont[i] = face.m_aFonts[i];
        return;
    }
    for (int i = 0; i < ColorCount; ++i)
        m_aIoViewColor[i] = scheme->GetSysColor(static_cast<E_SysColor>(i));
    for (int i = 0; i < FontCount; ++i)
        m_aIoViewFont[i].SetFont(scheme->GetSysFont(static_cast<E_SysFont>(i)));
}

// OnPaint handles WM_PAINT itself and does not come here.
void CBaseView::OnDraw(CDC*)
{
}

int CBaseView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
        hub->AddListener(this);
    if (g_core != nullptr)
        g_core->m_viewList.Add(this);
    // Set even when hub or core was null; the destructor tests both again.
    m_bRegistered = true;
    return 0;
}

// Draws nothing, but the CPaintDC validates the window; without it Windows would send WM_PAINT
// over and over.
void CBaseView::OnPaint()
{
    CPaintDC dc(this);
}

// TRUE tells Windows the background is done, which avoids flicker; a derived view must paint
// whatever its children do not cover.
BOOL CBaseView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CBaseView::SetUpViewGrid(CGridCtrl& grid, CXScrollBar& vertBar, CXScrollBar& horzBar, UINT vertId,
                              UINT horzId, UINT gridId, const std::vector<T_GridColumn>& columns)
{
    // Bars and grid start without a size; the view's OnSize has to place them.
    CRect empty(0, 0, 0, 0);
    vertBar.Create(WS_CHILD | WS_VISIBLE | 0x100 | 0x1, this, &empty, vertId);
    vertBar.SetScrollRange(0, 10, TRUE);
    horzBar.Create(WS_CHILD | WS_VISIBLE | 0x100, this, &empty, horzId);
    horzBar.SetScrollRange(0, 10, TRUE);

    grid.Create(empty, this, gridId, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    grid.SetIoViewBase(this);
    grid.SetTextColor(RGB(160, 160, 160));
    grid.GetDefaultCell(FALSE, FALSE)->SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    grid.EnablePolygonCorner(false);
    grid.SetHeaderSort(FALSE);
    grid.SetDonotScrollToNonExistCell(3);
    // Each side must know the other: the bars get the grid as owner, the grid gets the bars to
    // drive.
    horzBar.SetOwner(&grid);
    vertBar.SetOwner(&grid);
    grid.SetScrollBar(&horzBar, &vertBar);
    grid.SetUsePaseRow(true);
    grid.SetDrawFixRowSplit(true);
    grid.ShowGridLine(0);
    grid.SetDrawFixedCellGridLineAsNormal(0);
    grid.SetRowHeightFixed(1);
    grid.SetSingleRowSelection(1);
    grid.SetDrawSelectedCellStyle(0);
    grid.SetClrSettingEvenRow(RGB(234, 234, 234));
    grid.SetClrSettingOddRow(RGB(255, 255, 255));
    grid.SetRowCount(10);
    grid.SetColumnCount(static_cast<int>(columns.size()));
    grid.SetFixedRowCount(1);
    grid.SetRowHeight(0, 24);
    // Ordinary cells take the big font, and the three kinds of fixed cell take the normal one.
    grid.GetDefaultCell(FALSE, FALSE)->SetFont(GetIoViewFont(ESFBig));
    grid.GetDefaultCell(TRUE, FALSE)->SetFont(GetIoViewFont(ESFNormal));
    grid.GetDefaultCell(FALSE, TRUE)->SetFont(GetIoViewFont(ESFNormal));
    grid.GetDefaultCell(TRUE, TRUE)->SetFont(GetIoViewFont(ESFNormal));
    grid.SetAutoHideFragmentaryCell(0);
    if (!::IsWindow(grid.GetSafeHwnd()))
        return;
    // WM_SETFONT wants a font handle, so this takes the cached object instead of the description
    // the cells use.
    grid.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetIoViewFontObject(ESFNormal)->GetSafeHandle()), TRUE);
    const COLORREF header = CFaceScheme::Instance() != nullptr ? CFaceScheme::Instance()->GetSysColor(ESCText)
                                                               : RGB(0, 0, 0);
    for (size_t i = 0; i < columns.size(); ++i)
    {
        const int column = static_cast<int>(i);
        // The type is set before GetCell, since setting it replaces the cell.
        grid.SetCellType(0, column, RUNTIME_CLASS(CGridCellSys));
        if (CGridCellBase* cell = grid.GetCell(0, column))
        {
            cell->SetFormat(columns[i].format);
            cell->SetText(columns[i].title);
            cell->SetTextClr(header);
            cell->SetFont(GetIoViewFont(ESFNormal));
        }
    }
}

void GetDefaultGridFont(LOGFONTW& font)
{
    std::memset(&font, 0, sizeof(font));
    // A positive height is that of the whole character cell; a negative one would measure the
    // characters alone.
    font.lfHeight = 16;
    font.lfWeight = 560;
    font.lfQuality = 2;
    font.lfPitchAndFamily = 0x12;
    const wchar_t* face = gFontFactory.GetExistFontName(L"宋体");
    // Copies at most 31 characters; the zeroed structure supplies the terminator.
    wcsncpy(font.lfFaceName, face != nullptr ? face : L"宋体", LF_FACESIZE - 1);
}

// Gives 0 without a contract or a hub, which TickDecimals takes as "no tick".
float GetMerchPriceTick(const CMerchInfo* info)
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    if (info == nullptr || hub == nullptr)
        return 0.0f;
    return MerchPriceTick(info, *hub->GetMarketDataShared());
}

CRedrawLock::CRedrawLock(CWnd* wnd)
{
    // Turning redraw back on gives a window its visible style: a hidden window (which draws
    // nothing anyway) is left alone, or the lock would show it.
    if (wnd != nullptr && ::IsWindow(wnd->GetSafeHwnd()) &&
        (::GetWindowLongW(wnd->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0)
    {
        m_hWnd = wnd->GetSafeHwnd();
        ::SendMessageW(m_hWnd, WM_SETREDRAW, FALSE, 0);
    }
}

// The window may have been destroyed within the scope, hence the second check. Nothing is
// invalidated here, so the caller must ask for a repaint if one is needed.
CRedrawLock::~CRedrawLock()
{
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
        ::SendMessageW(m_hWnd, WM_SETREDRAW, TRUE, 0);
}
