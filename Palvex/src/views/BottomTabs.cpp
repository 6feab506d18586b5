/*
 * Creates a tab strip of zero size, which the caller must place, then gives it font, layout and
 * skin colours.
 */
#include "views/BottomTabs.h"

#include <Trevix/SkinManager.h>

void CreateBottomTabs(CGuiTabWnd& tabs, CWnd* parent, UINT id, const wchar_t* faceName)
{
    tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), parent, id);
    tabs.SetFontByName(faceName, 134);
    tabs.SetFontHeight(-13);
    tabs.SetTabSpace(1);
    tabs.SetALingTabs(CGuiTabWnd::ALN_BOTTOM);
    tabs.SetLayoutStyle(CGuiTabWnd::ELSWishWidth);
    // Every colour has a value before the skin is asked: white for the backgrounds, black for the
    // text.
    unsigned long back = RGB(255, 255, 255), t1 = back, t2 = back, t3 = back, s1 = 0, s2 = 0, s3 = 0;
    CSkinManager::Ins()->GetOneColor(static_cast<E_SkinOneColor>(0), back);
    CSkinManager::Ins()->GetThreeColor(static_cast<E_SkinThreeColor>(0), t1, t2, t3);
    CSkinManager::Ins()->GetThreeColor(static_cast<E_SkinThreeColor>(1), s1, s2, s3);
    tabs.SetTabTextColor(s1, s3);
    tabs.SetTabBkColor(t1, t3);
    tabs.SetBkGround(0, back, 0, 0, 1, 0);
    tabs.SetTabFrameColor(t3);
}
