// GDI object wrappers: who owns a handle, the wrappers FromHandle makes, regions, palettes,
// bitmaps from the resources of the program and of a DLL, and image lists.
#include "GdiTestResource.h"
#include "TestLibrary.h"
#include <fwtest/Canvas.h>
#include <gtest/gtest.h>
#include <functional>
#include <fwtest/Text.h>

using fwtest::Utf8;

using fwtest::Canvas;

namespace
{
// GetObjectType answers 0 for a value that is not a GDI object at present, so a handle can be
// asked about after its deletion.
bool IsGdiHandle(HGDIOBJ h)
{
    return GetObjectType(h) != 0;
}
} // namespace

TEST(GdiObjects, TheOwnerDeletesItsHandleUnlessDetached)
{
    // The handle is kept outside the block so that it can be examined after the pen is destroyed.
    HGDIOBJ hOwned;
    {
        CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
        hOwned = pen.GetSafeHandle();
        ASSERT_TRUE(IsGdiHandle(hOwned));
        // While an owner exists, FromHandle finds that very object and makes no wrapper.
        EXPECT_EQ(&pen, CGdiObject::FromHandle(hOwned));
    }
    EXPECT_FALSE(IsGdiHandle(hOwned)) << "destroying the owner deletes the pen";

    HGDIOBJ hDetached;
    {
        CBrush brush(RGB(1, 2, 3));
        // Detach hands the handle over to the caller. The brush is then empty, its destructor has
        // nothing to delete, and the test must delete the handle itself.
        hDetached = brush.Detach();
        EXPECT_EQ(NULL, brush.GetSafeHandle());
    }
    EXPECT_TRUE(IsGdiHandle(hDetached));
    CBrush* pWrapper = CBrush::FromHandle((HBRUSH)hDetached);
    EXPECT_NE(nullptr, pWrapper);
    ::DeleteObject(hDetached);

    CFont font;
    EXPECT_FALSE(font.DeleteObject()) << "nothing to delete";
    EXPECT_FALSE(font.Attach(NULL));
}

TEST(GdiObjects, FromHandleMakesOneWrapperOfTheHandlesClass)
{
    // Each make returns a raw handle that no object owns yet, and pClass is the class its wrapper
    // must have.
    struct
    {
        const char* name;
        std::function<HGDIOBJ()> make;
        CRuntimeClass* pClass;
    } cases[] = {
        {"pen", [] { return (HGDIOBJ)CreatePen(PS_SOLID, 1, 0); }, RUNTIME_CLASS(CPen)},
        {"brush", [] { return (HGDIOBJ)CreateSolidBrush(0); }, RUNTIME_CLASS(CBrush)},
        {"font", [] { return (HGDIOBJ)CreateFontW(10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Tahoma"); },
         RUNTIME_CLASS(CFont)},
        {"bitmap", [] { return (HGDIOBJ)CreateBitmap(2, 2, 1, 1, NULL); }, RUNTIME_CLASS(CBitmap)},
        {"region", [] { return (HGDIOBJ)CreateRectRgn(0, 0, 1, 1); }, RUNTIME_CLASS(CRgn)},
    };
    for (auto& c : cases) {
        HGDIOBJ h = c.make();
        ASSERT_TRUE(IsGdiHandle(h)) << c.name;
        // The first call makes the wrapper and the second must find the same one, so a handle has
        // a single object at a time.
        CGdiObject* pFirst = CGdiObject::FromHandle(h);
        EXPECT_EQ(pFirst, CGdiObject::FromHandle(h)) << c.name;
        EXPECT_EQ(c.pClass, pFirst->GetRuntimeClass()) << c.name;

        // Attaching the handle for good replaces the temporary wrapper by the owner.
        CGdiObject owner;
        // A plain CGdiObject can own a handle of any kind. From here on the lookup answers the
        // owner, so pFirst is not used again.
        ASSERT_TRUE(owner.Attach(h));
        EXPECT_EQ(&owner, CGdiObject::FromHandle(h)) << c.name;
        owner.DeleteObject();
        EXPECT_FALSE(IsGdiHandle(h)) << c.name;
    }
    EXPECT_EQ(nullptr, CGdiObject::FromHandle(NULL));
}

TEST(GdiObjects, TemporaryWrappersGoWithoutTheirHandles)
{
    HDC hDC = CreateCompatibleDC(NULL);
    HPEN hPen = CreatePen(PS_SOLID, 1, 0);
    CDC* pDC = CDC::FromHandle(hDC);
    EXPECT_EQ(hDC, pDC->GetSafeHdc());
    EXPECT_EQ(pDC, CDC::FromHandle(hDC));
    CPen::FromHandle(hPen);
    // The wrappers from FromHandle go away here, so their pointers must not be kept. The checks
    // that follow use the raw handles, which the test still has to delete itself.
    CGdiObject::DeleteTempMap();
    EXPECT_TRUE(IsGdiHandle(hPen)) << "a temporary wrapper never deletes its handle";
    EXPECT_NE(0, GetDeviceCaps(hDC, BITSPIXEL)) << "nor its device context";
    DeleteObject(hPen);
    DeleteDC(hDC);

    CDC owner;
    ASSERT_TRUE(owner.CreateCompatibleDC(NULL));
    EXPECT_EQ(&owner, CDC::FromHandle(owner.m_hDC));
    // A CDC holds one handle for output and one for attributes; here both name the same context,
    // and Detach clears the attribute handle too.
    EXPECT_EQ(owner.m_hDC, owner.m_hAttribDC);
    HDC hDetached = owner.Detach();
    EXPECT_EQ(NULL, owner.m_hAttribDC);
    // After Detach the object is no longer found for the handle, so FromHandle answers a different
    // one, and deleting the context falls to the test.
    EXPECT_NE(&owner, CDC::FromHandle(hDetached));
    DeleteDC(hDetached);
}

TEST(GdiObjects, RegionOperations)
{
    // The two squares of 10 x 10 overlap in (5, 5, 10, 10). The pixel (2, 2) is only in a, (12,
    // 12) only in b and (7, 7) in both, which is enough to tell the four modes apart.
    CRgn a, b, result;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(5, 5, 15, 15);
    // CombineRgn writes into an existing region, so the result must be created first, even if
    // empty.
    result.CreateRectRgn(0, 0, 0, 0);
    struct
    {
        int mode;
        int type;
        CRect box;
        POINT inside, outside;
    } cases[] = {
        {RGN_AND, SIMPLEREGION, CRect(5, 5, 10, 10), {7, 7}, {2, 2}},
        {RGN_OR, COMPLEXREGION, CRect(0, 0, 15, 15), {12, 12}, {12, 2}},
        {RGN_DIFF, COMPLEXREGION, CRect(0, 0, 10, 10), {2, 2}, {7, 7}},
        {RGN_XOR, COMPLEXREGION, CRect(0, 0, 15, 15), {12, 12}, {7, 7}},
    };
    for (auto& c : cases) {
        // The same result region serves all modes, as each call replaces its contents. The box
        // alone would not do: RGN_OR and RGN_XOR share (0, 0, 15, 15) and differ at (7, 7).
        EXPECT_EQ(c.type, result.CombineRgn(&a, &b, c.mode)) << c.mode;
        CRect box;
        result.GetRgnBox(&box);
        EXPECT_EQ(c.box, box) << c.mode;
        EXPECT_TRUE(result.PtInRegion(c.inside)) << c.mode;
        EXPECT_FALSE(result.PtInRegion(c.outside)) << c.mode;
    }
    CRgn copy;
    copy.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(SIMPLEREGION, copy.CopyRgn(&a));
    EXPECT_TRUE(copy.EqualRgn(&a));
    copy.OffsetRgn(CPoint(3, 4));
    CRect box;
    copy.GetRgnBox(&box);
    EXPECT_EQ(CRect(3, 4, 13, 14), box);
    // The moved region starts at (3, 4), and the rect (0, 0, 4, 5) touches it in just that pixel.
    EXPECT_TRUE(copy.RectInRegion(CRect(0, 0, 4, 5)));
    copy.SetRectRgn(CRect(1, 1, 2, 2));
    EXPECT_TRUE(copy.PtInRegion(1, 1));
    EXPECT_FALSE(copy.PtInRegion(2, 2));

    CRgn round;
    // The corner ellipses are 10 wide and 10 high, so the curve takes away (0, 0) but ends well
    // before the middle of the top edge at (10, 0).
    ASSERT_TRUE(round.CreateRoundRectRgn(0, 0, 20, 20, 10, 10));
    EXPECT_FALSE(round.PtInRegion(0, 0)) << "the corner is cut off";
    EXPECT_TRUE(round.PtInRegion(10, 0));
}

TEST(GdiObjects, PaletteEntries)
{
    // LOGPALETTE declares room for a single entry. The two further entries follow it directly in
    // memory, so that CreatePalette can read three in a row.
    struct
    {
        LOGPALETTE header;
        PALETTEENTRY more[2];
    } pal = {{0x300, 3, {{255, 0, 0, 0}}}, {{0, 255, 0, 0}, {0, 0, 255, 0}}};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(&pal.header));
    EXPECT_EQ(3, palette.GetEntryCount());
    PALETTEENTRY entries[3];
    EXPECT_EQ(3u, palette.GetPaletteEntries(0, 3, entries));
    EXPECT_EQ(255, entries[1].peGreen);
    // The colour is mostly blue, and of red, green and blue the entry at index 2 is the closest.
    EXPECT_EQ(2u, palette.GetNearestPaletteIndex(RGB(10, 0, 250)));
    EXPECT_TRUE(palette.ResizePalette(5));
    EXPECT_EQ(5, palette.GetEntryCount());
}

TEST(GdiObjects, BitmapsAndFontsDescribeThemselves)
{
    CDC screen;
    screen.CreateCompatibleDC(NULL);
    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmap(7, 3, 1, 1, NULL));
    BITMAP bm;
    ASSERT_NE(0, mono.GetBitmap(&bm));
    EXPECT_EQ(7, bm.bmWidth);
    EXPECT_EQ(3, bm.bmHeight);
    EXPECT_EQ(1, bm.bmBitsPixel);
    EXPECT_EQ(OBJ_BITMAP, (int)mono.GetObjectType());

    CFont font;
    ASSERT_TRUE(font.CreateFont(-20, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"));
    LOGFONT lf;
    font.GetLogFont(&lf);
    EXPECT_EQ(-20, lf.lfHeight);
    EXPECT_EQ(FW_BOLD, lf.lfWeight);
    EXPECT_EQ(TRUE, lf.lfItalic);
    EXPECT_EQ("Tahoma", Utf8(lf.lfFaceName));

    CPen pen(PS_DASH, 1, RGB(9, 8, 7));
    LOGPEN lp;
    pen.GetLogPen(&lp);
    EXPECT_EQ((UINT)PS_DASH, lp.lopnStyle);
    EXPECT_EQ(RGB(9, 8, 7), lp.lopnColor);
    CBrush hatch(HS_CROSS, RGB(1, 1, 1));
    LOGBRUSH lb;
    hatch.GetLogBrush(&lb);
    EXPECT_EQ((UINT)BS_HATCHED, lb.lbStyle);
    EXPECT_EQ((ULONG_PTR)HS_CROSS, lb.lbHatch);
}

TEST(GdiObjects, BitmapResourcesComeFromTheCurrentModuleFirst)
{
    // The two bitmaps with the shared id differ in size, so the size tells which module a bitmap
    // was loaded from.
    auto sizeOf = [](CBitmap& bitmap) {
        BITMAP bm = {};
        bitmap.GetBitmap(&bm);
        return CSize(bm.bmWidth, bm.bmHeight);
    };
    CBitmap programs;
    ASSERT_TRUE(programs.LoadBitmap(IDB_TEST_SHARED));
    EXPECT_EQ(CSize(4, 2), sizeOf(programs));
    {
        // The library's module state is current until the end of this block, which is why the
        // block has its own braces. The same id now gives the 3 x 5 bitmap instead of the
        // program's 4 x 2.
        AFX_MANAGE_STATE(TestLibraryState());
        CBitmap librarys;
        ASSERT_TRUE(librarys.LoadBitmap(IDB_TEST_SHARED));
        EXPECT_EQ(CSize(3, 5), sizeOf(librarys));
        CBitmap strip;
        EXPECT_TRUE(strip.LoadBitmap(IDB_TEST_STRIP)) << "found in the program when the library lacks it";
    }
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(41199));

    // Resources of other types (the library's PNG pictures) are found the same way.
    HINSTANCE hPng = AfxFindResourceHandle(MAKEINTRESOURCEW(IDB_TEST_PNG), L"PNG");
    // The program is current again at this point, and the search still reaches the library.
    ASSERT_EQ(GetModuleHandleW(L"fwtestlib.dll"), hPng);
    HRSRC hRes = FindResourceW(hPng, MAKEINTRESOURCEW(IDB_TEST_PNG), L"PNG");
    ASSERT_NE(nullptr, hRes);
    // A PNG file begins with these four bytes, so the resource found really holds the picture
    // data.
    EXPECT_EQ(0, memcmp(LockResource(LoadResource(hPng, hRes)), "\x89PNG", 4));
}

TEST(GdiObjects, ImageListsFromAStripWithAMaskColour)
{
    CImageList list;
    // The strip is cut into images 4 pixels wide, which gives two, and pixels in the magenta mask
    // colour become transparent.
    ASSERT_TRUE(list.Create(IDB_TEST_STRIP, 4, 0, RGB(255, 0, 255)));
    EXPECT_EQ(2, list.GetImageCount());
    IMAGEINFO info;
    ASSERT_TRUE(list.GetImageInfo(1, &info));
    EXPECT_EQ(4, info.rcImage.right - info.rcImage.left);
    EXPECT_EQ(4, info.rcImage.bottom - info.rcImage.top);
    int cx = 0, cy = 0;
    EXPECT_TRUE(list.GetIconSize(&cx, &cy));
    EXPECT_EQ(4, cx);

    Canvas canvas(16, 8);
    ASSERT_TRUE(list.Draw(&canvas.DC(), 0, CPoint(2, 2), ILD_TRANSPARENT));
    // The second image lies at x = 8 to 11 and y = 2 to 5, so the pixel (11, 5) read below is its
    // last corner.
    ASSERT_TRUE(list.Draw(&canvas.DC(), 1, CPoint(8, 2), ILD_NORMAL));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(2, 2)) << "the mask colour lets the background show";
    EXPECT_EQ(RGB(0, 255, 0), canvas.Pixel(3, 2));
    EXPECT_EQ(RGB(255, 255, 0), canvas.Pixel(11, 5));

    CBitmap more;
    more.CreateBitmap(4, 4, 1, 32, NULL);
    // Add answers the index of the first new image: 0 and 1 are taken, so it is 2. The bitmap has
    // no defined contents, and only the counts are checked.
    EXPECT_EQ(2, list.Add(&more, RGB(255, 0, 255)));
    EXPECT_EQ(3, list.GetImageCount());
    EXPECT_TRUE(list.Remove(0));
    EXPECT_EQ(2, list.GetImageCount());

    EXPECT_EQ(&list, CImageList::FromHandle(list.m_hImageList));
    EXPECT_EQ(&list, CImageList::FromHandlePermanent(list.m_hImageList));
    CImageList copy;
    ASSERT_TRUE(copy.Create(&list));
    EXPECT_EQ(2, copy.GetImageCount());
    // The handle leaves its owner: the permanent lookup finds nothing, FromHandle still makes a
    // temporary object, and the list has to be destroyed by hand.
    HIMAGELIST h = copy.Detach();
    EXPECT_EQ(nullptr, CImageList::FromHandlePermanent(h));
    CImageList* pTemp = CImageList::FromHandle(h);
    EXPECT_EQ(2, pTemp->GetImageCount());
    ImageList_Destroy(h);
}
