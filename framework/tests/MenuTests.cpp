// CMenu against the system's menus: building, changing items by position (the multi-column
// menus of the desk), states, ownership and popups tracked with owner-drawn items.
#include "ControlTestFixture.h"
#include <fwtest/Text.h>

using fwtest::Utf8;

TEST(Menu, BuildingAndReadingItems)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    CMenu sub;
    ASSERT_TRUE(sub.CreatePopupMenu());
    sub.AppendMenu(MF_STRING, 32793, L"横切(H)");
    EXPECT_TRUE(menu.AppendMenu(MF_STRING, 32784, L"新建页面(N)"));
    EXPECT_TRUE(menu.AppendMenu(MF_SEPARATOR));
    // Detach gives up sub's claim on the handle. The popup now belongs to menu and is destroyed
    // with it; without the Detach, sub's destructor would destroy it as well.
    EXPECT_TRUE(menu.AppendMenu(MF_POPUP, (UINT_PTR)sub.Detach(), L"切分窗口(P)"));
    EXPECT_EQ(3u, menu.GetMenuItemCount());
    EXPECT_EQ(32784u, menu.GetMenuItemID(0));
    EXPECT_EQ(0u, menu.GetMenuItemID(1)) << "separator";
    // An item that opens a popup has no command id, and the system answers -1 for it.
    EXPECT_EQ((UINT)-1, menu.GetMenuItemID(2)) << "popup";
    CString text;
    // The length is counted in characters: four Chinese ones and the three of "(N)".
    EXPECT_EQ(7, menu.GetMenuString(0, text, MF_BYPOSITION));
    EXPECT_EQ("新建页面(N)", Utf8(text));
    CMenu* pSub = menu.GetSubMenu(2);
    ASSERT_NE(nullptr, pSub);
    EXPECT_EQ(32793u, pSub->GetMenuItemID(0));
    EXPECT_EQ(nullptr, menu.GetSubMenu(0));

    // Items changed by position, as a multi-column menu breaks its columns.
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE;
    // The type is read first and the break flag added to it, so the item's other type flags
    // survive the write. fMask limits both calls to the type.
    ASSERT_TRUE(menu.GetMenuItemInfo(0, &info, TRUE));
    info.fType |= MFT_MENUBARBREAK;
    EXPECT_TRUE(menu.SetMenuItemInfo(0, &info, TRUE));
    EXPECT_TRUE(menu.GetMenuState(0, MF_BYPOSITION) & MF_MENUBARBREAK);
    // Replaces the whole item, id included, which is why the calls after it look for 32785.
    EXPECT_TRUE(menu.ModifyMenu(0, MF_BYPOSITION | MF_STRING | MF_MENUBREAK, 32785, L"保存页面(S)"));
    EXPECT_EQ(32785u, menu.GetMenuItemID(0));
    EXPECT_TRUE(menu.GetMenuState(32785, MF_BYCOMMAND) & MF_MENUBREAK);

    // The return value is the state before the call, hence unchecked here and enabled for
    // EnableMenuItem below; the new state is read back separately.
    EXPECT_EQ((UINT)MF_UNCHECKED, menu.CheckMenuItem(32785, MF_CHECKED));
    EXPECT_TRUE(menu.GetMenuState(32785, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ((UINT)MF_ENABLED, menu.EnableMenuItem(32785, MF_GRAYED));
    EXPECT_TRUE(menu.GetMenuState(32785, MF_BYCOMMAND) & MF_GRAYED);
    // Takes out the separator and leaves the command and the popup.
    EXPECT_TRUE(menu.DeleteMenu(1, MF_BYPOSITION));
    EXPECT_EQ(2u, menu.GetMenuItemCount());
}

TEST(Menu, TheObjectOwnsItsMenu)
{
    HMENU hMenu;
    {
        CMenu menu;
        menu.CreateMenu();
        hMenu = menu.m_hMenu;
        EXPECT_EQ(&menu, CMenu::FromHandle(hMenu));
        EXPECT_EQ(&menu, CMenu::FromHandlePermanent(hMenu));
    }
    EXPECT_FALSE(IsMenu(hMenu)) << "destroyed with its object";

    CMenu keeper;
    keeper.CreatePopupMenu();
    // After Detach the handle is the test's own to destroy, and keeper is no longer the object
    // found for it, so FromHandle has to supply another one.
    hMenu = keeper.Detach();
    EXPECT_TRUE(IsMenu(hMenu));
    CMenu* pTemp = CMenu::FromHandle(hMenu);
    EXPECT_NE(&keeper, pTemp);
    EXPECT_EQ(hMenu, pTemp->GetSafeHmenu());
    DestroyMenu(hMenu);
    CMenu* pNull = NULL;
    EXPECT_EQ(NULL, pNull->GetSafeHmenu());
}

namespace
{
// Counts the calls the system makes for owner-drawn items and gives each item a size of 80 by 20.
class COwnerDrawnMenu : public CMenu
{
public:
    int m_nMeasured = 0;
    int m_nDrawn = 0;
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
    {
        ++m_nMeasured;
        lpMIS->itemWidth = 80;
        lpMIS->itemHeight = 20;
    }
    virtual void DrawItem(LPDRAWITEMSTRUCT) { ++m_nDrawn; }
};

// Ends the tracking of a popup when its timer fires inside the menu's loop.
class CMenuOwner : public CWnd
{
protected:
    afx_msg void OnTimer(UINT_PTR nID)
    {
        // Stopped first, so the timer fires once; EndMenu then closes the popup and lets
        // TrackPopupMenu return.
        KillTimer(nID);
        EndMenu();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuOwner, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()
} // namespace

TEST(Menu, TrackedPopupsMeasureAndDrawTheirOwnItems)
{
    CMenuOwner owner;
    ASSERT_TRUE(owner.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, At(0, 0, 100, 100), &Stage(), 1));
    COwnerDrawnMenu menu;
    menu.CreatePopupMenu();
    // For an owner-drawn item the last argument is the item's own data, not text, so plain numbers
    // can be passed.
    menu.AppendMenu(MF_OWNERDRAW, 32772, (LPCTSTR)1);
    menu.AppendMenu(MF_OWNERDRAW, 32773, (LPCTSTR)2);
    // Has to be set before the popup is tracked: TrackPopupMenu runs its own message loop and does
    // not return until the menu closes. With TPM_RETURNCMD it returns the chosen id, or 0 for
    // none.
    owner.SetTimer(1, 200);
    EXPECT_EQ(0, menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, 10, 10, &owner)) << "nothing chosen";
    EXPECT_EQ(2, menu.m_nMeasured);
    // Each item is measured once but may be painted again, so two draws are the least to expect.
    EXPECT_GE(menu.m_nDrawn, 2);
}

TEST(Menu, LoadedFromTheResourcesOfTheCurrentModule)
{
    CMenu menu;
    // There is no menu with this id, and the failed load leaves the object free to load the next
    // one.
    EXPECT_FALSE(menu.LoadMenu(41399));
    ASSERT_TRUE(menu.LoadMenu(41398));
    EXPECT_EQ(1u, menu.GetMenuItemCount());
    EXPECT_EQ(57664u, menu.GetSubMenu(0)->GetMenuItemID(0));
}
