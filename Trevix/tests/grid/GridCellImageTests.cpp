// The image cell: the picture's placement by format and cell height (read back from the button
// and the canvas), the background and grid lines in the view's colours, the commands a press
// posts to the main window, the tip text as its text, and the ownership of the picture when a
// cell is copied or given another picture. The picture is the library's own check-box strip
// (16 x 48, three states stacked).
#include "CellKindsTestSupport.h"

#include <Trevix/GridCellImage.h>
#include <Trevix/TrevixResource.h>
#include <fwtest/GdiplusSession.h>
#include <fwtest/Pump.h>

using fwtest::Canvas;
using namespace cellkindstest;
using syscelltest::CTestView;
using syscelltest::Hex;
using syscelltest::ViewColor;

namespace
{
// The thread object whose main window receives the cell's commands.
class CImageTestApp : public CWinApp
{
public:
    CImageTestApp() : CWinApp(L"image cells") {}
};
// CWinApp's constructor registers the object with MFC, and a program can have only one. It is made
// at start-up with no main window; the press test sets one and takes it away again.
CImageTestApp s_app;

// Differs from the white that Draw fills the canvas with, so counted pixels show what the cell
// itself painted.
const COLORREF kGridBack = RGB(30, 40, 50);

class CProbeImage : public CGridCellImage
{
public:
    using CGridCellImage::OnClickDown;
    using CGridCellImage::OnMouseOver;
};

// A window-less grid bound to a test view, with the library's resources current.
class ImageCell : public ::testing::Test
{
protected:
    ImageCell() : m_grid(4, 3, 0, 0), m_canvas(120, 60)
    {
        // Saved before the handle is switched, so that the destructor can put the earlier one back
        // for the tests that follow.
        m_hOldResources = AfxGetResourceHandle();
        AfxSetResourceHandle(::GetModuleHandleW(L"Trevix.dll"));
        m_grid.SetIoViewBase(&m_view);
        m_grid.SetBkColor(kGridBack);
        m_cell.SetGrid(&m_grid);
    }
    ~ImageCell() override { AfxSetResourceHandle(m_hOldResources); }
    BOOL Draw(const CRect& rect, BOOL bErase = TRUE)
    {
        // Starts each draw on a white canvas, so that nothing from an earlier draw is counted.
        m_canvas.DC().FillSolidRect(0, 0, 120, 60, RGB(255, 255, 255));
        return m_cell.Draw(&m_canvas.DC(), 1, 1, rect, bErase);
    }

    // Declared first and so destroyed last: GDI+ must still be running when the cell frees its
    // picture.
    fwtest::GdiplusSession m_gdiplus;
    HINSTANCE m_hOldResources;
    CTestView m_view;
    CGridCtrl m_grid;
    CProbeImage m_cell;
    Canvas m_canvas;
};
}

TEST_F(ImageCell, PicturePlacedByFormatAndHeight)
{
    m_cell.SetImage(IDP_CHECKBOX_UNCHECKED, 3, CGridCellImage::CellStyle_None);
    ASSERT_NE(nullptr, m_cell.GetPicture());
    // Three stacked states in 48 pixels make each frame 16 x 16, the size of the buttons expected
    // below.
    EXPECT_EQ(16u, m_cell.GetPicture()->GetWidth());
    EXPECT_EQ(48u, m_cell.GetPicture()->GetHeight());
    // Centred: 10 + (100 - 16) / 2 = 52 across and 10 + (30 - 16) / 2 = 17 down. In a cell 10 high
    // the frame doesn't fit, so it starts at the top and ends at 26, below the cell's 20.
    // Right-aligned: 110 - 10 - 16 = 84.
    struct Case
    {
        const char* label;
        DWORD format;
        CRect cell;
        CRect button;
        bool remembered;
    } cases[] = {
        {"centred", DT_CENTER, CRect(10, 10, 110, 40), CRect(52, 17, 68, 33), false},
        {"lower than a frame: at the top", DT_CENTER, CRect(10, 10, 110, 20), CRect(52, 10, 68, 26), false},
        {"right-aligned: 10 pixels in", DT_RIGHT, CRect(10, 10, 110, 40), CRect(84, 17, 100, 33), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        m_cell.SetFormat(c.format);
        ASSERT_TRUE(Draw(c.cell));
        EXPECT_EQ(c.button, m_cell.GetButton().GetRect());
        // GetButtonRect is filled only for a right-aligned picture and stays zero before that, so
        // the right-aligned case has to come last.
        EXPECT_EQ(c.remembered ? c.button : CRect(0, 0, 0, 0), m_cell.GetButtonRect());
        // A frame has 256 pixels; fewer in the background colour means that some of the picture
        // was painted.
        EXPECT_LT(m_canvas.Count(c.button, kGridBack), c.button.Width() * c.button.Height())
            << "the picture is drawn over the background";
    }
}

TEST_F(ImageCell, BackgroundAndGridLinesInTheViewColours)
{
    const CRect rect(10, 10, 60, 40);
    m_grid.SetGridLines(GVL_BOTH);
    ASSERT_TRUE(Draw(rect));
    EXPECT_EQ(Hex(kGridBack), Hex(m_canvas.Pixel(12, 12)));
    // A CRect's right and bottom edges lie just outside it, so these lines at x = 60 and y = 40
    // are beyond the fill, which stops at 59 and 39.
    EXPECT_EQ(Hex(ViewColor(ESCGridLine)), Hex(m_canvas.Pixel(60, 20))) << "right line stays";
    EXPECT_EQ(Hex(ViewColor(ESCGridLine)), Hex(m_canvas.Pixel(30, 40))) << "bottom line stays";
    EXPECT_EQ(Hex(kGridBack), Hex(m_canvas.Pixel(10, 20))) << "the fill covers the left line";

    m_grid.SetGridLines(GVL_NONE);
    ASSERT_TRUE(Draw(rect));
    // Without lines the fill also takes the column and row where they would be, so its bounds end
    // at 61 and 41.
    EXPECT_EQ(CRect(10, 10, 61, 41), BoundsOf(m_canvas, kGridBack)) << "one pixel wider and higher";

    // Adds the bit to the present state; the selection colour then takes the place of the grid's
    // background.
    m_cell.SetState(m_cell.GetState() | CELL_STATE_SELECTED);
    ASSERT_TRUE(Draw(rect));
    EXPECT_EQ(Hex(ViewColor(ESCGridSelected)), Hex(m_canvas.Pixel(30, 20)));

    // A rectangle of no width is refused, and so is a cell that has no grid; Draw returns FALSE
    // for both.
    EXPECT_FALSE(m_cell.Draw(&m_canvas.DC(), 1, 1, CRect(10, 10, 10, 40), TRUE));
    CGridCellImage loose;
    EXPECT_FALSE(loose.Draw(&m_canvas.DC(), 1, 1, rect, TRUE));
}

TEST_F(ImageCell, MissingPictureOrNoStatesDrawSafely)
{
    m_cell.SetImage(6999, 3, CGridCellImage::CellStyle_None);  // no such resource
    EXPECT_EQ(nullptr, m_cell.GetPicture());
    // The number is kept although loading failed, so the cell still tells which picture was asked
    // for.
    EXPECT_EQ(6999u, m_cell.GetUImgID());
    ASSERT_TRUE(Draw(CRect(10, 10, 60, 40)));
    // With no picture there is nothing to place, so the button keeps its empty rectangle while the
    // background is painted as usual.
    EXPECT_EQ(CRect(0, 0, 0, 0), m_cell.GetButton().GetRect());
    EXPECT_EQ(Hex(kGridBack), Hex(m_canvas.Pixel(30, 20)));

    // A state count of 0 is one state: the whole picture is one frame.
    m_cell.SetImage(IDP_CHECKBOX_UNCHECKED, 0, CGridCellImage::CellStyle_None);
    m_cell.SetFormat(DT_CENTER);
    ASSERT_TRUE(Draw(CRect(10, 0, 60, 60)));
    // The frame is now the full 48 pixels: (60 - 48) / 2 = 6 from the top, down to 54, and 10 +
    // (50 - 16) / 2 = 27 from the left.
    EXPECT_EQ(CRect(27, 6, 43, 54), m_cell.GetButton().GetRect());
}

TEST_F(ImageCell, NothingPaintedOverWithoutErase)
{
    m_cell.SetImage(IDP_CHECKBOX_UNCHECKED, 3, CGridCellImage::CellStyle_None);
    m_cell.SetFormat(DT_CENTER);
    ASSERT_TRUE(Draw(CRect(10, 10, 110, 40), FALSE));
    const CRect frame(52, 17, 68, 33);
    // All 256 pixels of the frame are background: without the erase flag the cell is filled but
    // the picture is left out.
    EXPECT_EQ(frame.Width() * frame.Height(), m_canvas.Count(frame, kGridBack)) << "only the background";
}

TEST_F(ImageCell, PressesPostTheStylesCommands)
{
    CWnd mainWnd;
    // Never shown; it is only there to receive the posted commands.
    ASSERT_TRUE(mainWnd.CreateEx(0, AfxRegisterWndClass(0), L"main", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    s_app.m_pMainWnd = &mainWnd;
    // Takes the waiting commands out of the queue without dispatching them, so each case starts
    // with an empty one. The whole wParam is kept, so a notification code in its high word would
    // fail the comparison.
    auto posted = [&]() {
        std::vector<WPARAM> commands;
        MSG msg;
        while (::PeekMessageW(&msg, mainWnd.GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE))
        {
            commands.push_back(msg.wParam);
            EXPECT_EQ(0, msg.lParam);
        }
        return commands;
    };

    // Two presses tell the styles apart: the "once" style posts for the first, turns into "none"
    // and ignores the second, while "repeat" posts for both and stays as it is.
    struct Case
    {
        const char* label;
        CGridCellImage::CELL_Style style;
        std::vector<WPARAM> expected;  // after two presses
        CGridCellImage::CELL_Style after;
    } cases[] = {
        {"picture only", CGridCellImage::CellStyle_None, {}, CGridCellImage::CellStyle_None},
        {"once", CGridCellImage::CellStyle_Once, {ID_GRIDCELLIMAGE_ONCE}, CGridCellImage::CellStyle_None},
        {"repeat", CGridCellImage::CellStyle_Repeat, {ID_GRIDCELLIMAGE_REPEAT, ID_GRIDCELLIMAGE_REPEAT},
         CGridCellImage::CellStyle_Repeat},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Sets the style anew each round, since the presses can change it.
        m_cell.SetImage(IDP_CHECKBOX_UNCHECKED, 3, c.style);
        m_cell.OnClickDown(CPoint(0, 0));
        m_cell.OnClickDown(CPoint(500, 500));  // anywhere in the cell counts
        EXPECT_EQ(c.expected, posted());
        EXPECT_EQ(c.after, m_cell.GetStyle());
    }

    // Only the application forgets the window; the window itself lives until the end of the test,
    // so posted() can still look for commands sent to it.
    s_app.m_pMainWnd = nullptr;
    m_cell.SetImage(IDP_CHECKBOX_UNCHECKED, 3, CGridCellImage::CellStyle_Repeat);
    m_cell.OnClickDown(CPoint(0, 0));  // no main window: nothing, and no crash
    EXPECT_TRUE(posted().empty());
    mainWnd.DestroyWindow();
}

TEST_F(ImageCell, TextIsTheTipText)
{
    // A cell without a tip gives an empty string, not null, so callers can use the result
    // directly.
    EXPECT_STREQ(L"", m_cell.GetText());
    m_cell.SetTipText(L"刷新");
    EXPECT_STREQ(L"刷新", m_cell.GetText());
    EXPECT_STREQ(L"刷新", m_cell.GetTipText());
}

TEST_F(ImageCell, CopiesOwnTheirPictures)
{
    m_cell.SetImage(IDP_CHECKBOX_UNCHECKED, 3, CGridCellImage::CellStyle_Repeat);
    m_cell.SetFormat(DT_CENTER);
    {
        // The inner scope ends the copy's life before the original is drawn again, which would go
        // wrong if both used one picture.
        CGridCellImage copy;
        copy = m_cell;
        ASSERT_NE(nullptr, copy.GetPicture());
        EXPECT_NE(m_cell.GetPicture(), copy.GetPicture()) << "a picture of its own";
        // The button refers to the picture by pointer. Copied as it stands, that pointer would
        // still lead to the original's picture, so the assignment has to set it anew.
        EXPECT_EQ(copy.GetPicture(), copy.GetButton().m_pImage) << "its button shows its own picture";
        EXPECT_EQ(CGridCellImage::CellStyle_Repeat, copy.GetStyle());
        EXPECT_EQ((UINT)IDP_CHECKBOX_UNCHECKED, copy.GetUImgID());
    }  // the copy frees its picture here
    ASSERT_TRUE(Draw(CRect(10, 10, 110, 40)));
    const CRect frame(52, 17, 68, 33);
    EXPECT_LT(m_canvas.Count(frame, kGridBack), frame.Width() * frame.Height()) << "the original still draws";

    // Another picture replaces the first, in the cell and in its button.
    m_cell.SetImage(IDP_CHECKBOX_CHECKED, 3, CGridCellImage::CellStyle_Repeat);
    EXPECT_NE(nullptr, m_cell.GetPicture());
    // The first picture is replaced, so the button must not keep pointing to it.
    EXPECT_EQ(m_cell.GetPicture(), m_cell.GetButton().m_pImage);
}

TEST(ImageCellHover, MouseOverRepaintsOnlyForARightAlignedPicture)
{
    // Declared before the cell, so that GDI+ outlives the cell's picture.
    fwtest::GdiplusSession gdiplus;
    const HINSTANCE hOld = AfxGetResourceHandle();
    AfxSetResourceHandle(::GetModuleHandleW(L"Trevix.dll"));
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"image", WS_POPUP, 0, 0, 200, 100, NULL, NULL));
    CGridCtrl grid(3, 3, 0, 0);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), &parent, 1001, WS_CHILD | WS_VISIBLE));
    // The windows must be visible, because a hidden one keeps no update region and the check below
    // would find nothing for either format.
    parent.ShowWindow(SW_SHOWNOACTIVATE);
    fwtest::PumpPending();

    CProbeImage cell;
    cell.SetGrid(&grid);
    cell.SetImage(IDP_CHECKBOX_UNCHECKED, 3, CGridCellImage::CellStyle_None);
    Canvas canvas(200, 100);
    CRect update;
    // Centred comes first: the button rectangle is remembered only when right-aligned, and one
    // left from an earlier round could cause a repaint.
    for (DWORD format : {(DWORD)DT_CENTER, (DWORD)DT_RIGHT})
    {
        SCOPED_TRACE(format == DT_RIGHT ? "right-aligned" : "centred");
        cell.SetFormat(format);
        ASSERT_TRUE(cell.Draw(&canvas.DC(), 1, 1, CRect(10, 10, 110, 40), TRUE));
        // Clears the update region after the draw, so that whatever is found next was asked for by
        // OnMouseOver.
        grid.ValidateRect(NULL);
        cell.OnMouseOver();
        EXPECT_EQ(format == DT_RIGHT, grid.GetUpdateRect(update, FALSE) != FALSE);
    }
    grid.DestroyWindow();
    parent.DestroyWindow();
    AfxSetResourceHandle(hOld);
}
