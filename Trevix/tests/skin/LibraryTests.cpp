// The library object: Trevix has an application of its own, bound to its module state, through
// which its resources are found.
#include <gtest/gtest.h>
#include <Trevix/TrevixApp.h>
#include <Trevix/TrevixResource.h>
#include <fw/Gdi.h>

TEST(TrevixLibrary, ApplicationBelongsToTheLibrary)
{
    // GetModuleHandleW finds the DLL only if it is already loaded, and takes no reference to it.
    HMODULE hTrevix = ::GetModuleHandleW(L"Trevix.dll");
    ASSERT_NE(nullptr, hTrevix);
    CWinApp* pProgramApp = AfxGetApp();
    {
        // Switches MFC to the library's module state until this block ends, so AfxGetApp and
        // AfxGetResourceHandle answer for the DLL. The program's own application therefore has to
        // be fetched before this line.
        AFX_MANAGE_STATE(AfxGetModuleStateOf(hTrevix));
        CWinApp* pApp = AfxGetApp();
        ASSERT_NE(nullptr, pApp);
        EXPECT_NE(nullptr, dynamic_cast<CTrevixApp*>(pApp));
        EXPECT_NE(pProgramApp, pApp);
        EXPECT_EQ(hTrevix, AfxGetResourceHandle());

        CBitmap bitmap;
        // LoadBitmap searches the resource handle of the current module state, so it depends on
        // the switch above.
        EXPECT_TRUE(bitmap.LoadBitmap(IDB_SCROLL_HTHUMB_PLAIN_WHITE));
        BITMAP bm;
        ASSERT_NE(0, bitmap.GetBitmap(&bm));
        EXPECT_EQ(100, bm.bmWidth);
        EXPECT_EQ(12, bm.bmHeight);
    }
    // The block's end restored the caller's module state.
    EXPECT_EQ(nullptr, dynamic_cast<CTrevixApp*>(AfxGetApp())) << "never the program's application";
}

TEST(TrevixLibrary, PictureResourcesOfBothSkins)
{
    HMODULE hTrevix = ::GetModuleHandleW(L"Trevix.dll");
    const struct
    {
        int id;
        const wchar_t* type;
    } resources[] = {
        {IDP_SPIN_UP_BLACK, L"PNG"},    {IDP_SPIN_DOWN_BLACK, L"PNG"}, {IDP_SPIN_UP_WHITE, L"PNG"},
        {IDP_SPIN_DOWN_WHITE, L"PNG"},  {IDP_MARK_BLACK, L"PNG"},      {IDP_MARK_WHITE, L"PNG"},
        {IDP_MENU_MARK_BLACK, L"PNG"},  {IDP_MENU_MARK_WHITE, L"PNG"}, {IDR_BITMAP_FILE_BLACK, L"BMPFILE"},
        {IDR_BITMAP_FILE_WHITE, L"BMPFILE"}, {IDB_TAB_ARROWS, MAKEINTRESOURCEW(2)},
    };
    // Resource type 2 is RT_BITMAP. FindResourceW is given the module itself, so this test needs
    // no module state switch.
    EXPECT_NE(nullptr, ::FindResourceW(hTrevix, MAKEINTRESOURCEW(IDB_SCROLL_HTHUMB_PLAIN_WHITE), MAKEINTRESOURCEW(2)));
    for (const auto& r : resources)
        EXPECT_NE(nullptr, ::FindResourceW(hTrevix, MAKEINTRESOURCEW(r.id), r.type)) << r.id;
    // Walks the ids as one unbroken range, so a gap in their numbering fails here unless it is
    // skipped by name.
    for (int id = IDB_SCROLL_LEFT_BLACK; id <= IDB_SCROLL_VTHUMB_PLAIN_WHITE; ++id)
    {
        if (id == 6016)
            continue;  // the white skin's plain thumb is 606
        EXPECT_NE(nullptr, ::FindResourceW(hTrevix, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(2))) << id;
    }
}
