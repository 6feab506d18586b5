// The memory swap DC on memory canvases: filled from its target's area, drawn into in the
// target's coordinates, swapped back whole or by rectangles, made again without leaking.
#include <gtest/gtest.h>
#include <Trevix/MemSwapDC.h>
#include <fwtest/Canvas.h>
#include "ControlTestStage.h"

using trevixtest::Hex;

namespace
{
const COLORREF kTarget = RGB(10, 120, 200);
// Differs from kTarget in all three channels, so a pixel shows plainly which side it came from.
const COLORREF kDrawn = RGB(250, 30, 40);

COLORREF PixelOf(CDC& dc, int x, int y)
{
    // GetPixel takes logical coordinates, so a swap DC is asked with the target's positions and
    // its own origin is applied on the way.
    return ::GetPixel(dc.GetSafeHdc(), x, y);
}
}

TEST(MemSwapDC, MirrorsTheAreaInTheTargetsCoordinates)
{
    fwtest::Canvas target(100, 60, kTarget);
    CMemSwapDC swap;
    ASSERT_TRUE(swap.CreateFromDC(&target.DC(), CRect(10, 10, 50, 40), CRect(0, 0, 100, 60)));
    // The area is the second argument; the third gives the larger extent around it.
    EXPECT_EQ(CRect(10, 10, 50, 40), swap.GetArea());
    EXPECT_EQ(kTarget, PixelOf(swap, 10, 10)) << "the area was copied at the same place";
    // Right and bottom are exclusive, so (49, 39) is the last pixel of the area.
    EXPECT_EQ(kTarget, PixelOf(swap, 49, 39));

    swap.FillSolidRect(20, 20, 10, 10, kDrawn);
    EXPECT_EQ(kTarget, target.Pixel(25, 25)) << "nothing reaches the target before the swap";

    // One rectangle back.
    ASSERT_TRUE(swap.SwapToDC(&target.DC(), CRect(20, 20, 25, 25)));
    EXPECT_EQ(kDrawn, target.Pixel(20, 20));
    EXPECT_EQ(kDrawn, target.Pixel(24, 24));
    // (25, 25) was drawn in the swap DC but lies just past the swapped rectangle, whose last pixel
    // is (24, 24).
    EXPECT_EQ(kTarget, target.Pixel(25, 25)) << "outside the rectangle";

    // The whole area back.
    ASSERT_TRUE(swap.SwapToDC(&target.DC()));
    // (29, 29) is the last drawn pixel; the partial swap left it out, so only the full swap can
    // have brought it.
    EXPECT_EQ(kDrawn, target.Pixel(29, 29));
    EXPECT_EQ(kTarget, target.Pixel(10, 10));
    EXPECT_EQ(kTarget, target.Pixel(60, 50)) << "outside the area";
}

TEST(MemSwapDC, RectangleOutsideTheAreaCopiesWhatTheBitmapHolds)
{
    fwtest::Canvas target(100, 60, kTarget);
    CMemSwapDC swap;
    // The area is only 20 by 20, but the bitmap covers the 100 by 60 of the third argument. That
    // is why a fill at (60, 30) is kept and can be copied back.
    ASSERT_TRUE(swap.CreateFromDC(&target.DC(), CRect(0, 0, 20, 20), CRect(0, 0, 100, 60)));
    swap.FillSolidRect(60, 30, 10, 10, kDrawn);
    ASSERT_TRUE(swap.SwapToDC(&target.DC(), CRect(60, 30, 70, 40)));
    EXPECT_EQ(kDrawn, target.Pixel(65, 35)) << Hex(target.Pixel(65, 35));
}

TEST(MemSwapDC, RefusesWithoutTargetOrBeforeCreation)
{
    fwtest::Canvas target(20, 20, kTarget);
    CMemSwapDC swap;
    EXPECT_FALSE(swap.SwapToDC(&target.DC())) << "no memory context yet";
    EXPECT_FALSE(swap.SwapToDC(&target.DC(), CRect(0, 0, 5, 5)));
    EXPECT_FALSE(swap.CreateFromDC(NULL, CRect(0, 0, 5, 5), CRect(0, 0, 5, 5)));
    // A refused creation leaves no context behind.
    EXPECT_EQ(nullptr, swap.GetSafeHdc());

    ASSERT_TRUE(swap.CreateFromDC(&target.DC(), CRect(0, 0, 20, 20), CRect(0, 0, 20, 20)));
    // Now the memory context exists, so these refusals come from the missing target alone.
    EXPECT_FALSE(swap.SwapToDC(NULL));
    EXPECT_FALSE(swap.SwapToDC(NULL, CRect(0, 0, 5, 5)));
}

TEST(MemSwapDC, MadeAgainKeepsOneBitmap)
{
    fwtest::Canvas target(40, 40, kTarget);
    CMemSwapDC swap;
    ASSERT_TRUE(swap.CreateFromDC(&target.DC(), CRect(0, 0, 40, 40), CRect(0, 0, 40, 40)));
    // The raw handles are noted before the second creation, since the object then holds new ones.
    const HBITMAP hFirst = swap.GetMemBitmap();
    const HDC hFirstDC = swap.GetSafeHdc();
    ASSERT_NE(nullptr, hFirst);
    ASSERT_TRUE(swap.CreateFromDC(&target.DC(), CRect(0, 0, 20, 20), CRect(0, 0, 20, 20)));
    EXPECT_NE(nullptr, swap.GetMemBitmap());
    // GetObjectType answers 0 for a handle that no longer names a GDI object.
    EXPECT_EQ(0u, ::GetObjectType(hFirst)) << "the earlier bitmap was deleted";
    // Windows may give the new context the old handle value, so an equal handle is accepted as
    // well as a dead one.
    EXPECT_TRUE(hFirstDC == swap.GetSafeHdc() || ::GetObjectType(hFirstDC) == 0) << "the earlier context too";

    BITMAP bm;
    ASSERT_NE(0, ::GetObjectW(swap.GetMemBitmap(), sizeof(bm), &bm));
    // The size of the second creation, not the 40 by 40 of the first.
    EXPECT_EQ(20, bm.bmWidth);
    EXPECT_EQ(20, bm.bmHeight);
}

TEST(MemSwapDC, ReleasesEverythingWhenDestroyed)
{
    fwtest::Canvas target(10, 10, kTarget);
    // Declared outside the block, so the handle can still be tested after the destructor has run
    // at the block's end.
    HBITMAP hBitmap = NULL;
    {
        CMemSwapDC swap;
        ASSERT_TRUE(swap.CreateFromDC(&target.DC(), CRect(0, 0, 10, 10), CRect(0, 0, 10, 10)));
        hBitmap = swap.GetMemBitmap();
    }
    EXPECT_EQ(0u, ::GetObjectType(hBitmap));
}
