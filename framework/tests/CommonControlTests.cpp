// The common controls' wrappers (date picker, up-down, progress bar, tool tip) and the rich
// edit against the system's controls.
#include "ControlTestFixture.h"
#include <fwtest/Text.h>

using fwtest::Utf8;

TEST_F(ControlTest, DateTimePickerDatesAndNoDate)
{
    CDateTimeCtrl picker;
    // DTS_SHOWNONE gives the picker its check box. Without that style the control refuses the "no
    // date" state, and the SetTime(NULL) further down would fail.
    ASSERT_TRUE(picker.Create(WS_CHILD | WS_VISIBLE | DTS_SHORTDATEFORMAT | DTS_SHOWNONE, At(0, 0, 150, 24), &m_parent,
                              701));
    SYSTEMTIME st = {};
    st.wYear = 2024;
    st.wMonth = 5;
    st.wDay = 17;
    EXPECT_TRUE(picker.SetTime(&st));
    SYSTEMTIME got;
    EXPECT_EQ((DWORD)GDT_VALID, picker.GetTime(&got));
    EXPECT_EQ(2024, got.wYear);
    EXPECT_EQ(5, got.wMonth);
    EXPECT_EQ(17, got.wDay);

    EXPECT_TRUE(picker.SetTime(NULL));
    // The fill sets wYear to 65535 beforehand, so the zero expected below can only come from
    // GetTime writing to the structure although there is no date to report.
    memset(&got, 0xFF, sizeof(got));
    EXPECT_EQ((DWORD)GDT_NONE, picker.GetTime(&got));
    EXPECT_EQ(0, got.wYear) << "no date: no undefined values";

    // Both ends take their month and day from st, so the range runs from 17 May 2020 to 17 May
    // 2030. Since both pointers are given, GetRange must report both the GDTR_MIN and the GDTR_MAX
    // flag.
    SYSTEMTIME lo = st, hi = st;
    lo.wYear = 2020;
    hi.wYear = 2030;
    EXPECT_TRUE(picker.SetRange(&lo, &hi));
    SYSTEMTIME gotLo, gotHi;
    EXPECT_EQ((DWORD)(GDTR_MIN | GDTR_MAX), picker.GetRange(&gotLo, &gotHi));
    EXPECT_EQ(2020, gotLo.wYear);
    EXPECT_EQ(2030, gotHi.wYear);
    EXPECT_TRUE(picker.SetFormat(L"yyyy/MM/dd"));
}

TEST_F(ControlTest, UpDownRangePositionBuddyAndDeltaNotices)
{
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE, At(0, 0, 60, 24), &m_parent, 801));
    CSpinButtonCtrl spin;
    // The style makes the control write its position as the buddy's text, but it does not choose a
    // buddy. SetBuddy does that below, and its null answer shows that there was none before.
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT, At(60, 0, 18, 24), &m_parent, 802));
    spin.SetRange32(-5, 1000);
    int nLower = 0, nUpper = 0;
    spin.GetRange32(nLower, nUpper);
    EXPECT_EQ(-5, nLower);
    EXPECT_EQ(1000, nUpper);
    spin.SetRange(1, 10);
    spin.GetRange(nLower, nUpper);
    EXPECT_EQ(1, nLower);
    EXPECT_EQ(10, nUpper);
    EXPECT_EQ(nullptr, spin.SetBuddy(&buddy));
    EXPECT_EQ(&buddy, spin.GetBuddy());
    // The position is set after the buddy, because the control writes the text at the moment the
    // position changes. 7 also has to lie inside the range 1 to 10 set last.
    spin.SetPos32(7);
    EXPECT_EQ(7, spin.GetPos32());
    CString text;
    buddy.GetWindowText(text);
    EXPECT_EQ("7", Utf8(text)) << "UDS_SETBUDDYINT writes the buddy";
    // SetBase answers the base it replaces, which is 10 for a new control.
    EXPECT_EQ(10, spin.SetBase(16));
    EXPECT_EQ(16u, spin.GetBase());

    // A press on the upper arrow: UDN_DELTAPOS with a positive delta goes to the parent.
    m_parent.m_notices.clear();
    // The control is 18 wide and 24 high, so (9, 3) lies in its upper half, on the upper arrow.
    // The release ends the press, which would otherwise go on repeating.
    spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(9, 3));
    spin.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(9, 3));
    auto notices = Notices(WM_NOTIFY);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(std::make_pair(802u, (int)UDN_DELTAPOS), notices[0]);
}

TEST_F(ControlTest, ProgressBarRangeAndSteps)
{
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, At(0, 0, 200, 20), &m_parent, 901));
    progress.SetRange32(10, 210);
    int nLower = 0, nUpper = 0;
    progress.GetRange(nLower, nUpper);
    EXPECT_EQ(10, nLower);
    EXPECT_EQ(210, nUpper);
    // The setters answer the value they replace. The new range lifted the position from 0 to its
    // minimum, so SetPos(50) answers 10. OffsetPos(25) answers 50 and leaves 75, SetStep answers
    // the default step 10, and StepIt answers 75 and leaves 75 + 20 = 95.
    EXPECT_EQ(10, progress.SetPos(50));
    EXPECT_EQ(50, progress.GetPos());
    EXPECT_EQ(50, progress.OffsetPos(25));
    EXPECT_EQ(75, progress.GetPos());
    EXPECT_EQ(10, progress.SetStep(20));
    EXPECT_EQ(75, progress.StepIt());
    EXPECT_EQ(95, progress.GetPos());
    progress.SetPos(500);
    EXPECT_EQ(210, progress.GetPos()) << "kept within the range";
}

TEST_F(ControlTest, ToolTipTools)
{
    CButton button;
    ASSERT_TRUE(button.Create(L"提示", WS_CHILD | WS_VISIBLE, At(0, 0, 80, 24), &m_parent, 1001));
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&m_parent, TTS_ALWAYSTIP));
    EXPECT_EQ(0, tip.GetToolCount());
    // Two kinds of tool: the whole button, addressed by its window alone, and a rectangle inside
    // the parent, addressed by the parent together with the id 5.
    EXPECT_TRUE(tip.AddTool(&button, L"保存管理员账号"));
    EXPECT_TRUE(tip.AddTool(&m_parent, L"区域", At(100, 100, 50, 50), 5));
    EXPECT_EQ(2, tip.GetToolCount());
    CString text;
    tip.GetText(text, &button);
    EXPECT_EQ("保存管理员账号", Utf8(text));
    tip.UpdateTipText(L"新的提示", &button);
    tip.GetText(text, &button);
    EXPECT_EQ("新的提示", Utf8(text));
    TOOLINFO info;
    // The rectangle spans 100 to 150 both ways, so it holds (120, 120). Once SetToolRect has moved
    // it to 0..10 by 200..210, the same point must miss.
    EXPECT_TRUE(tip.HitTest(&m_parent, CPoint(120, 120), &info));
    EXPECT_EQ((UINT_PTR)5, info.uId);
    tip.SetToolRect(&m_parent, 5, At(0, 200, 10, 10));
    EXPECT_FALSE(tip.HitTest(&m_parent, CPoint(120, 120), &info));
    tip.SetMaxTipWidth(300);
    EXPECT_EQ(300, tip.GetMaxTipWidth());
    tip.SetTipTextColor(RGB(0, 102, 204));
    EXPECT_EQ(RGB(0, 102, 204), tip.GetTipTextColor());
    tip.SetDelayTime(TTDT_INITIAL, 250);
    EXPECT_EQ(250, tip.GetDelayTime(TTDT_INITIAL));
    // A hand-made mouse move over the button, in the button's client coordinates. Removing the
    // button's tool afterwards leaves the rectangle as the one tool.
    MSG msg = {button.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)};
    tip.RelayEvent(&msg);
    tip.DelTool(&button);
    EXPECT_EQ(1, tip.GetToolCount());
}

namespace
{
// Feeds a rich edit from a string. The cookie is the address of the caller's char pointer, which
// moves on by the bytes handed out, so each call continues where the last one stopped. At the
// terminator n is 0, and a count of 0 tells the control that the stream has ended; the return
// value 0 means no error.
DWORD CALLBACK ReadFromString(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    const char** ppText = (const char**)dwCookie;
    LONG n = (LONG)strlen(*ppText);
    if (n > cb)
        n = cb;
    memcpy(pbBuff, *ppText, (size_t)n);
    *ppText += n;
    *pcb = n;
    return 0;
}
} // namespace

TEST_F(ControlTest, RichEditTextFormatsAndStreams)
{
    // The rich edit's window class exists only after its library is loaded, so this has to come
    // before Create.
    ASSERT_TRUE(AfxInitRichEdit2());
    CRichEditCtrl rich;
    ASSERT_TRUE(rich.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, At(0, 0, 300, 150), &m_parent, 1101));
    rich.SetWindowText(L"资金\n状况");
    CString text;
    rich.GetWindowText(text);
    EXPECT_EQ("资金\r\n状况", Utf8(text)) << "a rich edit gives CR LF";
    EXPECT_EQ(2, rich.GetLineCount());
    // Inside the control a line break is one CR: two characters plus the CR put the second line at
    // index 3, although GetWindowText gives CR LF.
    EXPECT_EQ(3, rich.LineIndex(1));
    wchar_t line[8];
    wmemset(line, L'#', 8);
    EXPECT_GE(rich.GetLine(1, line, 8), 2);
    EXPECT_EQ(0, wcsncmp(line, L"状况", 2));
    // With the buffer full of '#', the exact comparison below holds only if a terminator follows
    // the three copied characters.
    wmemset(line, L'#', 8);
    EXPECT_EQ(3, rich.GetLine(0, line, 8)) << "a rich edit's line keeps its CR";
    EXPECT_EQ("资金\r", Utf8(line));
    rich.SetSel(0, 2);
    EXPECT_EQ("资金", Utf8(rich.GetSelText()));
    long nStart = -1, nEnd = -1;
    rich.GetSel(nStart, nEnd);
    EXPECT_EQ(0, nStart);
    EXPECT_EQ(2, nEnd);
    CString range;
    EXPECT_EQ(2, rich.GetTextRange(3, 5, range));
    EXPECT_EQ("状况", Utf8(range));

    // The format goes to the characters 0 to 2 selected above. dwMask limits the change to bold,
    // and cbSize stays 0 here, so the wrapper has to supply it.
    CHARFORMAT cf = {};
    cf.dwMask = CFM_BOLD;
    cf.dwEffects = CFE_BOLD;
    EXPECT_TRUE(rich.SetSelectionCharFormat(cf));
    CHARFORMAT got = {};
    rich.GetSelectionCharFormat(got);
    EXPECT_TRUE(got.dwEffects & CFE_BOLD);
    rich.LimitText(10000);
    EXPECT_EQ(10000, rich.GetLimitText());
    EXPECT_TRUE(rich.SetReadOnly(TRUE));
    EXPECT_TRUE(rich.GetOptions() & ECO_READONLY);
    EXPECT_EQ((DWORD)0, rich.SetEventMask(ENM_CHANGE));
    EXPECT_EQ(ENM_CHANGE, rich.GetEventMask());

    const char* rtf = "{\\rtf1\\ansi {\\b settlement} bill}";
    // The cookie is the address of rtf, not the text itself, because the callback advances the
    // pointer. SF_RTF without a selection flag replaces the whole content, so none of the earlier
    // text may remain.
    EDITSTREAM es = {(DWORD_PTR)&rtf, 0, ReadFromString};
    EXPECT_GT(rich.StreamIn(SF_RTF, es), 0);
    rich.GetWindowText(text);
    EXPECT_EQ("settlement bill", Utf8(text));
}
