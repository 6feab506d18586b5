// OLE: data on the clipboard through COleDataSource and back through COleDataObject, and a
// window's drop target driven through the interface OLE calls.
#include "WindowTestApp.h"
#include <fwtest/ClipboardHolder.h>
#include <gtest/gtest.h>
#include <string>

namespace
{
// Kept outside the sources because it is read after they are gone. Tests that check it set it to
// zero first.
int g_nSourcesDeleted = 0;

// Makes the end of a source's life visible, since the clipboard and not the test may be what
// releases it.
class CCountedSource : public COleDataSource
{
public:
    virtual ~CCountedSource() { ++g_nSourcesDeleted; }
};

// The size includes the terminating zero, so "rb2405" takes 7 bytes, and TextOf relies on that
// zero. The block is movable, as the clipboard requires, and whoever accepts the handle takes over
// freeing it.
HGLOBAL GlobalText(const char* psz)
{
    size_t n = strlen(psz) + 1;
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE | GMEM_ZEROINIT, n);
    memcpy(GlobalLock(h), psz, n);
    GlobalUnlock(h);
    return h;
}

// Copies up to the first zero byte and leaves the block with its owner. The handle must be valid,
// because a failed lock would hand a null pointer to std::string.
std::string TextOf(HGLOBAL h)
{
    std::string text((const char*)GlobalLock(h));
    GlobalUnlock(h);
    return text;
}

class OleTest : public ::testing::Test
{
protected:
    // OLE has to be initialised on this thread before clipboard or drop target calls, and once for
    // the suite is enough.
    static void SetUpTestSuite() { ASSERT_TRUE(AfxOleInit()); }
};
} // namespace

TEST_F(OleTest, GridTextGoesToTheClipboardAndComesBack)
{
    const char* rows = "rb2405\t3650\r\nag2406\t7500";
    g_nSourcesDeleted = 0;
    CCountedSource* pSource = new CCountedSource;
    pSource->CacheGlobalData(CF_TEXT, GlobalText(rows));
    // From here the clipboard holds the source, so the test does not delete it.
    pSource->SetClipboard();
    EXPECT_EQ(pSource, COleDataSource::GetClipboardOwner()) << "the clipboard holds it now";

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_FALSE(data.IsDataAvailable(CF_BITMAP));
    // The caller owns the returned block, hence the GlobalFree below.
    HGLOBAL hCopy = data.GetGlobalData(CF_TEXT);
    ASSERT_NE(nullptr, hCopy);
    EXPECT_EQ(rows, TextOf(hCopy));
    GlobalFree(hCopy);
    CFile* pFile = data.GetFileData(CF_TEXT);
    ASSERT_NE(nullptr, pFile);
    char buffer[64] = {};
    // Reads 24 characters without a terminator; the zero-filled 64-byte buffer supplies it for the
    // string comparison.
    pFile->Read(buffer, (UINT)strlen(rows));
    EXPECT_STREQ(rows, buffer);
    delete pFile;
    data.BeginEnumFormats();
    FORMATETC fmt;
    bool bTextListed = false;
    while (data.GetNextFormat(&fmt))
        bTextListed |= fmt.cfFormat == CF_TEXT;
    EXPECT_TRUE(bTextListed);
    // Gives up this object's hold on the data first, so that the deletion counted below depends on
    // the clipboard alone.
    data.Release();

    // Flushed: the text stays on the clipboard without the source.
    COleDataSource::FlushClipboard();
    EXPECT_EQ(nullptr, COleDataSource::GetClipboardOwner());
    EXPECT_EQ(1, g_nSourcesDeleted) << "the clipboard let go of the source";
    ASSERT_TRUE(OpenClipboard(NULL));
    // The handle stays the clipboard's property: it is not freed here, and it is read before
    // CloseClipboard.
    HANDLE hText = GetClipboardData(CF_TEXT);
    ASSERT_NE(nullptr, hText);
    EXPECT_EQ(rows, TextOf(hText));
    CloseClipboard();
}

TEST_F(OleTest, AClipboardHeldElsewhereRefusesTheSource)
{
    ASSERT_TRUE(OpenClipboard(NULL));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, GlobalText("before"));
    CloseClipboard();

    g_nSourcesDeleted = 0;
    CCountedSource* pSource = new CCountedSource;
    pSource->CacheGlobalData(CF_TEXT, GlobalText("refused"));
    {
        // Keeps the clipboard taken until the closing brace, so the test can open it again
        // afterwards.
        fwtest::ClipboardHolder other;
        ASSERT_TRUE(other.Held());
        EXPECT_FALSE(pSource->SetClipboard()) << "the refusal is answered";
    }
    // The refused call has already destroyed the source, so pSource is dangling and must not be
    // deleted.
    EXPECT_EQ(1, g_nSourcesDeleted) << "the source went at once";
    EXPECT_EQ(nullptr, COleDataSource::GetClipboardOwner());
    ASSERT_TRUE(OpenClipboard(NULL));
    HANDLE hText = GetClipboardData(CF_TEXT);
    ASSERT_NE(nullptr, hText);
    EXPECT_EQ("before", TextOf(hText)) << "the clipboard kept what it had";
    CloseClipboard();

    // With the clipboard free again the same call succeeds.
    CCountedSource* pAccepted = new CCountedSource;
    pAccepted->CacheGlobalData(CF_TEXT, GlobalText("accepted"));
    EXPECT_TRUE(pAccepted->SetClipboard());
    // Leaves plain data on the clipboard instead of a live source that would outlast the test.
    COleDataSource::FlushClipboard();
}

TEST_F(OleTest, ASourceDeletedByItsMakerFreesItsData)
{
    g_nSourcesDeleted = 0;
    CCountedSource* pSource = new CCountedSource;
    pSource->CacheGlobalData(CF_TEXT, GlobalText("a"));
    pSource->CacheGlobalData(CF_TEXT, GlobalText("b"));  // replaces the first
    IDataObject* pData = pSource->GetDataObject();
    FORMATETC fmt = {CF_TEXT, NULL, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium;
    ASSERT_EQ(S_OK, pData->GetData(&fmt, &medium));
    EXPECT_EQ("b", TextOf(medium.hGlobal));
    // Frees the medium that GetData filled; the source keeps its own cached block until it is
    // deleted.
    ReleaseStgMedium(&medium);
    delete pSource;  // as after a drag
    EXPECT_EQ(1, g_nSourcesDeleted);
}

namespace
{
// The effect field has two meanings: for "enter" and "over" it holds the key state, for "drop" the
// drop effect. "leave" records zero.
struct DropCall
{
    std::string what;
    CPoint point;
    DWORD effect;
};

class CRecordingTarget : public COleDropTarget
{
public:
    std::vector<DropCall> m_calls;
    // Only OnDragEnter returns this. Offering both effects shows that the caller's allowed set
    // narrows the answer.
    DROPEFFECT m_answer = DROPEFFECT_COPY | DROPEFFECT_MOVE;

    virtual DROPEFFECT OnDragEnter(CWnd*, COleDataObject* pData, DWORD dwKeyState, CPoint point)
    {
        m_calls.push_back({pData->IsDataAvailable(CF_TEXT) ? "enter text" : "enter", point, dwKeyState});
        return m_answer;
    }
    virtual DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD dwKeyState, CPoint point)
    {
        m_calls.push_back({"over", point, dwKeyState});
        // The Ctrl key selects copy, otherwise move, so the test can steer the effect through the
        // key state.
        return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    }
    virtual BOOL OnDrop(CWnd*, COleDataObject* pData, DROPEFFECT dropEffect, CPoint point)
    {
        // This handler owns the returned block and frees it once TextOf has copied the text.
        HGLOBAL h = pData->GetGlobalData(CF_TEXT);
        m_calls.push_back({h != NULL ? "drop " + TextOf(h) : "drop", point, dropEffect});
        GlobalFree(h);
        return TRUE;
    }
    virtual void OnDragLeave(CWnd*) { m_calls.push_back({"leave", CPoint(), 0}); }
};
} // namespace

TEST_F(OleTest, ADropTargetSeesClientPointsAndAllowedEffects)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(30, 40, 230, 140), &Stage(), 1));
    CRecordingTarget target;
    ASSERT_TRUE(target.Register(&wnd));
    EXPECT_FALSE(target.Register(&wnd)) << "registered once";

    COleDataSource* pSource = new COleDataSource;
    pSource->CacheGlobalData(CF_TEXT, GlobalText("rb2405"));
    // OLE passes screen coordinates, so the client point (10, 20) is converted here and the target
    // has to convert it back. The window sits at (30, 40) in its parent, so an unconverted point
    // would not match.
    CPoint screen(10, 20);
    wnd.ClientToScreen(&screen);
    POINTL pt = {screen.x, screen.y};
    IDropTarget* pTarget = target.GetDropTarget();

    DWORD dwEffect = DROPEFFECT_MOVE;  // the source allows moving only
    EXPECT_EQ(S_OK, pTarget->DragEnter(pSource->GetDataObject(), MK_LBUTTON, pt, &dwEffect));
    EXPECT_EQ((DWORD)DROPEFFECT_MOVE, dwEffect) << "copy is not allowed";
    // dwEffect carries the allowed effects in and the chosen one out, so it is filled again before
    // each call. Left alone, DragOver would still be limited to the move chosen by DragEnter.
    dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    pTarget->DragOver(MK_LBUTTON | MK_CONTROL, pt, &dwEffect);
    EXPECT_EQ((DWORD)DROPEFFECT_COPY, dwEffect);
    dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // No key is down now, yet copy is expected: the choice was made by the preceding DragOver,
    // where Ctrl was held.
    pTarget->Drop(pSource->GetDataObject(), 0, pt, &dwEffect);
    EXPECT_EQ((DWORD)DROPEFFECT_COPY, dwEffect) << "the effect of the last drag over";
    pTarget->DragLeave();

    ASSERT_EQ(4u, target.m_calls.size());
    EXPECT_EQ("enter text", target.m_calls[0].what);
    EXPECT_EQ(CPoint(10, 20), target.m_calls[0].point) << "in the window's client coordinates";
    EXPECT_EQ("over", target.m_calls[1].what);
    EXPECT_EQ("drop rb2405", target.m_calls[2].what);
    EXPECT_EQ((DWORD)DROPEFFECT_COPY, target.m_calls[2].effect);
    EXPECT_EQ("leave", target.m_calls[3].what);
    // Never handed to the clipboard, so its maker deletes it.
    delete pSource;

    wnd.DestroyWindow();
    EXPECT_EQ(nullptr, target.m_hWnd) << "the window's end revoked the registration";
}
