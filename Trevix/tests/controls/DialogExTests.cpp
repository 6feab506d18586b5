// The skinned dialog base: frame layout by style, hit test, caption buttons under the pointer
// and the commands they post, the dialog's own window text, size limits, and the painted frame
// read back from the screen into a memory bitmap.
#include "StageTest.h"
#include <Trevix/DialogEx.h>
#include <Trevix/SkinManager.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <memory>

namespace
{
// Ids of dialog templates that differ in style. The layout table below expects three buttons for
// IDD_FULL and IDD_MIN_ONLY, a lone close button for IDD_CLOSE_ONLY and a smaller one for
// IDD_TOOL.
enum { IDD_FULL = 100, IDD_CLOSE_ONLY = 101, IDD_MIN_ONLY = 102, IDD_TOOL = 103 };

// A dialog that records the system commands it is posted instead of carrying them out.
class CRecordingDialog : public CDialogEx
{
public:
    // The off-white background is no default: the painting test reads this very colour back from
    // the client area.
    explicit CRecordingDialog(UINT nID) : CDialogEx(nID, NULL, 0, RGB(250, 250, 240)) {}
    // Filled when the message loop dispatches a posted command, so a test pumps before it looks
    // and clears the list before the next action.
    std::vector<UINT> m_commands;
    int m_nCloseClicks = 0;

protected:
    // The base version is not called; the hook only counts.
    void OnClickClose() override { ++m_nCloseClicks; }
    // The system keeps the low four bits of a system command for itself, so they are masked off:
    // 0xF063 is recorded as 0xF060, SC_CLOSE. The base is not called, so the dialog keeps its size
    // and stays open whatever button is clicked.
    afx_msg void OnSysCommand(UINT nID, LPARAM) { m_commands.push_back(nID & 0xFFF0); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecordingDialog, CDialogEx)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

class DialogExTest : public StageTest
{
protected:
    // Builds a dialog from its template and pumps until its start-up messages are handled. The
    // earlier dialog is deleted, so a reference returned before is dead after the next call. The
    // check is an EXPECT because a fatal assertion can't be used in a function that returns a
    // value.
    CRecordingDialog& Make(UINT nID)
    {
        m_dlg.reset(new CRecordingDialog(nID));
        EXPECT_TRUE(m_dlg->Create(nID, &m_parent));
        fwtest::PumpPending();
        return *m_dlg;
    }
    void TearDown() override
    {
        // The dialog was created on m_parent, so it goes before the base fixture cleans up.
        m_dlg.reset();
        StageTest::TearDown();
    }
    // A point in window coordinates as the screen point non-client messages carry.
    LPARAM Screen(CPoint pt) const
    {
        CRect rc;
        m_dlg->GetWindowRect(rc);
        // Reads the window's place at each call, because tests maximise and minimise it. With the
        // window at (50, 40), the point (60, 15) becomes (110, 55).
        return MAKELPARAM(rc.left + pt.x, rc.top + pt.y);
    }
    LRESULT HitTest(CPoint pt) { return m_dlg->SendMessage(WM_NCHITTEST, 0, Screen(pt)); }
    // The callers leave the hit code at HTNOWHERE, so a button that lights up shows that the
    // dialog found it from the point in the message.
    void NcMouse(UINT message, CPoint pt, WPARAM nHit = HTNOWHERE) { m_dlg->SendMessage(message, nHit, Screen(pt)); }
    // The whole window, frame included, in the same coordinates as the caption and button
    // rectangles. Measure again after a change of size.
    CSize WindowSize() const
    {
        CRect rc;
        m_dlg->GetWindowRect(rc);
        return rc.Size();
    }
    // What the dialog shows after a full repaint, frame included.
    void Capture(fwtest::Canvas& canvas)
    {
        // RDW_FRAME asks for the non-client paint as well; without it the caption and borders
        // could keep old pixels. RDW_UPDATENOW has the paint done before the pixels are read.
        m_dlg->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Read(canvas);
    }
    // What the dialog shows now, as its own paints left it.
    void Read(fwtest::Canvas& canvas)
    {
        fwtest::PumpPending();
        // A window DC has its origin at the window's corner, so canvas and window coordinates
        // agree. A client DC would shift everything by the frame, 4 across and 30 down.
        CWindowDC dc(m_dlg.get());
        canvas.DC().BitBlt(0, 0, canvas.Width(), canvas.Height(), &dc, 0, 0, SRCCOPY);
    }

    // Empty until Make is called; the helpers above use it unchecked, so a test calls Make first.
    std::unique_ptr<CRecordingDialog> m_dlg;
};
}

// ---- Fonts ---------------------------------------------------------------------------------------------------

// The caption buttons are Marlett glyphs: without Wine's fonts they would be the letters "0 1 r".
TEST(DialogExFonts, WineFontsAreInstalled)
{
    for (const wchar_t* pszFace : {L"Marlett", L"Tahoma"})
    {
        CFont font;
        // This succeeds even when the face is missing, since GDI then substitutes another. The
        // real check is the face name read back once the font is selected into a DC.
        ASSERT_TRUE(font.CreateFont(-18, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, pszFace));
        fwtest::Canvas canvas(20, 20);
        CFont* pOld = canvas.DC().SelectObject(&font);
        wchar_t face[LF_FACESIZE] = {0};
        ::GetTextFaceW(canvas.DC().GetSafeHdc(), LF_FACESIZE, face);
        // The old font goes back first, because a font still selected into a DC can't be properly
        // deleted.
        canvas.DC().SelectObject(pOld);
        EXPECT_STREQ(pszFace, face);
    }
}

TEST(DialogExClass, DynamicCreationMakesAWhiteDialog)
{
    // Creates the object by its runtime class, as code that knows only the class would. No window
    // is made, so the colour read below is what the default constructor set.
    CRuntimeClass* pClass = RUNTIME_CLASS(CDialogEx);
    EXPECT_STREQ("CDialogEx", pClass->m_lpszClassName);
    std::unique_ptr<CObject> pObject(pClass->CreateObject());
    ASSERT_NE(nullptr, pObject.get());
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CDialog)));
    EXPECT_EQ(Hex(0xFFFFFF), Hex(static_cast<CDialogEx*>(pObject.get())->GetBkgndColor()));
}

// ---- Layout ----------------------------------------------------------------------------------------------

TEST_F(DialogExTest, LaysOutTheFrameAndButtonsByStyle)
{
    struct Case
    {
        const char* label;
        UINT nID;
        bool bCloseOnly;
        bool bTool;
        int nButton;
        bool bMinMax;
    };
    // The "minimise only" row still expects bMinMax: the maximise button keeps its place even
    // though the style has no maximise box.
    const Case cases[] = {
        {"minimise and maximise", IDD_FULL, false, false, 18, true},
        {"close only", IDD_CLOSE_ONLY, true, false, 18, false},
        {"minimise only", IDD_MIN_ONLY, false, false, 18, true},
        {"tool window", IDD_TOOL, false, true, 15, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        CRecordingDialog& dlg = Make(c.nID);
        const CSize size = WindowSize();
        EXPECT_EQ(c.bCloseOnly, dlg.IsCloseOnly());
        EXPECT_EQ(c.bTool, dlg.IsToolWindow());
        // The dialog paints its own caption and frame, so the native style bits must be gone or
        // the system would add its own.
        EXPECT_EQ(0u, dlg.GetStyle() & (WS_CAPTION | WS_SYSMENU | WS_BORDER));

        CRect rcClient, rcWindow;
        dlg.GetClientRect(rcClient);
        dlg.ClientToScreen(rcClient);
        dlg.GetWindowRect(rcWindow);
        // These CRects hold four margins, not a rectangle: 4 left, 30 on top, 4 right and 4 below.
        // The client area was turned into screen coordinates so that the two can be subtracted.
        EXPECT_EQ(CRect(4, 30, 4, 4), CRect(rcClient.left - rcWindow.left, rcClient.top - rcWindow.top,
                                            rcWindow.right - rcClient.right, rcWindow.bottom - rcClient.bottom));
        EXPECT_EQ(CRect(0, 0, size.cx, 30), dlg.GetCaptionRect());

        // Centres the button in the 30-pixel caption, rounding down: 18 gives a top of 6, 15 gives
        // 7. In a window 400 wide an 18-pixel close button spans 377 to 395, maximise 359 to 377
        // and minimise 341 to 359, with no gaps.
        const int nTop = (30 - c.nButton) / 2;
        const CRect rcClose(size.cx - 5 - c.nButton, nTop, size.cx - 5, nTop + c.nButton);
        EXPECT_EQ(rcClose, dlg.GetCloseRect());
        if (c.bMinMax)
        {
            EXPECT_EQ(CRect(rcClose.left - 18, 6, rcClose.left, 24), dlg.GetMaxRect());
            EXPECT_EQ(CRect(rcClose.left - 36, 6, rcClose.left - 18, 24), dlg.GetMinRect());
        }
        else
        {
            EXPECT_TRUE(dlg.GetMaxRect().IsRectEmpty());
            EXPECT_TRUE(dlg.GetMinRect().IsRectEmpty());
        }
        EXPECT_TRUE(dlg.HasStripImage());
    }
}

TEST_F(DialogExTest, HitTestAnswersCornersFramesButtonsAndCaption)
{
    CRecordingDialog& dlg = Make(IDD_FULL);
    const CSize s = WindowSize();
    const CPoint close = dlg.GetCloseRect().CenterPoint();
    const CPoint max = dlg.GetMaxRect().CenterPoint();
    const CPoint min = dlg.GetMinRect().CenterPoint();
    struct Case
    {
        const char* label;
        CPoint pt;
        LRESULT nDragScale;
        LRESULT nPlain;  // without the drag-scale flag; -1: whatever the default hit test says
    };
    // The top band lies inside the caption rectangle, so without the drag-scale flag it answers as
    // caption instead of as a sizing edge.
    const Case cases[] = {
        {"top left", CPoint(1, 1), HTTOPLEFT, -1},
        {"top right", CPoint(s.cx - 2, 1), HTTOPRIGHT, -1},
        {"bottom left", CPoint(1, s.cy - 2), HTBOTTOMLEFT, -1},
        {"bottom right", CPoint(s.cx - 2, s.cy - 2), HTBOTTOMRIGHT, -1},
        {"top band", CPoint(60, 2), HTTOP, HTCAPTION},
        {"left frame", CPoint(1, 100), HTLEFT, -1},
        {"right frame", CPoint(s.cx - 2, 100), HTRIGHT, -1},
        {"bottom frame", CPoint(60, s.cy - 2), HTBOTTOM, -1},
        {"close", close, HTCLOSE, HTCLOSE},
        {"maximise", max, HTMAXBUTTON, HTMAXBUTTON},
        {"minimise", min, HTMINBUTTON, HTMINBUTTON},
        {"caption", CPoint(60, 15), HTCAPTION, HTCAPTION},
        {"client", CPoint(60, 60), HTCLIENT, HTCLIENT},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Set both ways in each round, so no row depends on the flag the row before left behind.
        dlg.SetIsNeedDragScale(true);
        EXPECT_EQ(c.nDragScale, HitTest(c.pt));
        dlg.SetIsNeedDragScale(false);
        const LRESULT nPlain = HitTest(c.pt);
        // For -1 it is enough that the sizing answer is gone; the exact default is not pinned
        // down.
        if (c.nPlain >= 0)
            EXPECT_EQ(c.nPlain, nPlain);
        else
            EXPECT_NE(c.nDragScale, nPlain);
    }
}

// ---- Pointer and caption buttons ------------------------------------------------------------------------

TEST_F(DialogExTest, LiveButtonsLightUpAndPostTheirCommands)
{
    CRecordingDialog& dlg = Make(IDD_FULL);
    struct Case
    {
        const char* label;
        CRect rect;
        int nHot;
        int nPressed;
        UINT nCommand;
    };
    // The rectangles are read once. They stay valid through all rows because the recorder swallows
    // SC_MAXIMIZE and SC_MINIMIZE, so the dialog never changes size.
    const Case cases[] = {
        {"close", dlg.GetCloseRect(), CDialogEx::StateCloseHot, CDialogEx::StateClosePressed, SC_CLOSE},
        {"maximise", dlg.GetMaxRect(), CDialogEx::StateMaxHot, CDialogEx::StateMaxPressed, SC_MAXIMIZE},
        {"minimise", dlg.GetMinRect(), CDialogEx::StateMinHot, CDialogEx::StateMinPressed, SC_MINIMIZE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const CPoint pt = c.rect.CenterPoint();
        NcMouse(WM_NCMOUSEMOVE, pt);
        EXPECT_EQ(c.nHot, dlg.GetButtonState());
        EXPECT_EQ(1u, dlg.GetHover());
        NcMouse(WM_NCLBUTTONDOWN, pt);
        EXPECT_EQ(c.nPressed, dlg.GetButtonState());
        dlg.m_commands.clear();
        NcMouse(WM_NCLBUTTONUP, pt);
        EXPECT_TRUE(dlg.m_commands.empty()) << "the command is posted, not sent";
        fwtest::PumpPending();
        // Comparing the whole list also proves that one click posts one command, not two.
        EXPECT_EQ(std::vector<UINT>{c.nCommand}, dlg.m_commands);
        EXPECT_EQ(c.nPressed, dlg.GetButtonState()) << "the state stays until the pointer moves";
        dlg.SendMessage(WM_NCMOUSELEAVE);
        EXPECT_EQ(CDialogEx::StateNone, dlg.GetButtonState());
        EXPECT_EQ(0u, dlg.GetHover());
    }
    // Moving to the caption puts the buttons out.
    NcMouse(WM_NCMOUSEMOVE, dlg.GetCloseRect().CenterPoint());
    // The close button was lit by the line before, so this checks a change of state and not just
    // the starting one.
    NcMouse(WM_NCMOUSEMOVE, CPoint(60, 15));
    EXPECT_EQ(CDialogEx::StateNone, dlg.GetButtonState());
}

TEST_F(DialogExTest, MaximisedAndIconicDialogsPostRestore)
{
    CRecordingDialog& dlg = Make(IDD_FULL);
    // Uses ShowWindow, since a maximise command would only be recorded.
    dlg.ShowWindow(SW_MAXIMIZE);
    fwtest::PumpPending();
    ASSERT_TRUE(dlg.IsZoomed());
    EXPECT_EQ(WindowSize().cx - 5, dlg.GetCloseRect().right) << "laid out again for the new size";
    // No press is sent first: the release alone posts the command, chosen by the window's state at
    // that moment.
    NcMouse(WM_NCLBUTTONUP, dlg.GetMaxRect().CenterPoint());
    fwtest::PumpPending();
    EXPECT_EQ(std::vector<UINT>{SC_RESTORE}, dlg.m_commands);

    dlg.m_commands.clear();
    dlg.ShowWindow(SW_MINIMIZE);
    fwtest::PumpPending();
    ASSERT_TRUE(dlg.IsIconic());
    const CSize s = WindowSize();
    EXPECT_EQ(CRect(0, 0, s.cx, s.cy), dlg.GetCaptionRect()) << "the caption is the whole window";
    NcMouse(WM_NCLBUTTONUP, dlg.GetMinRect().CenterPoint());
    fwtest::PumpPending();
    EXPECT_EQ(std::vector<UINT>{SC_RESTORE}, dlg.m_commands);
    // Back to normal size before the fixture destroys the dialog.
    dlg.ShowWindow(SW_RESTORE);
}

TEST_F(DialogExTest, AMaximiseButtonWithoutItsBoxStaysDark)
{
    CRecordingDialog& dlg = Make(IDD_MIN_ONLY);
    const CPoint pt = dlg.GetMaxRect().CenterPoint();
    // The place still answers as a maximise button; it is the lighting and the command that depend
    // on the box.
    EXPECT_EQ(HTMAXBUTTON, HitTest(pt));
    NcMouse(WM_NCMOUSEMOVE, pt);
    EXPECT_EQ(CDialogEx::StateNone, dlg.GetButtonState());
    NcMouse(WM_NCLBUTTONDOWN, pt);
    EXPECT_EQ(CDialogEx::StateNone, dlg.GetButtonState());
    NcMouse(WM_NCLBUTTONUP, pt);
    // Commands are posted, so without this pump the list would be empty even if one were waiting.
    fwtest::PumpPending();
    EXPECT_TRUE(dlg.m_commands.empty());
}

TEST_F(DialogExTest, ClosingRunsTheCloseHookFirst)
{
    CRecordingDialog& dlg = Make(IDD_CLOSE_ONLY);
    // Sent directly, because SC_CLOSE from the button would stop at the recorder and never become
    // WM_CLOSE.
    dlg.SendMessage(WM_CLOSE);
    EXPECT_EQ(1, dlg.m_nCloseClicks);
}

// ---- Window text and size limits ------------------------------------------------------------------------

TEST_F(DialogExTest, KeepsItsOwnWindowText)
{
    CRecordingDialog& dlg = Make(IDD_FULL);
    CString StrText;
    dlg.GetWindowText(StrText);
    EXPECT_EQ(CString(L"风控对话框 Risk"), StrText) << "the system's copy until a text is set";

    dlg.SetWindowTextEx(L"持仓 <查询>");
    dlg.GetWindowText(StrText);
    EXPECT_EQ(CString(L"持仓 <查询>"), StrText);
    // Counted in characters: two, a space, a bracket, two more and the closing bracket.
    EXPECT_EQ(7, dlg.GetWindowTextLength());
    wchar_t system[64] = {0};
    ::InternalGetWindowText(dlg.m_hWnd, system, 64);
    EXPECT_STREQ(L"风控对话框 Risk", system) << "WM_SETTEXT does not reach the system";

    wchar_t buffer[8];
    // The filler shows whether anything was written: with a size of 0 the x must survive, with a
    // size of 1 only the terminator fits, and with 3 two characters and the terminator do.
    wmemset(buffer, L'x', 8);
    EXPECT_EQ(0, dlg.SendMessage(WM_GETTEXT, 0, (LPARAM)buffer));
    EXPECT_EQ(L'x', buffer[0]);
    EXPECT_EQ(0, dlg.SendMessage(WM_GETTEXT, 1, (LPARAM)buffer));
    EXPECT_EQ(L'\0', buffer[0]);
    EXPECT_EQ(2, dlg.SendMessage(WM_GETTEXT, 3, (LPARAM)buffer));
    EXPECT_STREQ(L"持仓", buffer);
    EXPECT_EQ(0, dlg.SendMessage(WM_GETTEXT, 0, 0));

    // A null text counts as set and empty: the system's title must not come back afterwards.
    dlg.SendMessage(WM_SETTEXT, 0, 0);
    EXPECT_EQ(0, dlg.GetWindowTextLength());
    EXPECT_EQ(0, dlg.SendMessage(WM_GETTEXT, 8, (LPARAM)buffer));
    EXPECT_STREQ(L"", buffer);
}

TEST_F(DialogExTest, SizeStopsAt400By300)
{
    CRecordingDialog& dlg = Make(IDD_FULL);
    struct Case
    {
        POINT given;
        POINT expected;
    };
    // Each axis is raised to its minimum by itself, so 500 by 100 becomes 500 by 300, and anything
    // larger is left alone.
    const Case cases[] = {
        {{100, 100}, {400, 300}},
        {{400, 300}, {400, 300}},
        {{401, 301}, {401, 301}},
        {{500, 100}, {500, 300}},
    };
    for (const Case& c : cases)
    {
        MINMAXINFO info;
        memset(&info, 0, sizeof(info));
        info.ptMinTrackSize = c.given;
        dlg.SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&info);
        EXPECT_EQ(CPoint(c.expected), CPoint(info.ptMinTrackSize));
    }
}

TEST_F(DialogExTest, TheKillTimerIdIsStopped)
{
    CRecordingDialog& dlg = Make(IDD_FULL);
    // Ten seconds is long enough that the timer won't fire by itself; the message is sent by hand.
    // KillTimer then returns FALSE because the timer no longer exists.
    dlg.SetTimer(CDialogEx::IdleTimerId, 10000, NULL);
    dlg.SendMessage(WM_TIMER, CDialogEx::IdleTimerId);
    EXPECT_FALSE(dlg.KillTimer(CDialogEx::IdleTimerId)) << "already killed";
}

// ---- Painting -----------------------------------------------------------------------------------------------

TEST_F(DialogExTest, PaintsGradientFramesGlyphsAndBackground)
{
    CRecordingDialog& dlg = Make(IDD_FULL);
    const COLORREF clrFrame = RGB(0, 128, 0);
    dlg.SetCaptionGradient(RGB(255, 0, 0), RGB(0, 0, 255));
    dlg.SetFrameColor(clrFrame);
    const CSize s = WindowSize();
    fwtest::Canvas canvas(s.cx, s.cy);
    Capture(canvas);

    EXPECT_EQ(Hex(clrFrame), Hex(canvas.Pixel(s.cx / 2, 1))) << "top band";
    EXPECT_EQ(Hex(clrFrame), Hex(canvas.Pixel(1, 100))) << "left frame";
    EXPECT_EQ(Hex(clrFrame), Hex(canvas.Pixel(s.cx - 2, 100))) << "right frame";
    EXPECT_EQ(Hex(clrFrame), Hex(canvas.Pixel(60, s.cy - 2))) << "bottom frame";
    // Two points in one column, near the top and bottom of the caption. Only their order is
    // compared, red fading and blue growing downwards, so the exact blend may vary.
    const COLORREF clrUpper = canvas.Pixel(s.cx / 2 - 40, 5);
    const COLORREF clrLower = canvas.Pixel(s.cx / 2 - 40, 28);
    EXPECT_GT(GetRValue(clrUpper), GetRValue(clrLower)) << Hex(clrUpper) << " " << Hex(clrLower);
    EXPECT_LT(GetBValue(clrUpper), GetBValue(clrLower)) << Hex(clrUpper) << " " << Hex(clrLower);
    EXPECT_EQ(Hex(RGB(250, 250, 240)), Hex(canvas.Pixel(s.cx - 20, s.cy - 20))) << "client background";

    // The close glyph is Marlett's cross in the glyph colour: about as much ink on either side.
    unsigned long clrGlyph = 0;
    CSkinManager::Ins()->GetOneColor(ESOCDlgButtonGlyph, clrGlyph);
    const CRect rc = dlg.GetCloseRect();
    const int nLeft = canvas.Count(CRect(rc.left, rc.top, rc.CenterPoint().x, rc.bottom), clrGlyph);
    const int nRight = canvas.Count(CRect(rc.CenterPoint().x, rc.top, rc.right, rc.bottom), clrGlyph);
    EXPECT_GT(nLeft, 8);
    // The tolerance grows with the ink: 20 and 24 pixels allow a difference of 44 / 4 + 2 = 13. A
    // lopsided glyph, such as a letter from a substituted font, can fall outside it.
    EXPECT_NEAR(nLeft, nRight, (nLeft + nRight) / 4 + 2);

    // Hot close glyph: dark red while need-change-colour is off, repainted by the move itself;
    // back in the glyph colour when the pointer leaves.
    NcMouse(WM_NCMOUSEMOVE, rc.CenterPoint());
    // Read and not Capture, because a forced full repaint would hide a missing one. The colour is
    // in COLORREF order, so 0x00007F is red 127.
    Read(canvas);
    EXPECT_GT(canvas.Count(rc, 0x00007F), 8);
    EXPECT_EQ(0, canvas.Count(rc, clrGlyph));
    dlg.SendMessage(WM_NCMOUSELEAVE);
    Read(canvas);
    EXPECT_EQ(0, canvas.Count(rc, 0x00007F));
    EXPECT_GT(canvas.Count(rc, clrGlyph), 8);
    NcMouse(WM_NCMOUSEMOVE, rc.CenterPoint());
    Capture(canvas);
    SavePicture(m_parent, L"dialog_ex.png");
    dlg.SendMessage(WM_NCMOUSELEAVE);
}

TEST_F(DialogExTest, ButtonsFromTheStripImage)
{
    CRecordingDialog& dlg = Make(IDD_CLOSE_ONLY);
    const CRect rc = dlg.GetCloseRect();
    fwtest::Canvas canvas(WindowSize().cx, WindowSize().cy);
    // Calls the strip drawing directly onto a white canvas, so clear parts of the picture stay
    // white and can be counted. The button state is taken as it stands at each call.
    auto DrawFromStrip = [&]() {
        canvas.DC().FillSolidRect(0, 0, canvas.Width(), canvas.Height(), RGB(255, 255, 255));
        CWindowDC dc(&dlg);
        Gdiplus::Graphics graphics(canvas.DC().GetSafeHdc());
        dlg.DrawSCButtons(dc, &graphics);
    };
    // A range instead of one value, since the red comes from a picture.
    auto IsRed = [](COLORREF clr) { return GetRValue(clr) > 180 && GetGValue(clr) < 100 && GetBValue(clr) < 100; };

    // The close cell of the normal row: a grey cross on a clear ground.
    DrawFromStrip();
    EXPECT_EQ(Hex(RGB(255, 255, 255)), Hex(canvas.Pixel(rc.CenterPoint().x, rc.top + 1)));
    EXPECT_GT(canvas.Count(rc, RGB(255, 255, 255)), 0);
    EXPECT_LT(canvas.Count(rc, RGB(255, 255, 255)), rc.Width() * rc.Height()) << "the cross";
    // Just left of the close button, where a maximise button would be if this dialog had one.
    EXPECT_EQ(Hex(RGB(255, 255, 255)), Hex(canvas.Pixel(rc.left - 3, rc.CenterPoint().y))) << "nothing else";

    // The hot row: the close cell on red.
    NcMouse(WM_NCMOUSEMOVE, rc.CenterPoint());
    DrawFromStrip();
    EXPECT_TRUE(IsRed(canvas.Pixel(rc.CenterPoint().x, rc.top + 1))) << Hex(canvas.Pixel(rc.CenterPoint().x, rc.top + 1));
    dlg.SendMessage(WM_NCMOUSELEAVE);
}

TEST_F(DialogExTest, SplitterLinesAndResetSkin)
{
    CRecordingDialog& dlg = Make(IDD_CLOSE_ONLY);
    dlg.SetFrameColor(RGB(0, 0, 200));
    dlg.SetNeedDrawSpliter(1);
    const CSize s = WindowSize();
    fwtest::Canvas canvas(s.cx, s.cy);
    Capture(canvas);
    // Row 29 is the last one of the 30-pixel caption.
    EXPECT_EQ(Hex(RGB(0, 0, 200)), Hex(canvas.Pixel(60, 29))) << "line under the caption";
    // The close button starts at cx - 23 (5 of margin and 18 of width), so this line stands two
    // pixels before it.
    EXPECT_EQ(Hex(RGB(0, 0, 200)), Hex(canvas.Pixel(s.cx - 25, 15))) << "line before the close button";

    // Must drop the frame colour set above and take the new background. The check on row 29 proves
    // only that the old blue is gone, not whether a line is still drawn.
    dlg.ResetSkin(0, RGB(10, 20, 30));
    Capture(canvas);
    unsigned long clrFrame = 0;
    CSkinManager::Ins()->GetOneColor(ESOCDlgFrame, clrFrame);
    EXPECT_EQ(Hex(clrFrame), Hex(canvas.Pixel(1, 100))) << "skin frame colour again";
    EXPECT_NE(Hex(RGB(0, 0, 200)), Hex(canvas.Pixel(60, 29)));
    EXPECT_EQ(Hex(RGB(10, 20, 30)), Hex(dlg.GetBkgndColor()));
    SavePicture(m_parent, L"dialog_ex_close_only.png");
}
