// Drawing through CDC into a memory bitmap: pixels of simple shapes, selection of drawing
// tools, clipping, mapping and copies between contexts.
#include <fwtest/Canvas.h>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

using fwtest::Canvas;

namespace
{
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// One pixel to read back after drawing: its position on the canvas and the exact colour it must
// have.
struct Probe
{
    int x, y;
    COLORREF expected;
};

// One row of the table below: draw runs once on a canvas of its own, then each probe is compared
// with what it left. The name goes into the failure message together with the probe's position.
struct ShapeCase
{
    const char* name;
    std::function<void(CDC&)> draw;
    std::vector<Probe> probes;
};
} // namespace

// Each case paints on a fresh canvas, and its probes sit on both sides of an edge. For the rect
// (2, 3, 6, 8) the pixel (5, 7) is the last one inside, while (6, 7) and (5, 8) are the first ones
// past the right and bottom edges.
TEST(GdiDraw, PixelsOfSimpleShapes)
{
    const ShapeCase cases[] = {
        {"FillSolidRect fills up to but not including right and bottom",
         [](CDC& dc) { dc.FillSolidRect(CRect(2, 3, 6, 8), kRed); },
         {{2, 3, kRed}, {5, 7, kRed}, {6, 7, kWhite}, {5, 8, kWhite}, {1, 3, kWhite}}},
        {"FillSolidRect leaves the background colour as it was",
         [](CDC& dc) {
             // The second fill takes its colour from GetBkColor, so the pixel at (4, 4) turns blue
             // only if the red fill in between did not disturb the background colour of the
             // context.
             dc.SetBkColor(kBlue);
             dc.FillSolidRect(0, 0, 2, 2, kRed);
             dc.FillSolidRect(4, 4, 2, 2, dc.GetBkColor());
         },
         {{0, 0, kRed}, {4, 4, kBlue}}},
        {"Draw3dRect: top and left in the first colour, bottom and right in the second",
         [](CDC& dc) { dc.Draw3dRect(CRect(2, 2, 10, 8), kRed, kBlue); },
         {{2, 2, kRed}, {8, 2, kRed}, {9, 2, kBlue}, {2, 6, kRed}, {2, 7, kBlue}, {9, 7, kBlue}, {5, 5, kWhite}}},
        {"Rectangle: pen border, brush inside",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 1, kRed);
             CBrush brush(kGreen);
             // The old pen and brush are kept to be selected again at the end: GDI does not delete
             // an object that is still selected, and the local pen and brush are destroyed when
             // the lambda returns.
             CPen* pOldPen = dc.SelectObject(&pen);
             CBrush* pOldBrush = dc.SelectObject(&brush);
             // Right and bottom are outside here too: with a pen one pixel wide the border runs
             // along 2 and 9, so (9, 9) is red and (10, 9) stays white.
             dc.Rectangle(2, 2, 10, 10);
             dc.SelectObject(pOldPen);
             dc.SelectObject(pOldBrush);
         },
         {{2, 2, kRed}, {9, 9, kRed}, {10, 9, kWhite}, {5, 5, kGreen}}},
        {"Polygon fills the inside of a triangle",
         [](CDC& dc) {
             CBrush brush(kBlue);
             CBrush* pOld = dc.SelectObject(&brush);
             // Without a pen the outline adds no pixels, so the probes see just the brush. The
             // null pen may stay selected, since it is a stock object and the canvas ends with
             // this case.
             dc.SelectStockObject(NULL_PEN);
             // The long side joins (16, 0) and (0, 16), so points with x + y below 16 are inside:
             // (12, 1) gives 13 and is filled, (14, 14) gives 28 and is not.
             POINT pts[] = {{0, 0}, {16, 0}, {0, 16}};
             dc.Polygon(pts, 3);
             dc.SelectObject(pOld);
         },
         {{2, 2, kBlue}, {14, 14, kWhite}, {12, 1, kBlue}}},
        {"Ellipse fills its middle and leaves the corners",
         [](CDC& dc) {
             CBrush brush(kGreen);
             CBrush* pOld = dc.SelectObject(&brush);
             dc.Ellipse(CRect(0, 0, 16, 16));
             dc.SelectObject(pOld);
         },
         {{8, 8, kGreen}, {0, 0, kWhite}, {15, 15, kWhite}}},
        {"MoveTo and LineTo: the end point is not drawn",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 1, kBlue);
             CPen* pOld = dc.SelectObject(&pen);
             dc.MoveTo(2, 5);
             // The line covers x from 2 to 7. The end point (8, 5) becomes the current position
             // but is not painted.
             dc.LineTo(8, 5);
             dc.SelectObject(pOld);
         },
         {{2, 5, kBlue}, {7, 5, kBlue}, {8, 5, kWhite}, {5, 4, kWhite}}},
        {"FillRect and FrameRect with a brush",
         [](CDC& dc) {
             CBrush red(kRed), blue(kBlue);
             dc.FillRect(CRect(0, 0, 8, 8), &red);
             // FrameRect draws a border one unit thick inside the rect, so 10 and 15 are blue on
             // both axes and (12, 12) keeps the background.
             dc.FrameRect(CRect(10, 10, 16, 16), &blue);
         },
         {{7, 7, kRed}, {8, 8, kWhite}, {10, 10, kBlue}, {15, 15, kBlue}, {12, 12, kWhite}}},
        {"PatBlt DSTINVERT and InvertRect turn white into black",
         [](CDC& dc) {
             // DSTINVERT flips the bits already there and needs no brush: white, with every colour
             // bit set, becomes zero, which is black.
             dc.PatBlt(0, 0, 4, 4, DSTINVERT);
             dc.InvertRect(CRect(10, 10, 12, 12));
         },
         {{3, 3, kBlack}, {4, 4, kWhite}, {11, 11, kBlack}}},
        {"SetPixel",
         [](CDC& dc) {
             dc.SetPixel(3, 4, kRed);
             dc.SetPixelV(CPoint(5, 6), kGreen);
         },
         {{3, 4, kRed}, {5, 6, kGreen}, {4, 4, kWhite}}},
        {"FillRgn paints the region only",
         [](CDC& dc) {
             CRgn rgn;
             // The region covers 4 to 7 on both axes, which makes (7, 7) the last painted corner
             // and (8, 8) the first pixel outside.
             rgn.CreateRectRgn(4, 4, 8, 8);
             CBrush brush(kRed);
             dc.FillRgn(&rgn, &brush);
         },
         {{4, 4, kRed}, {7, 7, kRed}, {8, 8, kWhite}}},
        {"DrawState copies a bitmap at the point",
         [](CDC& dc) {
             DWORD red[16];
             // A 32-bit bitmap pixel keeps red in the third byte, while a COLORREF keeps it in the
             // lowest. kRed could not be used here, as it would come out blue.
             for (DWORD& px : red)
                 px = 0x00FF0000;  // BGRA: red
             CBitmap bitmap;
             bitmap.CreateBitmap(4, 4, 1, 32, red);
             // Four pixels from (3, 3) end at 6, so (6, 6) is red and (7, 7) is still white.
             dc.DrawState(CPoint(3, 3), CSize(4, 4), &bitmap, DSS_NORMAL);
         },
         {{3, 3, kRed}, {6, 6, kRed}, {7, 7, kWhite}, {2, 3, kWhite}}},
        {"A horizontal gradient runs from the first colour to the second",
         [](CDC& dc) {
             // The vertex colours have 16 bits a channel, so 0xFF00 stands for 255. Over 16 pixels
             // the last column, x = 15, has one sixteenth of the red left, 0xFF00 / 16 = 4080 or
             // 15 in 8 bits, and fifteen sixteenths of the blue, 61200 or 239.
             TRIVERTEX v[2] = {{0, 0, 0xFF00, 0, 0, 0}, {16, 16, 0, 0, 0xFF00, 0}};
             // The two numbers are indexes into the vertex array: the upper left and the lower
             // right corner of the gradient.
             GRADIENT_RECT r = {0, 1};
             dc.GradientFill(v, 2, &r, 1, GRADIENT_FILL_RECT_H);
         },
         {{0, 8, kRed}, {15, 8, RGB(15, 0, 239)}}},
    };
    for (const ShapeCase& c : cases) {
        // The canvas is made inside the loop, so pixels, selected objects and colours of one case
        // cannot reach the next.
        Canvas canvas(20, 20);
        c.draw(canvas.DC());
        for (const Probe& p : c.probes)
            EXPECT_EQ(p.expected, canvas.Pixel(p.x, p.y)) << c.name << " at (" << p.x << ", " << p.y << ")";
    }
}

TEST(GdiDraw, TheHalftoneBrushAlternatesPixels)
{
    // The canvas starts black so that the white pixels counted at the end can only come from the
    // brush.
    Canvas canvas(8, 8, kBlack);
    CDC& dc = canvas.DC();
    // GDI paints a monochrome pattern brush in the text and background colours of the context, so
    // both are set before the brush is used.
    dc.SetTextColor(kBlack);
    dc.SetBkColor(kWhite);
    CBrush* pOld = dc.SelectObject(CDC::GetHalftoneBrush());
    dc.PatBlt(0, 0, 8, 8, PATCOPY);
    dc.SelectObject(pOld);
    // Two calls give the same object. The brush is shared, which is why the test selects it out
    // again but does not delete it.
    EXPECT_EQ(CDC::GetHalftoneBrush(), CDC::GetHalftoneBrush());
    // Each pixel is compared with its right neighbour, x + 1, so three steps cover the first four
    // columns of a row.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_NE(canvas.Pixel(x, y), canvas.Pixel(x + 1, y)) << x << "," << y;
    // An alternating pattern makes half of the 8 x 8 = 64 pixels white.
    EXPECT_EQ(32, canvas.Count(CRect(0, 0, 8, 8), kWhite));
}

// The frames are drawn by inverting, so a second drawing at the same place restores the pixels.
// The three calls follow a drag: show the first frame, move it, and take it away.
TEST(GdiDraw, DragRectanglesEraseWhereTheyWere)
{
    Canvas canvas(30, 30);
    CDC& dc = canvas.DC();
    CBrush white(kWhite);  // inverting with white turns white into black
    CRect first(2, 2, 12, 12), second(6, 6, 20, 20);
    CSize border(2, 2);
    // NULL for the last rect means there is no earlier frame to erase. The border is two pixels
    // thick, so the frame covers 2, 3, 10 and 11 on each axis: (11, 5) is on its right side and
    // (5, 5) lies in the hollow middle.
    dc.DrawDragRect(first, border, NULL, border, &white, &white);
    EXPECT_EQ(kBlack, canvas.Pixel(2, 2));
    EXPECT_EQ(kBlack, canvas.Pixel(11, 5));
    EXPECT_EQ(kWhite, canvas.Pixel(5, 5));

    // The former rect is passed along so that its frame is inverted back in the same call. The
    // pixel (10, 10) proves it: it was black in the corner of the first frame and lies inside the
    // second, whose border covers 6, 7, 18 and 19.
    dc.DrawDragRect(second, border, first, border, &white, &white);
    EXPECT_EQ(kWhite, canvas.Pixel(2, 2)) << "the first frame is erased";
    EXPECT_EQ(kBlack, canvas.Pixel(6, 6));
    EXPECT_EQ(kBlack, canvas.Pixel(19, 19));
    EXPECT_EQ(kWhite, canvas.Pixel(10, 10));

    dc.DrawDragRect(second, border, NULL, border, &white, &white);
    // BoundsOfOther answers an empty rect at the origin when no pixel differs from the given
    // colour.
    EXPECT_EQ(CRect(0, 0, 0, 0), canvas.BoundsOfOther(kWhite)) << "drawing the same frame again removes it";
}

TEST(GdiDraw, SelectObjectGivesBackWhatWasSelected)
{
    Canvas canvas(4, 4);
    CDC& dc = canvas.DC();
    // The tools are declared after the canvas and so are destroyed before it. Each must be out of
    // the context by then, which the SelectObject calls that put the old object back see to.
    CPen pen(PS_SOLID, 1, kRed);
    CBrush brush(kGreen);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, L"Tahoma"));

    CPen* pStockPen = dc.SelectObject(&pen);
    ASSERT_NE(nullptr, pStockPen);
    // The stock pen was in the context from the start and no CPen of the test owns it, yet the
    // answer is a wrapper of the right class.
    EXPECT_TRUE(pStockPen->IsKindOf(RUNTIME_CLASS(CPen)));
    EXPECT_EQ(GetStockObject(BLACK_PEN), pStockPen->GetSafeHandle());
    EXPECT_EQ(&pen, dc.GetCurrentPen()) << "the owner of a handle, not a wrapper";
    EXPECT_EQ(&pen, dc.SelectObject(pStockPen));

    CBrush* pStockBrush = dc.SelectObject(&brush);
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), pStockBrush->GetSafeHandle());
    EXPECT_TRUE(pStockBrush->IsKindOf(RUNTIME_CLASS(CBrush)));
    EXPECT_EQ(&brush, dc.SelectObject(pStockBrush));

    CFont* pOldFont = dc.SelectObject(&font);
    EXPECT_TRUE(pOldFont->IsKindOf(RUNTIME_CLASS(CFont)));
    EXPECT_EQ(&font, dc.GetCurrentFont());
    EXPECT_EQ(&font, dc.SelectObject(pOldFont));

    CGdiObject* pPrevious = dc.SelectStockObject(NULL_BRUSH);
    // The white brush is the previous one again because the brush of the test was selected out
    // above.
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), pPrevious->GetSafeHandle());
    EXPECT_EQ(GetStockObject(NULL_BRUSH), dc.GetCurrentBrush()->GetSafeHandle());

    // A typed null pointer picks the pen overload of SelectObject; a bare NULL would not say which
    // one is meant.
    CPen* pNull = NULL;
    EXPECT_EQ(NULL, pNull->GetSafeHandle()) << "a null object answers a null handle";
    EXPECT_EQ(nullptr, dc.SelectObject(pNull)) << "selecting nothing changes nothing";
}

TEST(GdiDraw, ClippingLimitsDrawingAndSaveDCRestoresIt)
{
    Canvas canvas(20, 20);
    CDC& dc = canvas.DC();
    // SaveDC pushes the whole state and returns a number for RestoreDC, with 0 meaning failure.
    int nSaved = dc.SaveDC();
    ASSERT_NE(0, nSaved);
    // The text colour is changed after the save, so its return to black shows that RestoreDC
    // brings back more than the clipping.
    dc.SetTextColor(kRed);
    EXPECT_EQ(SIMPLEREGION, dc.IntersectClipRect(5, 5, 10, 10));
    CRect box;
    EXPECT_EQ(SIMPLEREGION, dc.GetClipBox(&box));
    EXPECT_EQ(CRect(5, 5, 10, 10), box);
    CRgn clip;
    // GetClipRgn copies into a region that must already exist, so one of any size is made first.
    // It answers 1 when a clipping region is set and 0 when there is none.
    clip.CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(1, dc.GetClipRgn(&clip));
    CRgn expected;
    expected.CreateRectRgn(5, 5, 10, 10);
    EXPECT_TRUE(clip.EqualRgn(&expected));
    EXPECT_FALSE(dc.PtVisible(4, 4));
    // A partial overlap is enough: (0, 0, 6, 6) shares the pixel (5, 5) with the clip box.
    EXPECT_TRUE(dc.RectVisible(CRect(0, 0, 6, 6)));
    dc.FillSolidRect(0, 0, 20, 20, kBlue);
    EXPECT_EQ(CRect(5, 5, 10, 10), canvas.BoundsOfOther(kWhite));

    ASSERT_TRUE(dc.RestoreDC(nSaved));
    EXPECT_EQ(kBlack, dc.GetTextColor());
    EXPECT_EQ(0, dc.GetClipRgn(&clip)) << "no clipping region after RestoreDC";

    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 3, 3);
    EXPECT_EQ(SIMPLEREGION, dc.SelectClipRgn(&rgn));
    // Cutting the corner pixel out of the 3 x 3 square leaves an L shape that one rectangle cannot
    // describe, hence COMPLEXREGION.
    EXPECT_EQ(COMPLEXREGION, dc.ExcludeClipRect(0, 0, 1, 1));
    dc.FillSolidRect(0, 0, 20, 20, kGreen);
    EXPECT_EQ(kWhite, canvas.Pixel(0, 0));
    EXPECT_EQ(kGreen, canvas.Pixel(2, 2));
    // This pixel is blue from the first half of the test, and the green fill over the whole canvas
    // must not reach it.
    EXPECT_EQ(kBlue, canvas.Pixel(7, 7));
    // NULL removes the clipping, and the pixel (19, 19), far outside the former region, can be
    // painted again.
    dc.SelectClipRgn(NULL);
    dc.FillSolidRect(19, 19, 1, 1, kGreen);
    EXPECT_EQ(kGreen, canvas.Pixel(19, 19));
}

TEST(GdiDraw, MappingScalesLogicalUnits)
{
    Canvas canvas(20, 20);
    CDC& dc = canvas.DC();
    EXPECT_EQ(MM_TEXT, dc.SetMapMode(MM_ANISOTROPIC));
    // 100 logical units now span 50 device pixels, so a logical length is halved on the canvas:
    // (10, 30) becomes (5, 15), and going back a size of 8 becomes 16.
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(CSize(50, 50));
    EXPECT_EQ(CSize(100, 100), dc.GetWindowExt());
    CPoint pt(10, 30);
    dc.LPtoDP(&pt);
    EXPECT_EQ(CPoint(5, 15), pt);
    CSize size(8, 8);
    dc.DPtoLP(&size);
    EXPECT_EQ(CSize(16, 16), size);
    dc.SetViewportOrg(4, 4);
    EXPECT_EQ(CPoint(4, 4), dc.GetViewportOrg());
    // The viewport origin is in device pixels and is not scaled. The logical square of 4 becomes 2
    // pixels wide and starts at (4, 4), so it ends at 6.
    dc.FillSolidRect(0, 0, 4, 4, kRed);
    EXPECT_EQ(CRect(4, 4, 6, 6), canvas.BoundsOfOther(kWhite));
}

TEST(GdiDraw, CopiesBetweenContexts)
{
    Canvas source(8, 8), target(20, 20);
    // The source has a red upper left quarter and a blue lower right one. The other two stay
    // white, which the stretched and the keyed copy rely on.
    source.DC().FillSolidRect(0, 0, 4, 4, kRed);
    source.DC().FillSolidRect(4, 4, 4, 4, kBlue);
    ASSERT_TRUE(target.DC().BitBlt(10, 10, 8, 8, &source.DC(), 0, 0, SRCCOPY));
    EXPECT_EQ(kRed, target.Pixel(10, 10));
    EXPECT_EQ(kBlue, target.Pixel(17, 17));
    EXPECT_EQ(kWhite, target.Pixel(9, 9));

    Canvas stretched(16, 16);
    // COLORONCOLOR repeats or drops pixels without blending them, so the colours can be compared
    // exactly.
    stretched.DC().SetStretchBltMode(COLORONCOLOR);
    // Every source pixel becomes 2 x 2: the red quarter ends at 7, the blue one begins at 8, and
    // (12, 3) comes from the white source pixel (6, 1).
    ASSERT_TRUE(stretched.DC().StretchBlt(0, 0, 16, 16, &source.DC(), 0, 0, 8, 8, SRCCOPY));
    EXPECT_EQ(kRed, stretched.Pixel(7, 7));
    EXPECT_EQ(kBlue, stretched.Pixel(8, 8));
    EXPECT_EQ(kWhite, stretched.Pixel(12, 3));

    Canvas keyed(8, 8, kGreen);
    // White source pixels are skipped, so (6, 1) keeps the green that the target started with.
    ASSERT_TRUE(keyed.DC().TransparentBlt(0, 0, 8, 8, &source.DC(), 0, 0, 8, 8, kWhite));
    EXPECT_EQ(kRed, keyed.Pixel(0, 0));
    EXPECT_EQ(kGreen, keyed.Pixel(6, 1)) << "the transparent colour lets the target show";
}

TEST(GdiDraw, TextExtentsFollowTheSelectedFont)
{
    Canvas canvas(200, 60);
    CDC& dc = canvas.DC();
    CFont font;
    // The size is given in tenths of a point: 120 is 12 points.
    ASSERT_TRUE(font.CreatePointFont(120, L"Tahoma"));
    LOGFONT lf;
    ASSERT_NE(0, font.GetLogFont(&lf));
    // A negative height asks for the character height without the internal leading. At 96 dots per
    // inch 12 points give 12 * 96 / 72 = 16, so lfHeight is -16.
    EXPECT_EQ(-MulDiv(12, dc.GetDeviceCaps(LOGPIXELSY), 72), lf.lfHeight);
    CFont* pOld = dc.SelectObject(&font);
    CString face;
    EXPECT_EQ(face.GetLength() + 1, dc.GetTextFace(face)) << "the face in use (the system may substitute one)";
    EXPECT_FALSE(face.IsEmpty());

    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    CSize one = dc.GetTextExtent(L"W", 1);
    CSize four = dc.GetTextExtent(CString(L"WWWW"));
    EXPECT_GT(one.cx, 0);
    EXPECT_EQ(4 * one.cx, four.cx);
    EXPECT_EQ(tm.tmHeight, one.cy);
    EXPECT_EQ(0, dc.GetTextExtent(L"", 0).cx);
    EXPECT_LT(dc.GetTextExtent(L"i", 1).cx, one.cx);

    CRect calc(0, 0, 0, 0);
    // With DT_CALCRECT nothing is drawn; the rect is only resized to fit the text, so the canvas
    // is still white for the ink check below.
    int nHeight = dc.DrawText(CString(L"WWWW"), &calc, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(tm.tmHeight, nHeight);
    EXPECT_EQ(four.cx, calc.Width());

    dc.SetTextColor(kBlack);
    dc.SetBkMode(TRANSPARENT);
    ASSERT_TRUE(dc.TextOut(10, 5, CString(L"WWWW")));
    CRect ink = canvas.BoundsOfOther(kWhite);
    // The extent describes the text's cell, which the strokes need not fill, so the ink is only
    // required to lie within it and not to match it.
    EXPECT_TRUE(CRect(10, 5, 10 + four.cx, 5 + four.cy).PtInRect(ink.TopLeft())) << ink.left << "," << ink.top;
    EXPECT_LE(ink.right, 10 + four.cx);
    EXPECT_LE(ink.bottom, 5 + four.cy);

    dc.SelectObject(pOld);
}

TEST(GdiDraw, CentredTextSitsInTheMiddle)
{
    Canvas canvas(120, 40);
    CDC& dc = canvas.DC();
    CFont font;
    font.CreatePointFont(100, L"Tahoma");
    CFont* pOld = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    CRect rect(0, 0, 120, 40);
    // Where the glyphs put their ink inside the text's cell depends on the face (with Wine's
    // own Tahoma installed the three strokes sit left of the cell's middle): the same text
    // drawn at the origin tells, and centring moves it by half the free width.
    const CSize extent = dc.GetTextExtent(L"III");
    dc.TextOut(0, 0, CString(L"III"));
    const CRect inkAtOrigin = canvas.BoundsOfOther(kWhite);
    // The first text is wiped out once it is measured, otherwise the second measurement would
    // enclose both.
    dc.FillSolidRect(rect, kWhite);
    // DT_VCENTER has an effect only together with DT_SINGLELINE. The length -1 means that the text
    // ends at its null character.
    dc.DrawText(L"III", -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(pOld);
    CRect ink = canvas.BoundsOfOther(kWhite);
    ASSERT_FALSE(ink.IsRectEmpty());
    ASSERT_FALSE(inkAtOrigin.IsRectEmpty());
    // With an extent of 14, for example, the text moves right by (120 - 14) / 2 = 53, and ink
    // centred on 6 at the origin must be centred near 59. The tolerance of 1 absorbs the integer
    // divisions.
    EXPECT_NEAR((120 - extent.cx) / 2 + inkAtOrigin.CenterPoint().x, ink.CenterPoint().x, 1);
    // A coarser check that does not depend on the measured extent: the middle of the 120 x 40
    // canvas within 4 pixels.
    EXPECT_NEAR(60, ink.CenterPoint().x, 4);
    EXPECT_NEAR(20, ink.CenterPoint().y, 4);
}
