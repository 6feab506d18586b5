// CMenu.
#include <fw/Window.h>
#include "HandleMap.h"
#include "FwInternal.h"

using namespace fw::internal;

// Wraps an HMENU and forwards most calls to the Win32 menu functions. Attach takes ownership of a
// handle and enters the object in the permanent handle map; Detach undoes both, and DestroyMenu
// and the destructor go through it. Handles without a permanent object get temporary wrappers from
// FromHandle, which never destroy the menu. While a popup is tracked, its handle is kept per
// thread for owner-drawn items.
IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace
{
// Sets the handle directly instead of calling Attach, so the wrapper gets no permanent map entry.
CObject* NewTempMenu(void* h)
{
    CMenu* pMenu = new CMenu;
    pMenu->m_hMenu = (HMENU)h;
    return pMenu;
}

void DeleteTempMenu(CObject* p)
{
    CMenu* pMenu = static_cast<CMenu*>(p);
    // Cleared first, or the destructor would destroy a menu that the wrapper does not own.
    pMenu->m_hMenu = NULL;
    delete pMenu;
}
} // namespace

CMenu::CMenu() : m_hMenu(NULL) {}

// Destroys the menu still attached; call Detach first if the menu must outlive the object.
CMenu::~CMenu()
{
    DestroyMenu();
}

BOOL CMenu::CreateMenu()
{
    // If the system call fails, Attach gets NULL, returns FALSE and leaves the present menu in
    // place. The other creating and loading members rely on the same check.
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    // The resource may sit in another module than the current one, so the module that has it is
    // looked up first.
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_MENU);
    if (hInst == NULL)
        return FALSE;
    return Attach(::LoadMenuW(hInst, lpszResourceName));
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    return LoadMenu(MAKEINTRESOURCEW(nIDResource));
}

BOOL CMenu::LoadMenuIndirect(const void* lpMenuTemplate)
{
    return Attach(::LoadMenuIndirectW(lpMenuTemplate));
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == NULL)
        return FALSE;
    // Detach runs before the system call, so the map entry is gone before the handle becomes
    // invalid and can be reused.
    return ::DestroyMenu(Detach());
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    return static_cast<CMenu*>(fw::internal::FromHandle(kindMenu, hMenu, NewTempMenu, DeleteTempMenu));
}

// Looks in the permanent map alone and creates no wrapper, unlike FromHandle.
CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu)
{
    return static_cast<CMenu*>(LookupPermanent(kindMenu, hMenu));
}

void PASCAL CMenu::DeleteTempMap()
{
    DeleteTempObjects();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    if (hMenu == NULL)
        return FALSE;
    // The menu held so far is destroyed, not released; callers that still need it must Detach it
    // first.
    if (m_hMenu != NULL)
        DestroyMenu();
    m_hMenu = hMenu;
    SetPermanent(kindMenu, hMenu, this);
    return TRUE;
}

// Hands ownership to the caller, who must destroy the menu or give it to a window. Returns NULL if
// nothing was attached.
HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu != NULL)
        RemovePermanent(kindMenu, hMenu, this);
    m_hMenu = NULL;
    return hMenu;
}

CMenu::operator HMENU() const
{
    return this == NULL ? NULL : m_hMenu;
}

HMENU CMenu::GetSafeHmenu() const
{
    return this == NULL ? NULL : m_hMenu;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::AppendMenuW(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp)
{
    // With MF_BITMAP the system reads the text argument as a bitmap handle, hence the cast. The
    // menu does not own the bitmap, which must live as long as the item uses it. InsertMenu and
    // ModifyMenu do the same below.
    return ::AppendMenuW(m_hMenu, nFlags | MF_BITMAP, nIDNewItem, (LPCTSTR)pBmp->GetSafeHandle());
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::InsertMenuW(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp)
{
    return ::InsertMenuW(m_hMenu, nPosition, nFlags | MF_BITMAP, nIDNewItem, (LPCTSTR)pBmp->GetSafeHandle());
}

BOOL CMenu::InsertMenuItem(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos)
{
    // The system function takes fByPos before the structure, the reverse of this member's order.
    // The caller must have filled in cbSize and fMask.
    return ::InsertMenuItemW(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::ModifyMenuW(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp)
{
    return ::ModifyMenuW(m_hMenu, nPosition, nFlags | MF_BITMAP, nIDNewItem, (LPCTSTR)pBmp->GetSafeHandle());
}

// Takes the item out but keeps its submenu alive, and the caller must then see to that menu.
// DeleteMenu destroys the submenu too.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    return ::RemoveMenu(m_hMenu, nPosition, nFlags);
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    return ::DeleteMenu(m_hMenu, nPosition, nFlags);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    // Returns the previous state, or (UINT)-1 if there is no such item; EnableMenuItem does
    // likewise.
    return (UINT)::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return (UINT)::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}

BOOL CMenu::SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked, const CBitmap* pBmpChecked)
{
    // Destroying the menu does not destroy these bitmaps, so the caller keeps ownership.
    return ::SetMenuItemBitmaps(m_hMenu, nPosition, nFlags, (HBITMAP)pBmpUnchecked->GetSafeHandle(),
                                (HBITMAP)pBmpChecked->GetSafeHandle());
}

BOOL CMenu::SetDefaultItem(UINT uItem, BOOL fByPos)
{
    return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos);
}

UINT CMenu::GetDefaultItem(UINT gmdiFlags, BOOL fByPos)
{
    return ::GetMenuDefaultItem(m_hMenu, fByPos, gmdiFlags);
}

UINT CMenu::GetMenuItemCount() const
{
    // A failure, -1 from the system, turns into 0xFFFFFFFF here, so check for it before using the
    // count as a loop limit.
    return (UINT)::GetMenuItemCount(m_hMenu);
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    // An item that opens a submenu has no command ID and gives (UINT)-1.
    return ::GetMenuItemID(m_hMenu, nPos);
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    return ::GetMenuState(m_hMenu, nID, nFlags);
}

int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
{
    return ::GetMenuStringW(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // With no buffer the call returns the text length without terminator. Zero covers a missing
    // item as well as one without text.
    int nLength = ::GetMenuStringW(m_hMenu, nIDItem, NULL, 0, nFlags);
    if (nLength <= 0) {
        rString.Empty();
        return 0;
    }
    nLength = ::GetMenuStringW(m_hMenu, nIDItem, rString.GetBuffer(nLength + 1), nLength + 1, nFlags);
    rString.ReleaseBuffer(nLength);
    return nLength;
}

BOOL CMenu::GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos)
{
    return ::GetMenuItemInfoW(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

BOOL CMenu::SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos)
{
    return ::SetMenuItemInfoW(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    // The result may be a temporary wrapper, so do not delete it or keep it beyond the current
    // message.
    return CMenu::FromHandle(::GetSubMenu(m_hMenu, nPos));
}

BOOL CMenu::GetMenuInfo(LPMENUINFO lpcmi) const
{
    return ::GetMenuInfo(m_hMenu, lpcmi);
}

BOOL CMenu::SetMenuInfo(LPCMENUINFO lpcmi)
{
    return ::SetMenuInfo(m_hMenu, lpcmi);
}

DWORD CMenu::GetMenuContextHelpId() const
{
    return ::GetMenuContextHelpId(m_hMenu);
}

BOOL CMenu::SetMenuContextHelpId(DWORD dwContextHelpId)
{
    return ::SetMenuContextHelpId(m_hMenu, dwContextHelpId);
}

namespace
{
// While a popup is tracked its owner finds it for owner-drawn items (WM_MEASUREITEM names no
// menu).
thread_local HMENU t_hTrackingMenu = NULL;

// Saves the previous handle so that tracking can nest: if a handler tracks B while A is open, A is
// current again once B closes. The destructor restores it on an exception too.
class TrackingScope
{
public:
    explicit TrackingScope(HMENU hMenu) : m_hPrevious(t_hTrackingMenu) { t_hTrackingMenu = hMenu; }
    ~TrackingScope() { t_hTrackingMenu = m_hPrevious; }

private:
    HMENU m_hPrevious;
};
} // namespace

namespace fw
{
namespace internal
{
// NULL when the calling thread tracks no popup through CMenu.
HMENU TrackingMenu()
{
    return t_hTrackingMenu;
}
} // namespace internal
} // namespace fw

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    // Must live through the call below, which returns only after the popup has closed.
    TrackingScope scope(m_hMenu);
    // With TPM_RETURNCMD in nFlags the result is the chosen command ID, not just TRUE or FALSE.
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
}

BOOL CMenu::TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm)
{
    TrackingScope scope(m_hMenu);
    return ::TrackPopupMenuEx(m_hMenu, fuFlags, x, y, pWnd->GetSafeHwnd(), lptpm);
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
