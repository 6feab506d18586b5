// The rich edits: RTF in and out, effects toggled on the selection, paragraphs, fonts and
// colours (also through the colour dialog's test hook), points and character positions, the
// edit commands, and the OLE callback with its sub-storages. Wine cannot insert an OLE object
// into a rich edit (no object server answers), so the callback's storages are asked for directly.
#include "ClientCapture.h"
#include "StageTest.h"
#include <Trevix/AutoRichEditCtrl.h>
#include <Trevix/OleRichEditCtrl.h>
#include <fw/Ole.h>
#include <algorithm>

namespace
{
const DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;

class AutoRichEditTest : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // Loads the rich edit library, which registers the window class that Create needs.
        ASSERT_TRUE(AfxInitRichEdit2());
        ASSERT_TRUE(m_edit.Create(kStyle, CRect(10, 10, 410, 210), &m_parent, 601));
    }
    void TearDown() override
    {
        m_edit.DestroyWindow();
        StageTest::TearDown();
    }
    CString Text()
    {
        CString StrText;
        m_edit.GetWindowText(StrText);
        return StrText;
    }
    CAutoRichEditCtrl m_edit;
};

// The dialog hook is a plain function without a user argument, so the colour it should choose is
// passed through this variable.
COLORREF s_clrChosen = 0;
// Takes the dialog's place: it fills in the result as if the user had picked a colour and answers
// IDOK, so no window opens. The cast holds only while colour dialogs are the only common dialogs
// shown under the hook.
INT_PTR CALLBACK ChooseColour(CCommonDialog* pDialog)
{
    static_cast<CColorDialog*>(pDialog)->m_cc.rgbResult = s_clrChosen;
    return IDOK;
}
INT_PTR CALLBACK CancelColour(CCommonDialog*)
{
    return IDCANCEL;
}
}

TEST_F(AutoRichEditTest, RtfRoundTrip)
{
    // Each pair of \' bytes is one character in code page 936, so four bytes give the two Chinese
    // characters. Of the two spaces after \b0 the first only ends the control word; the second is
    // text.
    m_edit.SetRTF(L"{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0 Tahoma;}}\\f0 plain \\b bold\\b0  \\'b7\\'e7\\'bf\\'d8}");
    EXPECT_EQ(CString(L"plain bold 风控"), Text());
    const CString StrRTF = m_edit.GetRTF();
    // Find answers an index, so 0 means that the RTF starts with its header.
    EXPECT_EQ(0, StrRTF.Find(L"{\\rtf1"));
    EXPECT_GE(StrRTF.Find(L"plain"), 0);
    EXPECT_GE(StrRTF.Find(L"\\b"), 0);

    // What comes out goes back in unchanged.
    CAutoRichEditCtrl copy;
    ASSERT_TRUE(copy.Create(kStyle, CRect(10, 220, 410, 260), &m_parent, 602));
    copy.SetRTF(StrRTF);
    CString StrCopy;
    copy.GetWindowText(StrCopy);
    EXPECT_EQ(Text(), StrCopy);
    copy.DestroyWindow();
}

TEST_F(AutoRichEditTest, EffectsToggleOnTheWholeSelection)
{
    struct Case
    {
        const char* label;
        DWORD dwEffect;
        void (CAutoRichEditCtrl::*pfnToggle)();
        bool (CAutoRichEditCtrl::*pfnIs)();
    };
    const Case cases[] = {
        {"bold", CFE_BOLD, &CAutoRichEditCtrl::SetSelectionBold, &CAutoRichEditCtrl::SelectionIsBold},
        {"italic", CFE_ITALIC, &CAutoRichEditCtrl::SetSelectionItalic, &CAutoRichEditCtrl::SelectionIsItalic},
        {"underline", CFE_UNDERLINE, &CAutoRichEditCtrl::SetSelectionUnderlined,
         &CAutoRichEditCtrl::SelectionIsUnderlined},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        m_edit.SetWindowText(L"abcdef");
        // The first half has the effect.
        m_edit.SetSel(0, 3);
        // GetCharFormat supplies a filled structure; the mask is then narrowed to the one effect
        // so that setting it leaves the rest of the formatting alone.
        CHARFORMATW cf = m_edit.GetCharFormat(c.dwEffect);
        cf.dwMask = c.dwEffect;
        cf.dwEffects = c.dwEffect;
        m_edit.SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);

        // The selection is now mixed, "abc" with the effect and "def" without. A rich edit shows
        // this by clearing the effect's bit in dwMask.
        m_edit.SetSel(0, 6);
        if ((m_edit.GetCharFormat(c.dwEffect).dwMask & c.dwEffect) != 0)
        {
            // Wine 8's rich edit reports a half-bold selection as agreeing on bold (it keeps
            // bold as a weight); italic and underline are reported mixed as on Windows. From a
            // plain selection the toggle still goes both ways.
            EXPECT_EQ(DWORD(CFE_BOLD), c.dwEffect) << "only bold is misreported";
            // The mask still names the effect, so empty dwEffects switch it off over the whole
            // selection.
            cf.dwEffects = 0;
            m_edit.SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
        }
        (m_edit.*c.pfnToggle)();
        EXPECT_TRUE((m_edit.*c.pfnIs)()) << "all of it has the effect";
        // A set mask bit means that all six characters agree, so the toggle reached both halves
        // and not just the first.
        EXPECT_NE(0u, m_edit.GetCharFormat(c.dwEffect).dwMask & c.dwEffect);
        (m_edit.*c.pfnToggle)();
        EXPECT_FALSE((m_edit.*c.pfnIs)()) << "none of it has the effect";
        EXPECT_NE(0u, m_edit.GetCharFormat(c.dwEffect).dwMask & c.dwEffect);
    }
}

TEST_F(AutoRichEditTest, ParagraphAlignmentAndBullets)
{
    m_edit.SetWindowText(L"first line");
    // An empty selection is enough, since paragraph formatting applies to the whole paragraph that
    // holds the caret.
    m_edit.SetSel(0, 0);
    struct Case
    {
        void (CAutoRichEditCtrl::*pfnSet)();
        bool bLeft, bCenter, bRight;
    };
    // Left comes last because a new paragraph already starts out left-aligned; here it has to undo
    // the right alignment. After each setter exactly one of the three questions answers true.
    const Case cases[] = {
        {&CAutoRichEditCtrl::SetParagraphCenter, false, true, false},
        {&CAutoRichEditCtrl::SetParagraphRight, false, false, true},
        {&CAutoRichEditCtrl::SetParagraphLeft, true, false, false},
    };
    for (const Case& c : cases)
    {
        (m_edit.*c.pfnSet)();
        EXPECT_EQ(c.bLeft, m_edit.ParagraphIsLeft());
        EXPECT_EQ(c.bCenter, m_edit.ParagraphIsCentered());
        EXPECT_EQ(c.bRight, m_edit.ParagraphIsRight());
    }

    EXPECT_FALSE(m_edit.ParagraphIsBulleted());
    m_edit.SetParagraphBulleted();
    EXPECT_TRUE(m_edit.ParagraphIsBulleted());
    m_edit.SetParagraphBulleted();
    EXPECT_FALSE(m_edit.ParagraphIsBulleted());
    PARAFORMAT pf;
    memset(&pf, 0, sizeof(pf));
    pf.cbSize = sizeof(pf);
    // Removing the bullet has to take its indentation away too, so the offset and the start indent
    // are read back along with the numbering.
    pf.dwMask = PFM_OFFSET | PFM_STARTINDENT | PFM_NUMBERING;
    m_edit.GetParaFormat(pf);
    EXPECT_EQ(0, pf.dxOffset);
    EXPECT_EQ(0, pf.dxStartIndent);
    EXPECT_EQ(0, pf.wNumbering);
}

TEST_F(AutoRichEditTest, FontsSizesAndColours)
{
    m_edit.SetWindowText(L"价格 3650");
    // A selection from 0 to -1 covers the whole text.
    m_edit.SetSel(0, -1);
    // The longer name goes in first on purpose: if "Arial" were copied over "Marlett" without its
    // terminator, the face would read "Arialtt".
    m_edit.SetFontName(L"Marlett");
    m_edit.SetFontName(L"Arial");
    EXPECT_EQ(CString(L"Arial"), m_edit.GetSelectionFontName()) << "the shorter face replaces the old whole";
    m_edit.SetFontSize(10);
    // yHeight is in twips, 20 to the point, so 10 points are 200.
    EXPECT_EQ(200, m_edit.GetCharFormat(CFM_SIZE).yHeight);
    EXPECT_EQ(10, m_edit.GetSelectionFontSize());

    COLORREF clr = RGB(200, 10, 20);
    m_edit.SetSelectColor(clr);
    CHARFORMATW cf = m_edit.GetCharFormat(CFM_COLOR);
    EXPECT_EQ(Hex(clr), Hex(cf.crTextColor));
    // With CFE_AUTOCOLOR set the control would use the system's text colour and ignore
    // crTextColor, so the flag has to be off for the colour to show.
    EXPECT_EQ(0u, cf.dwEffects & CFE_AUTOCOLOR);

    // The colour dialog: a chosen colour is taken, a cancelled dialog keeps the colour.
    s_clrChosen = RGB(0, 90, 180);
    // The hook applies to the common dialogs as a whole, so the previous one is kept and put back
    // after both cases.
    AFX_COMMONDIALOG_HOOK pfnOld = AfxSetCommonDialogHook(ChooseColour);
    m_edit.SelectColor();
    EXPECT_EQ(Hex(RGB(0, 90, 180)), Hex(m_edit.GetCharFormat(CFM_COLOR).crTextColor));
    AfxSetCommonDialogHook(CancelColour);
    m_edit.SelectColor();
    EXPECT_EQ(Hex(RGB(0, 90, 180)), Hex(m_edit.GetCharFormat(CFM_COLOR).crTextColor));
    AfxSetCommonDialogHook(pfnOld);

    m_edit.SetDefaultTextColor(RGB(0, 128, 0));
    CHARFORMATW def;
    memset(&def, 0, sizeof(def));
    def.cbSize = sizeof(def);
    def.dwMask = CFM_COLOR;
    // SCF_DEFAULT reads the format given to new text, not that of the selection coloured above.
    m_edit.SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, (LPARAM)&def);
    EXPECT_EQ(Hex(RGB(0, 128, 0)), Hex(def.crTextColor));
    EXPECT_EQ(0u, def.dwEffects & CFE_AUTOCOLOR);
    SavePicture(m_parent, L"auto_rich_edit.png");
}

TEST_F(AutoRichEditTest, SystemFontsAreTrueTypeFaces)
{
    CStringArray faces;
    m_edit.GetSystemFonts(faces);
    bool bTahoma = false, bSystem = false;
    for (INT_PTR i = 0; i < faces.GetSize(); ++i)
    {
        bTahoma = bTahoma || faces[i] == L"Tahoma";
        bSystem = bSystem || faces[i] == L"System";
    }
    EXPECT_TRUE(bTahoma);
    EXPECT_FALSE(bSystem) << "a raster font";
}

TEST_F(AutoRichEditTest, PointsAndCharactersBothWays)
{
    m_edit.SetWindowText(L"0123456789\r\nabcdefghij");
    // Both points start at the same odd place, so a call that left them untouched would fail the
    // comparison of x below.
    CPoint pt(-7, -7);
    m_edit.GetPosFormChar(pt, 3);
    CPoint ptFirst(-7, -7);
    m_edit.GetPosFormChar(ptFirst, 0);
    EXPECT_GT(pt.x, ptFirst.x);
    EXPECT_EQ(ptFirst.y, pt.y);
    // The point is the character's top left corner; one pixel right and down lies within the
    // character and not on its edge.
    EXPECT_EQ(3, m_edit.GetCharFormPos(pt + CPoint(1, 1)));
    CPoint ptSecond(-7, -7);
    // Index 14 lies in the second line whether the line break counts as one position or two: that
    // line starts at 11 or at 12.
    m_edit.GetPosFormChar(ptSecond, 14);
    EXPECT_GT(ptSecond.y, pt.y) << "second line";
    EXPECT_EQ(14, m_edit.GetCharFormPos(ptSecond + CPoint(1, 1)));

    // An index beyond 16 bits.
    CString StrLong;
    for (int i = 0; i < 7000; ++i)
        StrLong += L"abcdefghi\n";
    // The text is 7000 lines of 10 characters, 70000 in all, so the limit is raised above that
    // before the text is set.
    m_edit.LimitText(200000);
    m_edit.SetWindowText(StrLong);
    // Lies in the last line, which starts at 69990. An index cut to 16 bits would come back as
    // 69995 - 65536 = 4459.
    const int nFar = 69995;
    m_edit.SetSel(nFar, nFar);
    // Scrolls the caret, and with it the character, into view; the point then lies inside the
    // window, where it can be turned back into an index.
    m_edit.SendMessage(EM_SCROLLCARET);
    CPoint ptFar(-7, -7);
    m_edit.GetPosFormChar(ptFar, nFar);
    EXPECT_EQ(nFar, m_edit.GetCharFormPos(ptFar + CPoint(1, 1)));
}

TEST_F(AutoRichEditTest, EditCommandsFromTheFrame)
{
    m_edit.SetWindowText(L"copy me");
    m_edit.SetSel(0, 4);
    EXPECT_TRUE(m_edit.OnCmdMsg(ID_EDIT_COPY, CN_COMMAND, NULL, NULL));
    // Copying leaves the selection in place, so the cut removes the same four characters.
    EXPECT_TRUE(m_edit.OnCmdMsg(ID_EDIT_CUT, CN_COMMAND, NULL, NULL));
    EXPECT_EQ(CString(L" me"), Text());
    // The remaining " me" is three characters long, so the paste goes to its end.
    m_edit.SetSel(3, 3);
    EXPECT_TRUE(m_edit.OnCmdMsg(ID_EDIT_PASTE, CN_COMMAND, NULL, NULL));
    EXPECT_EQ(CString(L" mecopy"), Text());

    // Nothing to paste: consumed without effect.
    ASSERT_TRUE(::OpenClipboard(m_parent.m_hWnd));
    ::EmptyClipboard();
    ::CloseClipboard();
    EXPECT_TRUE(m_edit.OnCmdMsg(ID_EDIT_PASTE, CN_COMMAND, NULL, NULL));
    EXPECT_EQ(CString(L" mecopy"), Text());
    // Answering FALSE lets the command routing offer the command to the next target.
    EXPECT_FALSE(m_edit.OnCmdMsg(ID_EDIT_UNDO, CN_COMMAND, NULL, NULL)) << "not ours";
}

// ---- OLE rich edit ---------------------------------------------------------------------------------------

namespace
{
class OleRichEditTest : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        ASSERT_TRUE(AfxInitRichEdit2());
        ASSERT_TRUE(m_edit.Create(kStyle, CRect(10, 10, 410, 210), &m_parent, 611));
    }
    void TearDown() override
    {
        m_edit.DestroyWindow();
        StageTest::TearDown();
    }
    COleRichEditCtrl m_edit;
};
}

TEST_F(OleRichEditTest, InstallsItsCallback)
{
    EXPECT_TRUE(m_edit.IsCallbackInstalled());
    ASSERT_NE(nullptr, m_edit.GetCallback());
    IRichEditOle* pOle = m_edit.GetIRichEditOle();
    ASSERT_NE(nullptr, pOle);
    // GetIRichEditOle hands over a reference that the caller has to release.
    pOle->Release();
}

TEST_F(OleRichEditTest, OneFormatForTheWholeControl)
{
    m_edit.SetOneFormat(const_cast<wchar_t*>(L"宋体"), RGB(200, 0, 0), RGB(255, 255, 200));
    m_edit.SetWindowText(L"风控 risk");
    CHARFORMATW cf;
    memset(&cf, 0, sizeof(cf));
    cf.cbSize = sizeof(cf);
    cf.dwMask = CFM_COLOR | CFM_FACE;
    m_edit.SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
    EXPECT_EQ(Hex(RGB(200, 0, 0)), Hex(cf.crTextColor));
    EXPECT_STREQ(L"宋体", cf.szFaceName);
    std::unique_ptr<fwtest::Canvas> canvas = Capture(m_edit);
    // The sample lies near the bottom right corner, well away from the single line of text, so it
    // shows the background alone.
    EXPECT_EQ(Hex(RGB(255, 255, 200)), Hex(canvas->Pixel(canvas->Width() - 30, canvas->Height() - 5)));
    EXPECT_GT(canvas->Count(CRect(0, 0, 100, 30), RGB(200, 0, 0)), 5) << "red text";
    SavePicture(m_parent, L"ole_rich_edit.png");
}

TEST_F(OleRichEditTest, RtfFromFilesAndResources)
{
    {
        // The inner block closes the file before ReadRtfFile opens it.
        CFile file(L"in.rtf", CFile::modeCreate | CFile::modeWrite);
        const char rtf[] = "{\\rtf1\\ansi From a file.\\par}";
        // One byte less than the array, so that the terminating zero does not reach the file.
        file.Write(rtf, sizeof(rtf) - 1);
    }
    EXPECT_TRUE(m_edit.ReadRtfFile(L"in.rtf"));
    CString StrText;
    m_edit.GetWindowText(StrText);
    // The \par adds a line break after the sentence, so the start of the text is compared and not
    // the whole.
    EXPECT_EQ(0, StrText.Find(L"From a file."));
    EXPECT_FALSE(m_edit.ReadRtfFile(L"missing.rtf"));

    EXPECT_GT(m_edit.StreamInFromResource(700, L"RTF"), 0);
    m_edit.GetWindowText(StrText);
    EXPECT_EQ(0, StrText.Find(L"From the resource bold."));
    EXPECT_EQ(0, m_edit.StreamInFromResource(701, L"RTF"));
}

TEST(OleRichEditCallback, InterfacesAndNumberedStorages)
{
    // A new callback holds no references yet. The two successful queries bring the count to 2,
    // AddRef makes it 3 and Release 2 again, and the last two releases end at 0.
    COleRichEditCtrl::IExRichEditOleCallback* pCallback = new COleRichEditCtrl::IExRichEditOleCallback;
    IUnknown* pUnknown = NULL;
    ASSERT_EQ(S_OK, pCallback->QueryInterface(IID_IUnknown, (void**)&pUnknown));
    IRichEditOleCallback* pReCallback = NULL;
    ASSERT_EQ(S_OK, pCallback->QueryInterface(IID_IRichEditOleCallback, (void**)&pReCallback));
    // Starts out non-null to show that a refused query clears the caller's pointer.
    IDataObject* pData = reinterpret_cast<IDataObject*>(1);
    EXPECT_EQ(E_NOINTERFACE, pCallback->QueryInterface(IID_IDataObject, (void**)&pData));
    EXPECT_EQ(nullptr, pData);
    EXPECT_EQ(3u, pCallback->AddRef());
    EXPECT_EQ(2u, pCallback->Release());

    // The callback numbers its storages from 1 in the order they are asked for, so the names have
    // to come in this sequence.
    for (const wchar_t* pszName : {L"REOLEStorage1", L"REOLEStorage2"})
    {
        IStorage* pStorage = NULL;
        ASSERT_EQ(S_OK, pReCallback->GetNewStorage(&pStorage));
        STATSTG stat;
        memset(&stat, 0, sizeof(stat));
        // STATFLAG_DEFAULT includes the name, which is allocated for the caller and has to be
        // freed with CoTaskMemFree.
        ASSERT_EQ(S_OK, pStorage->Stat(&stat, STATFLAG_DEFAULT));
        EXPECT_STREQ(pszName, stat.pwcsName);
        ::CoTaskMemFree(stat.pwcsName);
        pStorage->Release();
    }
    EXPECT_EQ(2, pCallback->GetStorageCount());
    IDataObject* pClip = reinterpret_cast<IDataObject*>(1);
    // S_OK together with a null object is the expected pair, so the pointer again starts out
    // non-null to prove that it was cleared.
    EXPECT_EQ(S_OK, pReCallback->GetClipboardData(NULL, RECO_COPY, &pClip));
    EXPECT_EQ(nullptr, pClip) << "the rich edit makes its own data object";
    EXPECT_EQ(1u, pUnknown->Release());
    EXPECT_EQ(0u, pReCallback->Release()) << "the last reference deletes the callback";
}
